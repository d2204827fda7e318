#include "shiftcodeinterfacewrapper.h"

#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/variablecontentinterface.h"

#include <QStringList>

#include <algorithm>
#include <list>
#include <unordered_set>

namespace {

constexpr int minutesPerDay = 24 * 60;

const QString timePattern = QStringLiteral("(?:[0-1][0-9]|2[0-3]):(?:[0-5][0-9])$");

} // namespace

ShiftCodeInterfaceWrapper::ShiftCodeInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    , m_shiftCode(dynamic_cast<ShiftCodeInterface*>(variable))
{
    rebuildEntries();
}

QList<ShiftCodeEntryInterfaceWrapper*> ShiftCodeInterfaceWrapper::entries() const
{
    QList<ShiftCodeEntryInterfaceWrapper*> list;
    list.reserve(qsizetype(m_entries.size()));
    for (const auto& wrapper : m_entries)
        list.append(wrapper.get());
    return list;
}

void ShiftCodeInterfaceWrapper::setSelectedEntry(ShiftCodeEntryInterfaceWrapper* entry)
{
    if (entry == m_selectedEntry)
        return;
    m_selectedEntry = entry;
    announceSelection();
}

void ShiftCodeInterfaceWrapper::addEntry()
{
    const std::optional<QTime> start = freeStartTime();
    // Every minute of the day already starts an entry: there is nothing to add, so no undo step either.
    if (!start)
        return;
    emit propertyAboutToBeModified();
    ShiftCodeEntryInterface* entry = m_shiftCode->addEntry(*start, QString());
    if (!entry)
        return;
    ShiftCodeEntryInterfaceWrapper* wrapper = appendEntryWrapper(entry);
    announceEntries();
    emit propertyChanged();
    if (wrapper != m_selectedEntry) {
        m_selectedEntry = wrapper;
        announceSelection();
    }
}

void ShiftCodeInterfaceWrapper::removeEntry()
{
    if (!m_selectedEntry)
        return;
    ShiftCodeEntryInterfaceWrapper* removed = m_selectedEntry;
    ShiftCodeEntryInterface* entry = removed->entry();
    // The pattern is rebuilt while the removed wrapper is still listed.
    m_selectedEntry = nullptr;
    announceSelection();
    emit propertyAboutToBeModified();
    m_shiftCode->removeEntry(entry);
    // A wrapper of another shift code may have been selected from QML; it is not ours to delete.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [removed](const auto& wrapper) { return wrapper.get() == removed; });
    if (found != m_entries.end())
        m_entries.erase(found);
    announceEntries();
    emit propertyChanged();
}

void ShiftCodeInterfaceWrapper::reloadProperties()
{
    VariableContentInterfaceWrapper::reloadProperties();
    // The library may have replaced its entries behind this wrapper (a global shift code linked anew);
    // reading through the old wrappers would reach deleted entries.
    if (!wrapsLibraryEntries()) {
        rebuildEntries();
        return;
    }
    for (const auto& wrapper : m_entries)
        wrapper->reloadProperties();
}

bool ShiftCodeInterfaceWrapper::follow(VariableContentInterface* variable)
{
    // The reload finds the entries of the new engine and makes their wrappers.
    return followAs(variable, m_shiftCode);
}

void ShiftCodeInterfaceWrapper::startOver()
{
    setSelectedEntry(nullptr);
    // Read only once an entry is chosen, as in a new wrapper.
    if (!m_startTimeRegex.pattern().isEmpty()) {
        m_startTimeRegex = QRegularExpression();
        emit startTimeRegexChanged();
    }
}

void ShiftCodeInterfaceWrapper::onGlobalObjectChanged()
{
    rebuildEntries();
    emit propertyChanged();
}

void ShiftCodeInterfaceWrapper::rebuildEntries()
{
    if (m_selectedEntry) {
        m_selectedEntry = nullptr;
        announceSelection();
    }
    // Emptied before the old wrappers go, so nothing can reach them while they are deleted.
    std::vector<std::unique_ptr<ShiftCodeEntryInterfaceWrapper>> old;
    old.swap(m_entries);
    old.clear();
    for (ShiftCodeEntryInterface* entry : m_shiftCode->entries())
        appendEntryWrapper(entry);
    announceEntries();
}

ShiftCodeEntryInterfaceWrapper* ShiftCodeInterfaceWrapper::appendEntryWrapper(ShiftCodeEntryInterface* entry)
{
    auto wrapper = std::make_unique<ShiftCodeEntryInterfaceWrapper>(entry);
    connect(wrapper.get(), &ShiftCodeEntryInterfaceWrapper::propertyChanged, this,
            &VariableContentInterfaceWrapper::propertyChanged);
    connect(wrapper.get(), &ShiftCodeEntryInterfaceWrapper::shownChanged, this,
            &VariableContentInterfaceWrapper::shownChanged);
    connect(wrapper.get(), &ShiftCodeEntryInterfaceWrapper::propertyAboutToBeModified, this,
            &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    m_entries.push_back(std::move(wrapper));
    return m_entries.back().get();
}

// The list is announced first, so views that follow what is shown find the new list.
void ShiftCodeInterfaceWrapper::announceEntries()
{
    emit entriesChanged();
    emit shownChanged();
}

// The selection is announced before the pattern follows it, so listeners see the two changes in that order.
void ShiftCodeInterfaceWrapper::announceSelection()
{
    emit selectedEntryChanged();
    rebuildStartTimeRegex();
}

void ShiftCodeInterfaceWrapper::rebuildStartTimeRegex()
{
    QStringList taken;
    for (const auto& wrapper : m_entries)
        if (wrapper.get() != m_selectedEntry)
            taken.append(wrapper->startTime()->value());
    QString pattern;
    if (!taken.isEmpty())
        pattern = QStringLiteral("^(?!") + taken.join(QLatin1Char('|')) + QLatin1Char(')');
    pattern += timePattern;
    if (pattern == m_startTimeRegex.pattern())
        return;
    m_startTimeRegex.setPattern(pattern);
    emit startTimeRegexChanged();
}

std::optional<QTime> ShiftCodeInterfaceWrapper::freeStartTime() const
{
    const std::list<ShiftCodeEntryInterface*> entries = m_shiftCode->entries();
    if (entries.empty())
        return QTime(0, 0);
    std::unordered_set<int> starts;
    QTime time = entries.front()->startTime();
    for (ShiftCodeEntryInterface* entry : entries) {
        const QTime start = entry->startTime();
        starts.insert(start.msecsSinceStartOfDay());
        if (start > time)
            time = start;
    }
    // One turn of the clock at most: after it every minute from the latest start has been tried.
    for (int step = 0; step < minutesPerDay; ++step) {
        time = time.addSecs(60);
        if (!starts.count(time.msecsSinceStartOfDay()))
            return time;
    }
    return std::nullopt;
}

bool ShiftCodeInterfaceWrapper::wrapsLibraryEntries() const
{
    const std::list<ShiftCodeEntryInterface*> entries = m_shiftCode->entries();
    if (entries.size() != m_entries.size())
        return false;
    const std::unordered_set<ShiftCodeEntryInterface*> live(entries.begin(), entries.end());
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [&live](const auto& wrapper) { return live.count(wrapper->entry()) == 1; });
}
