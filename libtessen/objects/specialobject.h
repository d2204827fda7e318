#pragma once
// A placeholder in the print area that prints nothing and carries two small numbers.

#include "interfaces/tessenexport.h"
#include "object.h"

#include <cstdint>

class TESSEN_EXPORT SpecialObject : public Object
{
public:
    explicit SpecialObject(ObjectToProjectInterface* project);
    ~SpecialObject() override;

    bool setProperties(QJsonObject json) override;
    QJsonObject writeJson() override;
    void render(QImage& target) override;

private:
    std::int8_t m_specialType = -1;
    int m_content = 0;
};
