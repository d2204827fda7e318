/*
 * Ties four properties to one shift code entry: reads and writes go straight to the entry, and the
 * notices of all four come out as the wrapper's own signals.
 */
#include "shiftcodeentryinterfacewrapper.h"

#include "interfaces/shiftcodeentryinterface.h"

#include <initializer_list>

ShiftCodeEntryInterfaceWrapper::ShiftCodeEntryInterfaceWrapper(ShiftCodeEntryInterface* entry)
    : m_entry(entry)
{
    // A start time in use by another entry is refused by the library; the read back shows the old one.
    m_startTime.setSetter([entry](QTime time) { entry->setStartTime(time); });
    m_startTime.setGetter([entry] { return entry->startTime(); });
    // End and duration get no setter here; only the start and the text are written to the entry.
    m_endTime.setGetter([entry] { return entry->endTime(); });
    m_duration.setGetter([entry] { return entry->duration(); });
    m_content.setGetter([entry] { return entry->content(); });
    m_content.setSetter([entry](const QString& content) { entry->setContent(content); });

    for (ObjectProperty* property :
         std::initializer_list<ObjectProperty*>{&m_startTime, &m_endTime, &m_duration, &m_content}) {
        // An edit and a change of the shown value stay separate signals, so a plain re-read need
        // not count as an edit.
        connect(property, &ObjectProperty::edited, this, &ShiftCodeEntryInterfaceWrapper::propertyChanged);
        connect(property, &ObjectProperty::valueChanged, this, &ShiftCodeEntryInterfaceWrapper::shownChanged);
        connect(property, &ObjectProperty::valueAboutToBeModified, this,
                &ShiftCodeEntryInterfaceWrapper::propertyAboutToBeModified);
    }
}

void ShiftCodeEntryInterfaceWrapper::reloadProperties()
{
    // The two without a setter are re-read as well.
    m_startTime.reload();
    m_endTime.reload();
    m_duration.reload();
    m_content.reload();
}
