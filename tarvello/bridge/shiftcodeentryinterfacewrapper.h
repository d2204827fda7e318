// One entry of a shift code as the QML shift-code page edits it: its start, end, duration and text.
#pragma once

#include "stringobjectproperty.h"
#include "timeobjectproperty.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ShiftCodeEntryInterface;

class ShiftCodeEntryInterfaceWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TimeObjectProperty* startTime READ startTime CONSTANT FINAL)
    Q_PROPERTY(TimeObjectProperty* endTime READ endTime CONSTANT FINAL)
    Q_PROPERTY(TimeObjectProperty* duration READ duration CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* content READ content CONSTANT FINAL)

public:
    // The entry is not owned; its shift-code wrapper drops this wrapper before the library deletes it.
    explicit ShiftCodeEntryInterfaceWrapper(ShiftCodeEntryInterface* entry);
    ~ShiftCodeEntryInterfaceWrapper() override = default;

    TimeObjectProperty* startTime() { return &m_startTime; }
    TimeObjectProperty* endTime() { return &m_endTime; }
    TimeObjectProperty* duration() { return &m_duration; }
    StringObjectProperty* content() { return &m_content; }

    ShiftCodeEntryInterface* entry() const { return m_entry; }

    void reloadProperties();

signals:
    // An edit changed the entry.
    void propertyChanged();
    void propertyAboutToBeModified();
    // A value shown changed, by an edit or by a re-read.
    void shownChanged();

private:
    StringObjectProperty m_content;
    TimeObjectProperty m_startTime;
    TimeObjectProperty m_endTime;
    TimeObjectProperty m_duration;
    ShiftCodeEntryInterface* m_entry;
};
