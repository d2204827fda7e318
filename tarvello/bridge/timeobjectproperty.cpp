/*
 * Shows a stored time as text and as minutes, keeping the two in step. An edit is parsed, given to
 * the setter and read back through the getter, so what is shown is the stored time and not the
 * typed text.
 */
#include "timeobjectproperty.h"

namespace {

QString toText(QTime time)
{
    // An invalid time gives an empty text.
    return time.toString(QStringLiteral("HH:mm"));
}

// An invalid time has no minutes; keep the initial 0 rather than a negative count.
int toMinutes(QTime time)
{
    // For example, 13:45 gives 13 * 60 + 45 = 825.
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

} // namespace

void TimeObjectProperty::setValue(const QString &value, bool fromUser)
{
    if (value == m_value || !m_getter)
        return;
    if (fromUser)
        emit valueAboutToBeModified();
    if (m_setter)
        m_setter(QTime::fromString(value, Qt::TextDate));
    // The library may refuse the time; show what it kept.
    if (show(m_getter())) {
        emit valueChanged();
        emit edited();
    }
}

bool TimeObjectProperty::show(QTime stored)
{
    const QString text = toText(stored);
    // Compares whole minutes: 08:30:10 and 08:30:50 both read "08:30", so no change is announced.
    if (text == m_value)
        return false;
    m_minutesSinceStartOfDay = toMinutes(stored);
    emit minutesSinceStartOfDayChanged();
    m_value = text;
    return true;
}

void TimeObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    // The first values are taken without any signal.
    const QTime stored = m_getter();
    m_value = toText(stored);
    m_minutesSinceStartOfDay = toMinutes(stored);
}

void TimeObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void TimeObjectProperty::reload()
{
    if (m_getter && show(m_getter()))
        emit valueChanged();
    ObjectProperty::reload();
}

void TimeObjectProperty::detach()
{
    m_getter = {};
    m_setter = {};
    ObjectProperty::detach();
}
