// A text value of the open project with the pattern its library validator gives.
#pragma once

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
    using Getter = std::function<QString()>;
    using Setter = std::function<void(QString)>;
    using Validator = std::function<std::unique_ptr<QRegularExpressionValidator>()>;

    StringObjectProperty() = default;

    QString value() const { return m_value; }
    QRegularExpression regex() const { return m_regex; }
    void setValue(const QString &value, bool fromUser);

    void setGetter(Getter getter);
    void setSetter(Setter setter);
    void setValidator(Validator validator);

    void reload() override;

signals:
    void regexChanged();

private:
    void setUserValue(const QString &value) { setValue(value, true); }
    void reloadRegex();

    QString m_value;
    QRegularExpression m_regex;
    Getter m_getter;
    Setter m_setter;
    Validator m_validator;
};
