// A text value of the open project with the pattern its library validator gives.
#pragma once

#include "boundvalue.h"
#include "objectproperty.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QString>

#include <memory>

class StringObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString value READ value WRITE setUserValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(QRegularExpression regex READ regex NOTIFY regexChanged FINAL)

public:
    using Getter = BoundValue<QString>::Getter;
    using Setter = BoundValue<QString>::Setter;
    using Validator = std::function<std::unique_ptr<QRegularExpressionValidator>()>;

    StringObjectProperty() = default;

    QString value() const { return m_value.value(); }
    QRegularExpression regex() const { return m_regex; }
    void setValue(const QString &value, bool fromUser);

    void setGetter(Getter getter) { m_value.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_value.setSetter(std::move(setter)); }
    void setValidator(Validator validator);

    void reload() override;

signals:
    void regexChanged();

private:
    void setUserValue(const QString &value) { setValue(value, true); }
    void reloadRegex();

    BoundValue<QString> m_value;
    QRegularExpression m_regex;
    Validator m_validator;
};
