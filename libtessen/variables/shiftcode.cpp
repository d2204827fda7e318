/*
 * Picks the text to print by time of day from a list of entries that each run from their own start
 * time to the next one's. Changes to the list or to a start time end in updateProperties, which
 * sorts the entries, derives their end times and finds the running one; refreshContent then moves
 * that position on with the clock. Entries arrive through addEntry or as JSON through
 * setProperties and readEntries. Linking to a global shift code replaces the entries with copies
 * made through the same JSON path, while m_ownProperties holds the own ones for saving and for
 * restoring after the link is dropped.
 */
#include "shiftcode.h"

#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {

using Status = ObjectInterface::ObjectStatus;
using Type = ObjectInterface::PrintoutsObjectVariableType;

const QString keyGlobalObjectName = QStringLiteral("GlobalObjectName");
const QString keyShiftCodeData = QStringLiteral("ShiftCodeData");
const QString keyStartTime = QStringLiteral("StartTime");
const QString keyContent = QStringLiteral("Content");
// Without an AM/PM marker, hh writes 24-hour times, so ten in the evening is stored as 22:00.
const QString startTimePattern = QStringLiteral("hh:mm");

constexpr int secondsPerDay = 24 * 60 * 60;

// Both the starting position and the lookup use the library clock, so a printing client whose
// clock differs from the computer's prints the shift of its own time.
QDateTime clockTime()
{
    return ProjectManagerTimeEngine::instance().time();
}

// The registry variable of that name when it is a shift code: shift codes never copy another type.
VariableContent* globalShiftCode(const QString& name)
{
    VariableContent* global = GlobalVariableManager::instance().variable(name);
    return global && global->variableType() == Type::ShiftCode ? global : nullptr;
}

}

ShiftCode::ShiftCodeEntry::ShiftCodeEntry(ShiftCode* shiftCode)
    : m_shiftCode(shiftCode)
{
}

QTime ShiftCode::ShiftCodeEntry::startTime()
{
    return m_startTime;
}

bool ShiftCode::ShiftCodeEntry::setStartTime(QTime startTime)
{
    // Runs before the check, so a refused start time is reported as a change too.
    m_shiftCode->settingsChanged();
    if (!m_shiftCode->checkStartTime(startTime))
        return false;
    m_startTime = startTime;
    // The new time may move this entry to another index and changes the end time of its
    // neighbours.
    m_shiftCode->updateProperties();
    return true;
}

QTime ShiftCode::ShiftCodeEntry::endTime()
{
    return m_endTime;
}

QTime ShiftCode::ShiftCodeEntry::duration()
{
    if (m_endTime.isNull())
        return {};
    // For an entry from 22:00 to 06:00 this gives -57600 seconds; adding the 86400 of a day leaves
    // 28800, a duration of 08:00.
    int seconds = m_startTime.secsTo(m_endTime);
    // The entry runs past midnight.
    if (seconds < 0)
        seconds += secondsPerDay;
    return QTime(0, 0).addSecs(seconds);
}

QString ShiftCode::ShiftCodeEntry::content()
{
    return m_content;
}

void ShiftCode::ShiftCodeEntry::setContent(QString content)
{
    m_shiftCode->settingsChanged();
    m_content = std::move(content);
}

void ShiftCode::ShiftCodeEntry::setEndTime(QTime endTime)
{
    m_shiftCode->settingsChanged();
    m_endTime = endTime;
}

ShiftCode::ShiftCode(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
{
    setVariableType(Type::ShiftCode);
}

ShiftCode::~ShiftCode() = default;

QString ShiftCode::globalObjectName()
{
    return VariableContent::globalObjectName();
}

// Works the answer out from the registry as it is now and leaves the owner's status alone, unlike
// setting the name.
ObjectInterface::ObjectStatus ShiftCode::fault()
{
    return globalObjectNameValidation(globalObjectName()) ? ObjectInterface::ObjectStatus::Ok
                                                          : ObjectInterface::ObjectStatus::NoExternalShiftCode;
}

bool ShiftCode::globalObjectNameValidation(QString name)
{
    return name.isEmpty() || globalShiftCode(name) != nullptr;
}

QList<ObjectInterface::ObjectParameters> ShiftCode::validate()
{
    if (!globalObjectNameValidation(globalObjectName()))
        return {ObjectInterface::ObjectParameters::GlobalObject};
    return {};
}

bool ShiftCode::setProperties(QJsonObject json)
{
    settingsChanged();
    // Cleared up front because the new name may be found or absent; setGlobalObject sets the
    // status again when the lookup fails.
    clearOwnerStatus(Status::NoExternalShiftCode);
    bool result = true;

    const QJsonValue nameValue = json.value(keyGlobalObjectName);
    // A missing name, or one that is not a string, counts as no link and does not make the result
    // false.
    const QString name = nameValue.isString() ? nameValue.toString() : QString();

    // In printer mode a named shift code prints the global's entries only.
    const bool readOwnEntries = name.isEmpty() || ownerIsInEditorMode();
    if (readOwnEntries)
        result = readEntries(json);

    if (!name.isEmpty()) {
        // Dropping an earlier link lets the linking keep the entries just read as the own ones.
        if (readOwnEntries)
            setGlobalName(QString());
        setGlobalObject(name);
    }

    if (!result)
        setOwnerStatus(Status::DataCorruption);
    return result;
}

QJsonObject ShiftCode::toJson()
{
    QJsonObject json;
    if (isGlobal()) {
        // While linked, the entries held are the global's copies. Writing the stored own ones with
        // the link's name keeps those copies out of the saved data.
        json = m_ownProperties;
        json.insert(keyGlobalObjectName, globalObjectName());
        return json;
    }

    json.insert(keyGlobalObjectName, QString());
    // The key is left out when there are no entries, which readEntries accepts as an empty list.
    if (!m_entries.empty()) {
        QJsonArray data;
        for (const auto& entry : m_entries)
            data.append(QJsonObject{{keyStartTime, entry->startTime().toString(startTimePattern)},
                                    {keyContent, entry->content()}});
        json.insert(keyShiftCodeData, data);
    }
    return json;
}

QString ShiftCode::refreshContent()
{
    if (m_entries.empty() || m_currentEntry < 0)
        return {};
    // A single entry runs all day, so the clock is not asked.
    if (m_entries.size() == 1)
        return m_entries.front()->content();

    const QDateTime now = clockTime();
    if (now > m_latestLookup) {
        // However long the printer stood idle, a clock that moved on prints the shift running now.
        m_latestLookup = now;
        m_currentEntry = entryRunningAt(now.time());
        return m_entries[m_currentEntry]->content();
    }

    // A clock set back moves the lookup forward only: later in the day, or over midnight into the first entry.
    const int last = int(m_entries.size()) - 1;
    // Reached when the clock is not beyond the latest lookup, which stays unchanged here. With
    // starts 06:00, 14:00 and 22:00 and the second entry current, a clock set back from 15:00 to
    // 13:00 keeps the second, since 13:00 is before 22:00. From the last entry, only a time from
    // 06:00 up to 14:00 wraps to the first. The loop ends because after a wrap the time is before
    // the second start.
    for (;;) {
        if (m_currentEntry != last) {
            if (now.time() < m_entries[m_currentEntry + 1]->startTime())
                break;
            ++m_currentEntry;
        } else {
            if (now.time() < m_entries[0]->startTime() || now.time() >= m_entries[1]->startTime())
                break;
            m_currentEntry = 0;
        }
    }
    return m_entries[m_currentEntry]->content();
}

void ShiftCode::setGlobalObjectName(QString name)
{
    settingsChanged();
    clearOwnerStatus(Status::NoExternalShiftCode);
    setGlobalObject(std::move(name));
}

ShiftCodeEntryInterface* ShiftCode::addEntry(QTime startTime, QString content)
{
    settingsChanged();
    if (!checkStartTime(startTime))
        return nullptr;
    auto entry = std::make_unique<ShiftCodeEntry>(this);
    // The result needs no check: the time was tested above, and the new entry is not in the list
    // yet.
    entry->setStartTime(startTime);
    entry->setContent(std::move(content));
    ShiftCodeEntry* added = entry.get();
    m_entries.push_back(std::move(entry));
    // The update inside setStartTime ran before the entry was in the list; this one sorts it in
    // and gives it an end time.
    updateProperties();
    return added;
}

void ShiftCode::removeEntry(ShiftCodeEntryInterface* entry)
{
    settingsChanged();
    // Only addresses are compared, so the pointer passed in is not dereferenced. Erasing deletes
    // the entry and ends the caller's pointer to it.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [entry](const std::unique_ptr<ShiftCodeEntry>& own) { return own.get() == entry; });
    if (found != m_entries.end())
        m_entries.erase(found);
    updateProperties();
}

std::list<ShiftCodeEntryInterface*> ShiftCode::entries()
{
    std::list<ShiftCodeEntryInterface*> list;
    for (const auto& entry : m_entries)
        list.push_back(entry.get());
    return list;
}

void ShiftCode::setGlobalObject(QString name)
{
    settingsChanged();
    // Saved only on the step from unlinked to linked. When one global replaces another, the
    // entries held are copies and would overwrite the own ones.
    if (!isGlobal() && ownerIsInEditorMode())
        m_ownProperties = jsonWithoutGlobalName();
    // Set before the lookup, so a name the registry lacks is kept: toJson still writes it and
    // fault still reports it.
    setGlobalName(name);

    if (name.isEmpty()) {
        setProperties(m_ownProperties);
    } else if (VariableContent* global = globalShiftCode(name)) {
        // Only the global's entries are copied, never its own link: a global naming itself would
        // otherwise link for ever.
        QJsonObject json = global->toJson();
        json.remove(keyGlobalObjectName);
        // With the name gone, setProperties just reads the entries and does not call back into
        // this method.
        setProperties(json);
    } else {
        setOwnerStatus(Status::NoExternalShiftCode);
    }
    updateProperties();
}

// Compares with every entry in the list, including the one being changed, so setting an entry to
// the time it already has is refused as well.
bool ShiftCode::checkStartTime(QTime startTime)
{
    return std::none_of(m_entries.begin(), m_entries.end(), [startTime](const std::unique_ptr<ShiftCodeEntry>& entry) {
        return entry->startTime() == startTime;
    });
}

void ShiftCode::updateProperties()
{
    settingsChanged();
    // Stays -1 for an empty list, which refreshContent answers with an empty text.
    m_currentEntry = -1;
    if (m_entries.empty())
        return;

    // Only the ownership handles move, so the entry pointers handed out stay valid.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const std::unique_ptr<ShiftCodeEntry>& a, const std::unique_ptr<ShiftCodeEntry>& b) {
                  return a->startTime() < b->startTime();
              });

    const int count = int(m_entries.size());
    if (count == 1) {
        m_entries.front()->setEndTime(QTime());
        m_currentEntry = 0;
        return;
    }
    // The modulo lets the last entry end where the first starts: with 06:00, 14:00 and 22:00, the
    // third ends at 06:00.
    for (int i = 0; i < count; ++i)
        m_entries[i]->setEndTime(m_entries[(i + 1) % count]->startTime());

    // Restarts the forward-only rule of refreshContent: after a change of the list, the position
    // comes from the clock alone, even if the clock was set back before.
    m_latestLookup = clockTime();
    m_currentEntry = entryRunningAt(m_latestLookup.time());
}

int ShiftCode::entryRunningAt(QTime time) const
{
    const int count = int(m_entries.size());
    // Before the first start of the day, the last entry is still running from the evening before.
    // With 06:00, 14:00 and 22:00, 05:00 gives index 2, while 14:00 exactly gives index 1, as a
    // start time belongs to its own entry.
    if (time < m_entries.front()->startTime())
        return count - 1;
    int index = 0;
    while (index + 1 < count && m_entries[index + 1]->startTime() <= time)
        ++index;
    return index;
}

bool ShiftCode::readEntries(const QJsonObject& json)
{
    settingsChanged();
    m_entries.clear();
    bool result = true;

    const QJsonValue data = json.value(keyShiftCodeData);
    if (data.isUndefined()) {
        updateProperties();
        return true;
    }
    if (!data.isArray()) {
        updateProperties();
        return false;
    }

    const QJsonArray elements = data.toArray();
    // A refused element is skipped and the others are kept, but the result turns false. An element
    // that is no object becomes an empty one and fails both checks.
    for (const QJsonValue& element : elements) {
        const QJsonObject entryJson = element.toObject();
        auto entry = std::make_unique<ShiftCodeEntry>(this);

        const QJsonValue startValue = entryJson.value(keyStartTime);
        const QTime textTime = startValue.isString() ? QTime::fromString(startValue.toString(), Qt::TextDate) : QTime();
        // Start times are whole minutes: seconds that the text format allows are dropped.
        bool accepted = textTime.isValid() && entry->setStartTime(QTime(textTime.hour(), textTime.minute()));

        const QJsonValue contentValue = entryJson.value(keyContent);
        if (contentValue.isString())
            entry->setContent(contentValue.toString());
        else
            accepted = false;

        if (accepted)
            m_entries.push_back(std::move(entry));
        else
            result = false;
    }
    // Needed even after the updates inside setStartTime, since the entry accepted last was added
    // after its own update.
    updateProperties();
    return result;
}
