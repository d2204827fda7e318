#pragma once
// A shift-code variable: prints the content of the work shift running at the library clock's time of day.

#include "interfaces/objectinterface.h"
#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/tessenexport.h"
#include "variablecontent.h"

#include <QJsonObject>
#include <QList>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <list>
#include <memory>
#include <vector>

class VariableContentToObjectInterface;

class TESSEN_EXPORT ShiftCode : public VariableContent, public ShiftCodeInterface
{
public:
    // Final: the interface has no virtual destructor, so entries are always deleted as this class.
    class TESSEN_EXPORT ShiftCodeEntry final : public ShiftCodeEntryInterface
    {
    public:
        explicit ShiftCodeEntry(ShiftCode* shiftCode);

        QTime startTime() override;
        // False, changing nothing, when an entry of the shift code already starts at that time.
        bool setStartTime(QTime startTime) override;
        // Null while the entry is the only one.
        QTime endTime() override;
        // The running time as a time of day; null when the end time is null.
        QTime duration() override;
        QString content() override;
        void setContent(QString content) override;

        void setEndTime(QTime endTime);

    private:
        ShiftCode* m_shiftCode;
        QString m_content;
        QTime m_startTime;
        QTime m_endTime;
    };

    // The owner is null for a global shift code of the registry.
    explicit ShiftCode(VariableContentToObjectInterface* owner);
    ~ShiftCode() override;

    QString globalObjectName() override;
    // Only an empty name or a global shift code of the registry passes.
    bool globalObjectNameValidation(QString name) override;
    // A global variable named that the registry does not hold.
    ObjectInterface::ObjectStatus fault() override;
    QList<ObjectInterface::ObjectParameters> validate() override;
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    bool reportsEverySettingsChange() const override { return true; }
    QString refreshContent() override;

    // An empty name restores the own entries; a name copies the global shift code's entries.
    void setGlobalObjectName(QString name) override;
    // Null when an entry with that start time exists.
    ShiftCodeEntryInterface* addEntry(QTime startTime, QString content) override;
    // A pointer that is no entry of this shift code removes nothing.
    void removeEntry(ShiftCodeEntryInterface* entry) override;
    // In start-time order; each pointer stays valid until its entry is removed or all entries are replaced.
    std::list<ShiftCodeEntryInterface*> entries() override;

private:
    void setGlobalObject(QString name);
    bool checkStartTime(QTime startTime);
    void updateProperties();
    // Index of the entry that runs at that time of day; the entries are sorted and at least two.
    int entryRunningAt(QTime time) const;
    // Replaces every entry with those of the JSON; false when any element was refused.
    bool readEntries(const QJsonObject& json);

    std::vector<std::unique_ptr<ShiftCodeEntry>> m_entries;
    int m_currentEntry = -1;
    // The latest library-clock time a lookup has seen: a clock that goes beyond it has moved forward.
    QDateTime m_latestLookup;
    QJsonObject m_ownProperties;
};
