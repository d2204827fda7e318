// A shift-code variable as the QML shift-code page edits it: its entries, the selected one, adding and removing.
#pragma once

#include "shiftcodeentryinterfacewrapper.h"
#include "variablecontentinterfacewrapper.h"

#include <QList>
#include <QRegularExpression>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class ShiftCodeEntryInterface;
class ShiftCodeInterface;

class ShiftCodeInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ShiftCodeEntryInterfaceWrapper*> entries READ entries NOTIFY entriesChanged FINAL)
    Q_PROPERTY(ShiftCodeEntryInterfaceWrapper* selectedEntry READ selectedEntry WRITE setSelectedEntry
                   NOTIFY selectedEntryChanged FINAL)
    Q_PROPERTY(QRegularExpression startTimeRegex READ startTimeRegex NOTIFY startTimeRegexChanged FINAL)

public:
    // The engine must be a shift code; it is not owned and must outlive the wrapper.
    explicit ShiftCodeInterfaceWrapper(VariableContentInterface* variable);
    ~ShiftCodeInterfaceWrapper() override = default;

    // In the order the wrappers were made, not re-sorted after edits.
    QList<ShiftCodeEntryInterfaceWrapper*> entries() const;
    ShiftCodeEntryInterfaceWrapper* selectedEntry() const { return m_selectedEntry; }
    void setSelectedEntry(ShiftCodeEntryInterfaceWrapper* entry);
    // Accepts an "HH:mm" start time for the selected entry that no other entry starts at.
    QRegularExpression startTimeRegex() const { return m_startTimeRegex; }

    // Adds an empty entry at the first free minute after the latest start time and selects it.
    Q_INVOKABLE void addEntry();
    Q_INVOKABLE void removeEntry();

    void reloadProperties() override;
    bool follow(VariableContentInterface* variable) override;
    void startOver() override;
    // Linking and unlinking replace the library's entries, so their wrappers are made anew.
    void onGlobalObjectChanged() override;

signals:
    void entriesChanged();
    void selectedEntryChanged();
    void startTimeRegexChanged();

private:
    void rebuildEntries();
    ShiftCodeEntryInterfaceWrapper* appendEntryWrapper(ShiftCodeEntryInterface* entry);
    void announceEntries();
    void announceSelection();
    void rebuildStartTimeRegex();
    std::optional<QTime> freeStartTime() const;
    bool wrapsLibraryEntries() const;

    QRegularExpression m_startTimeRegex;
    ShiftCodeEntryInterfaceWrapper* m_selectedEntry = nullptr;
    std::vector<std::unique_ptr<ShiftCodeEntryInterfaceWrapper>> m_entries;
    ShiftCodeInterface* m_shiftCode;
};
