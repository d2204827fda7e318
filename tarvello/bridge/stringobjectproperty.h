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
    // The pattern as a validator of its own, for a field: it keeps the pattern compiled while the
    // pattern stays the same, where a pattern handed through JavaScript is compiled anew each time.
    // A property given a field validator of its own hands that one instead.
    Q_PROPERTY(QValidator* validator READ validator CONSTANT FINAL)

public:
    using Getter = BoundValue<QString>::Getter;
    using Setter = BoundValue<QString>::Setter;
    using Validator = std::function<std::unique_ptr<QRegularExpressionValidator>()>;

    StringObjectProperty();

    QString value() const { return m_value.value(); }
    // Asked of the library when first read; from then on re-read with the value, telling of changes.
    QRegularExpression regex() const;
    QValidator* validator();
    void setValue(const QString &value, bool fromUser);

    void setGetter(Getter getter) { m_value.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_value.setSetter(std::move(setter)); }
    void setValidator(Validator validator);
    // For a pattern costly to build and compile: a validator that answers as the pattern would. It
    // is told to check again whenever the value is re-read.
    void setFieldValidator(std::unique_ptr<QValidator> validator);

    void reload() override;
    void detach() override;

signals:
    void regexChanged();

private:
    void setUserValue(const QString &value) { setValue(value, true); }
    void reloadRegex();
    // Takes the library's pattern now; whether it differs from the one taken before.
    bool takeRegex() const;

    BoundValue<QString> m_value;
    mutable QRegularExpressionValidator m_regexValidator;
    mutable bool m_regexRead = false;
    Validator m_validator;
    std::unique_ptr<QValidator> m_fieldValidator;
};
