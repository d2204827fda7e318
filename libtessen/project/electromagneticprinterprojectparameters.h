/*
 * Joins the common parameter handling of one base with the dot size interface of the other,
 * overriding validation, reading and writing so that they cover both.
 */
#pragma once
// The parameters of both printer models: the common ones and the dot size.

#include "interfaces/electromagneticprinterprojectparametersinterface.h"
#include "interfaces/tessenexport.h"
#include "projectparameters.h"

class TESSEN_EXPORT ElectromagneticPrinterProjectParameters : public ProjectParameters,
                                                              public ElectromagneticPrinterProjectParametersInterface
{
public:
    explicit ElectromagneticPrinterProjectParameters(ProjectParametersToProjectInterface* project);
    ~ElectromagneticPrinterProjectParameters() override;

    QList<projectParameters> validateParameters() override;
    bool set(QJsonObject json) override;
    QJsonObject toJson() override;

    int dotSize() override;
    void setDotSize(int size) override;
    std::unique_ptr<QIntValidator> dotSizeValidator() override;

private:
    // The default lies within the validator's range of 1 to 7, so an untouched object passes the
    // dot size check.
    int m_dotSize = 2;
};
