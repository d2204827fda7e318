// A time of day of the open project, shown to QML as "HH:mm" text and as minutes.
#pragma once

#include "objectproperty.h"

#include <QString>
#include <QTime>

class TimeObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString value READ value WRITE setUserValue NOTIFY valueChanged)
    Q_PROPERTY(int minutesSinceStartOfDay READ minutesSinceStartOfDay
                   NOTIFY minutesSinceStartOfDayChanged)

public:
    using Getter = std::function<QTime()>;
    using Setter = std::function<void(QTime)>;

    TimeObjectProperty() = default;

    QString value() const { return m_value; }
    int minutesSinceStartOfDay() const { return m_minutesSinceStartOfDay; }
    void setValue(const QString &value, bool fromUser);

    void setGetter(Getter getter);
    void setSetter(Setter setter);

    void reload() override;
    void detach() override;

signals:
    void minutesSinceStartOfDayChanged();

private:
    void setUserValue(const QString &value) { setValue(value, true); }
    // Takes the library's time as the shown one; true when the text changed.
    bool show(QTime stored);

    QString m_value;
    int m_minutesSinceStartOfDay = 0;
    Getter m_getter;
    Setter m_setter;
};
