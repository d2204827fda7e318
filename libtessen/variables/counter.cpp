/*
 * Implements a counter made of sections that print side by side and carry into one another like
 * the digits of a number. Each printout ticks the first section, and a section that wraps passes
 * the tick on to the next. A section's start option decides where its value begins, and changes to
 * its limits bring the value back into range. A counter can also name a global counter: it then
 * works with copies of the global's sections, hands its values back when printing stops, and in
 * the editor keeps its own settings aside for when the name is removed. Texts and JSON keys shared
 * by reading and writing are kept in tables and constants at the top.
 */
#include "counter.h"

#include "interfaces/enumtexts.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "project/globalvariablemanager.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {
using Direction = CounterSectionInterface::CountingDirection;
using Option = CounterSectionInterface::CounterStartOption;
using Fill = CounterSectionInterface::CounterFillIn;
using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;

constexpr EnumTextTable<Direction, 2> directionTexts{{
    {Direction::Up, QLatin1String("Up")},
    {Direction::Down, QLatin1String("Down")},
}};

constexpr EnumTextTable<Option, 4> startOptionTexts{{
    {Option::LastValue, QLatin1String("LastValue")},
    {Option::StartValue, QLatin1String("StartValue")},
    {Option::MinimumValue, QLatin1String("MinimumValue")},
    {Option::MaximumValue, QLatin1String("MaximumValue")},
}};

constexpr EnumTextTable<Fill, 3> fillInTexts{{
    {Fill::Without, QLatin1String("Without")},
    {Fill::CharacterZero, QLatin1String("CharacterZero")},
    {Fill::Space, QLatin1String("Space")},
}};

// The same constants serve reading and writing. If one is changed, JSON written earlier lacks the
// new key, and setProperties keeps the old value and returns false.
const QString keyMin = QStringLiteral("Min");
const QString keyMax = QStringLiteral("Max");
const QString keyStartValue = QStringLiteral("StartValue");
const QString keyStep = QStringLiteral("Step");
const QString keyDirection = QStringLiteral("Direction");
const QString keyStartMode = QStringLiteral("StartMode");
const QString keyFillIn = QStringLiteral("FillIn");
const QString keyVisible = QStringLiteral("Visible");
const QString keySuffix = QStringLiteral("Suffix");
const QString keyGlobalObjectName = QStringLiteral("GlobalObjectName");
const QString keySections = QStringLiteral("Sections");
const QString keyReversed = QStringLiteral("ReversedSectionSequence");
const QString keyCounterValues = QStringLiteral("CounterValues");

// Nine digits, so the limit and its negative both fit an int.
constexpr int validatorLimit = 999999999;

// QIntValidator takes int bounds; clamping a 64-bit bound keeps the set of acceptable int values.
int clampToInt(qint64 value)
{
    // If the maximum is the lowest int, the bound "maximum minus 1" lies below the int range and
    // is moved back to the lowest int instead of wrapping to a huge positive number.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The type is tested first because toString gives an empty text for a value that is not a string.
bool isEnumString(const QJsonValue& value, bool (*isStringValid)(const QString&))
{
    return value.isString() && isStringValid(value.toString());
}
}

Counter::Section::CounterDirection::CounterDirection(CountingDirection direction)
    : m_direction(direction)
{
}

// Every text other than "Down" counts up, so a caller that must notice a wrong text has to ask
// isStringValid first.
Counter::Section::CounterDirection::CounterDirection(const QString& text)
    : m_direction(text == QLatin1String("Down") ? Direction::Down : Direction::Up)
{
}

QString Counter::Section::CounterDirection::toString() const
{
    return m_direction == Direction::Down ? QStringLiteral("Down") : QStringLiteral("Up");
}

bool Counter::Section::CounterDirection::isStringValid(const QString& text)
{
    return isEnumText(directionTexts, text);
}

Counter::Section::StartOption::StartOption(CounterStartOption option)
    : m_option(option)
{
}

// An unknown text gives LastValue, the option that resumes counting from the remembered value.
Counter::Section::StartOption::StartOption(const QString& text)
    : m_option(enumFromText(startOptionTexts, text).value_or(Option::LastValue))
{
}

QString Counter::Section::StartOption::toString() const
{
    return textFromEnum(startOptionTexts, m_option).value_or(QStringLiteral("LastValue"));
}

bool Counter::Section::StartOption::isStringValid(const QString& text)
{
    return isEnumText(startOptionTexts, text);
}

Counter::Section::FillIn::FillIn(CounterFillIn fillIn)
    : m_fillIn(fillIn)
{
}

// An unknown text gives Space, the same fill that toString falls back to.
Counter::Section::FillIn::FillIn(const QString& text)
    : m_fillIn(enumFromText(fillInTexts, text).value_or(Fill::Space))
{
}

QString Counter::Section::FillIn::toString() const
{
    return textFromEnum(fillInTexts, m_fillIn).value_or(QStringLiteral("Space"));
}

bool Counter::Section::FillIn::isStringValid(const QString& text)
{
    return isEnumText(fillInTexts, text);
}

Counter::Section::Section(VariableContent* counter)
    : m_counter(counter)
{
    // Brings the value and the printed width in line with the initial limits, so that a new
    // section can print at once.
    updateProperties();
}

void Counter::Section::changed()
{
    // A section built without a counter has nobody to notify.
    if (m_counter)
        m_counter->settingsChanged();
}

int Counter::Section::min()
{
    return m_min;
}

void Counter::Section::setMin(int min)
{
    changed();
    m_min = min;
    // A new limit can change the width and leave the value out of range. With the option LastValue
    // and a remembered value of 3, a new minimum of 5 moves the value to the maximum.
    updateProperties();
}

std::unique_ptr<QIntValidator> Counter::Section::minValidator()
{
    // The minimum must stay below the maximum: with a maximum of 10 the largest acceptable minimum
    // is 9. The subtraction is done in 64 bits so that it cannot overflow.
    return std::make_unique<QIntValidator>(-validatorLimit, clampToInt(qint64(m_max) - 1));
}

int Counter::Section::max()
{
    return m_max;
}

void Counter::Section::setMax(int max)
{
    changed();
    m_max = max;
    updateProperties();
}

std::unique_ptr<QIntValidator> Counter::Section::maxValidator()
{
    // The counterpart of minValidator: with a minimum of 0 the smallest acceptable maximum is 1.
    return std::make_unique<QIntValidator>(clampToInt(qint64(m_min) + 1), validatorLimit);
}

int Counter::Section::startValue()
{
    return m_startValue;
}

void Counter::Section::setStartValue(int value)
{
    changed();
    m_startValue = value;
    // Until a real last value is loaded, it follows the start value, so a section with the option
    // LastValue begins there. A loaded value is not overwritten.
    if (!m_lastValueLoaded)
        m_lastValue = value;
    updateProperties();
}

std::unique_ptr<QIntValidator> Counter::Section::startValueValidator()
{
    // Both limits are themselves acceptable start values.
    return std::make_unique<QIntValidator>(m_min, m_max);
}

int Counter::Section::step()
{
    return m_step;
}

void Counter::Section::setStep(int step)
{
    changed();
    // Neither the value nor the width depends on the step, so updateProperties is not needed.
    m_step = step;
}

std::unique_ptr<QIntValidator> Counter::Section::stepValidator()
{
    // A step may span the whole range but not exceed it: limits 0 and 99 allow 1 to 99. The
    // difference of two ints can need 33 bits, hence the 64-bit subtraction.
    return std::make_unique<QIntValidator>(1, clampToInt(qint64(m_max) - m_min));
}

CounterSectionInterface::CountingDirection Counter::Section::countingDirection()
{
    return m_countingDirection.direction();
}

void Counter::Section::setCountingDirection(CountingDirection direction)
{
    changed();
    m_countingDirection = direction;
}

CounterSectionInterface::CounterStartOption Counter::Section::counterStartOption()
{
    return m_counterStartOption.startOption();
}

void Counter::Section::setCounterStartOption(CounterStartOption option)
{
    changed();
    m_counterStartOption = option;
    // The value moves at once to where the new option starts, so the count reached so far is given
    // up.
    updateProperties();
}

CounterSectionInterface::CounterFillIn Counter::Section::counterFillIn()
{
    return m_counterFillIn.fillIn();
}

void Counter::Section::setCounterFillIn(CounterFillIn fillIn)
{
    changed();
    m_counterFillIn = fillIn;
}

bool Counter::Section::visible()
{
    return m_visible;
}

void Counter::Section::setVisible(bool visible)
{
    changed();
    m_visible = visible;
}

QString Counter::Section::suffix()
{
    return m_suffix;
}

void Counter::Section::setSuffix(QString suffix)
{
    changed();
    m_suffix = std::move(suffix);
}

int Counter::Section::value()
{
    std::lock_guard lock(m_valueMutex);
    return m_value;
}

// Accepts both limits themselves; a value outside them is refused and the present one stays.
bool Counter::Section::setValue(int value)
{
    std::lock_guard lock(m_valueMutex);
    if (value < m_min || value > m_max)
        return false;
    m_value = value;
    return true;
}

// Checks the limits against each other, the step against the distance between them, and the start
// value only where the section would use it. Each validator is a temporary that lives until the
// end of its own condition, which is long enough for the check.
QList<ObjectInterface::ObjectParameters> Counter::Section::validate()
{
    // The list is rebuilt on each call, so repeated validation does not pile up entries.
    m_invalidParameters.clear();
    if (!isAcceptable(*minValidator(), m_min))
        m_invalidParameters.append(Parameter::Min);
    if (!isAcceptable(*maxValidator(), m_max))
        m_invalidParameters.append(Parameter::Max);
    if (!isAcceptable(*stepValidator(), m_step))
        m_invalidParameters.append(Parameter::Step);
    const Option option = m_counterStartOption.startOption();
    if (option == Option::StartValue && !isAcceptable(*startValueValidator(), m_startValue))
        m_invalidParameters.append(Parameter::StartValue);
    // Until a value is loaded the last value is the start value, which the section would start from.
    if (option == Option::LastValue && !m_lastValueLoaded && !isAcceptable(*startValueValidator(), m_lastValue))
        m_invalidParameters.append(Parameter::StartValue);
    return m_invalidParameters;
}

// Gives the result of the last validate call without checking anew. The reference points to the
// member, so the next validate changes what it shows.
const QList<ObjectInterface::ObjectParameters>& Counter::Section::getInvalidParameters() const
{
    return m_invalidParameters;
}

// Takes over what is usable and returns false if a key is missing or wrong, so one bad entry does
// not discard the rest.
bool Counter::Section::setProperties(QJsonObject json)
{
    changed();
    const QJsonValue min = json.value(keyMin);
    const QJsonValue max = json.value(keyMax);
    const QJsonValue startValue = json.value(keyStartValue);
    const QJsonValue step = json.value(keyStep);
    const QJsonValue direction = json.value(keyDirection);
    const QJsonValue startMode = json.value(keyStartMode);
    const QJsonValue fillIn = json.value(keyFillIn);
    const QJsonValue visible = json.value(keyVisible);
    const QJsonValue suffix = json.value(keySuffix);

    // Judged on the raw values beforehand, because the conversions below replace bad ones
    // silently.
    const bool accepted = isInt(min) && isInt(max) && isInt(startValue) && isInt(step) && visible.isBool()
        && suffix.isString() && isEnumString(direction, &CounterDirection::isStringValid)
        && isEnumString(startMode, &StartOption::isStringValid) && isEnumString(fillIn, &FillIn::isStringValid);

    // A missing or unsuitable value keeps the present one, which is passed as the default.
    m_min = min.toInt(m_min);
    m_max = max.toInt(m_max);
    m_startValue = startValue.toInt(m_startValue);
    m_step = step.toInt(m_step);
    m_visible = visible.toBool(m_visible);
    m_suffix = suffix.toString(m_suffix);
    // The default applies only when the JSON value is not a string. A string that is not a known
    // direction reaches the constructor and becomes Up; the two lines below behave alike, giving
    // LastValue and Space.
    m_countingDirection = CounterDirection(direction.toString(m_countingDirection.toString()));
    m_counterStartOption = StartOption(startMode.toString(m_counterStartOption.toString()));
    m_counterFillIn = FillIn(fillIn.toString(m_counterFillIn.toString()));

    // Has to precede updateProperties, which takes the value from here under LastValue. A stored
    // count replaces it later through loadLastValue.
    m_lastValue = m_startValue;
    updateProperties();
    return accepted;
}

QJsonObject Counter::Section::toJson()
{
    return QJsonObject{
        {keyMin, m_min},
        {keyMax, m_max},
        {keyStartValue, m_startValue},
        {keyStep, m_step},
        {keyDirection, m_countingDirection.toString()},
        {keyStartMode, m_counterStartOption.toString()},
        {keyFillIn, m_counterFillIn.toString()},
        {keyVisible, m_visible},
        {keySuffix, m_suffix},
    };
}

// Moves the value by one step and returns true when it wrapped, which tells the counter to tick
// the next section.
bool Counter::Section::tick()
{
    std::lock_guard lock(m_valueMutex);
    // In 64 bits, so that no value or step overflows. Only a negative step can carry the value
    // out of the 32-bit range; it then wraps as the direction does.
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    if (m_countingDirection.direction() == Direction::Down) {
        const qint64 next = qint64(m_value) - m_step;
        // The wrap lands on the maximum and drops the remainder: with limits 0 and 9, a value of 1
        // and a step of 2, the result is 9 and not 8.
        if (next < m_min || next > highest) {
            m_value = m_max;
            return true;
        }
        m_value = int(next);
        return false;
    }
    const qint64 next = qint64(m_value) + m_step;
    // Reaching the maximum exactly is not a wrap. With limits 1 and 10 and a step of 4, 6 becomes
    // 10 without a carry, and the next tick goes to 1 with one.
    if (next > m_max || next < lowest) {
        m_value = m_min;
        return true;
    }
    m_value = int(next);
    return false;
}

// Builds the printed text of the section: the number, filled up to the common width, then the
// suffix.
QString Counter::Section::content()
{
    std::lock_guard lock(m_valueMutex);
    // A hidden section prints neither its number nor its suffix, but it still ticks and carries.
    if (!m_visible)
        return {};
    QString text = QString::number(m_value);
    // Zero or negative when the text already has the full width, for instance "-10" with a width
    // of 2; the text is then printed whole, never cut.
    const qsizetype missing = m_length - text.size();
    if (missing > 0) {
        // Zeros go between the sign and the digits, as in printf's "%03d"; spaces go before the sign.
        switch (m_counterFillIn.fillIn()) {
        case Fill::CharacterZero:
            // With a width of 3, -5 becomes "-05" and 7 becomes "007".
            text.insert(m_value < 0 ? 1 : 0, QString(missing, QLatin1Char('0')));
            break;
        case Fill::Without:
            break;
        default:
            // With a width of 3, -5 becomes " -5" and 7 becomes "  7".
            text.prepend(QString(missing, QLatin1Char(' ')));
            break;
        }
    }
    // The suffix is added after the fill and does not count towards the width.
    return text + m_suffix;
}

// Starts the section over, even under LastValue.
void Counter::Section::reset()
{
    std::lock_guard lock(m_valueMutex);
    switch (m_counterStartOption.startOption()) {
    case Option::MinimumValue:
        m_value = m_min;
        break;
    case Option::MaximumValue:
        m_value = m_max;
        break;
    // LastValue goes back to the start value here, unlike in setPrintStartvalue, which keeps the
    // count.
    default:
        m_value = m_startValue;
        break;
    }
}

// Puts the section where the next print job begins.
void Counter::Section::setPrintStartvalue()
{
    std::lock_guard lock(m_valueMutex);
    switch (m_counterStartOption.startOption()) {
    case Option::StartValue:
        m_value = m_startValue;
        break;
    case Option::MinimumValue:
        m_value = m_min;
        break;
    case Option::MaximumValue:
        m_value = m_max;
        break;
    // Under LastValue the value reached stays, so the next job goes on from it.
    default:
        break;
    }
}

// Derives the value and the printed width from the settings. It sets the value anew from the start
// option, so calling it in the middle of a count discards progress that loadLastValue has not
// recorded.
void Counter::Section::updateProperties()
{
    switch (m_counterStartOption.startOption()) {
    case Option::StartValue:
        m_value = m_startValue;
        break;
    case Option::MinimumValue:
        m_value = m_min;
        break;
    case Option::MaximumValue:
        m_value = m_max;
        break;
    default:
        m_value = m_lastValue;
        break;
    }
    // An out-of-range value goes to the opposite limit, as if it had wrapped: with limits 1 and
    // 10, 15 becomes 1 and 0 becomes 10.
    if (m_value > m_max)
        m_value = m_min;
    else if (m_value < m_min)
        m_value = m_max;

    // |min| in 64 bits: the lowest int has no 32-bit absolute value.
    const qint64 minimum = m_min;
    // The sign of the minimum is left out, so the width counts its digits only: limits -5 and 100
    // give 1 and 3, and the width is 3.
    const qsizetype minimumLength = QString::number(minimum < 0 ? -minimum : minimum).size();
    m_length = int(std::max(minimumLength, QString::number(m_max).size()));
}

// Remembers a stored count and marks it as real, so that a later setStartValue no longer replaces
// it. It becomes the present value only under the option LastValue, and there it is brought into
// range.
void Counter::Section::loadLastValue(int value)
{
    m_lastValue = value;
    m_lastValueLoaded = true;
    updateProperties();
}

int Counter::Section::length()
{
    return m_length;
}

Counter::Counter(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
{
    setVariableType(ObjectInterface::PrintoutsObjectVariableType::Counter);
    // In printer mode the JSON brings the sections.
    if (!owner || ownerIsInEditorMode())
        m_sections.push_back(std::make_unique<Section>(this));
}

Counter::~Counter() = default;

QString Counter::globalObjectName()
{
    return VariableContent::globalObjectName();
}

// Only a name that leads to no counter is a fault; a counter without a name is in order.
ObjectInterface::ObjectStatus Counter::fault()
{
    return globalObjectNameValidation(globalObjectName()) ? ObjectInterface::ObjectStatus::Ok
                                                          : ObjectInterface::ObjectStatus::NoExternalCounter;
}

bool Counter::globalObjectNameValidation(QString name)
{
    // An empty name means that no global counter is wanted, so it is valid and needs no lookup.
    return name.isEmpty() || globalCounter(name) != nullptr;
}

// Collects the faults of all sections in one list, so the same parameter can appear more than
// once, and the list does not tell which section it belongs to.
QList<ObjectInterface::ObjectParameters> Counter::validate()
{
    QList<ObjectInterface::ObjectParameters> invalid;
    if (!globalObjectNameValidation(globalObjectName()))
        invalid.append(Parameter::GlobalObject);
    for (const auto& section : m_sections)
        invalid.append(section->validate());
    return invalid;
}

// Rebuilds the counter from JSON. The sections are read first and the global name is applied last,
// because in the editor setGlobalObject saves the sections just read as the counter's own before
// it replaces them.
bool Counter::setProperties(QJsonObject json)
{
    settingsChanged();
    // Cleared before the name is looked up, since setGlobalObject sets it again if the global
    // counter is still missing.
    clearOwnerStatus(Status::NoExternalCounter);
    // The old sections are destroyed here, so pointers obtained from section() are no longer
    // valid.
    m_sections.clear();
    bool accepted = true;

    const QJsonValue nameValue = json.value(keyGlobalObjectName);
    // A missing name or one of another type counts as no name and does not make the JSON
    // unacceptable.
    const QString name = nameValue.isString() ? nameValue.toString() : QString();

    // A named counter in printer mode prints with the global's sections, so its own are not needed.
    if (name.isEmpty() || ownerIsInEditorMode()) {
        const QJsonValue sections = json.value(keySections);
        if (sections.isArray()) {
            for (const QJsonValue& element : sections.toArray()) {
                auto section = std::make_unique<Section>(this);
                // An element that is not an object fails every key and leaves a default section.
                if (!section->setProperties(element.toObject()))
                    accepted = false;
                m_sections.push_back(std::move(section));
            }
        } else {
            accepted = false;
        }
        const QJsonValue reversed = json.value(keyReversed);
        if (reversed.isBool())
            m_reversedSectionSequence = reversed.toBool();
        else
            accepted = false;
    }

    if (!name.isEmpty())
        setGlobalObject(name);

    // A missing global counter is not corrupt data: it shows in the owner's status but not in the
    // return value.
    if (!accepted)
        setOwnerStatus(Status::DataCorruption);
    return accepted;
}

// Writes the counter's own settings even while it shows those of a global counter, so that saving
// does not turn the copies into its own.
QJsonObject Counter::toJson()
{
    QJsonObject json{{keyGlobalObjectName, globalObjectName()}};
    if (isGlobal()) {
        for (auto it = m_ownProperties.constBegin(); it != m_ownProperties.constEnd(); ++it)
            json.insert(it.key(), it.value());
        return json;
    }
    QJsonArray sections;
    for (const auto& section : m_sections)
        sections.append(section->toJson());
    json.insert(keySections, sections);
    json.insert(keyReversed, m_reversedSectionSequence);
    // A definition also writes its present values; a counter that takes it over reads them from
    // this key in loadState.
    if (isGlobalObjectDefinition())
        json.insert(keyCounterValues, state().value(keyCounterValues));
    return json;
}

// Ticks the first section and goes on only while sections wrap. Two sections counting up from 0 to
// 9 by 1 and printing "09" hold 9 and 0: the first wraps to 0, the second becomes 1, and the text
// is "10". A carry out of the last section is dropped.
void Counter::onNextPrintout()
{
    // Each tick locks only its own section, so a carry never holds two locks.
    for (const auto& section : m_sections) {
        if (!section->tick())
            break;
    }
}

void Counter::onPrintStop()
{
    if (isGlobal()) {
        // Looked up again by name, as the global counter may have gone since the name was set. The
        // values are handed over before the loop below resets them, otherwise the global would
        // receive start values instead of the count reached.
        if (VariableContent* global = globalCounter(globalObjectName()))
            global->setState(state());
    }
    for (const auto& section : m_sections)
        section->setPrintStartvalue();
}

// A counter without a global takes the values into its sections. In the editor, one with a global
// sets them aside for the time its name is removed; in printer mode it ignores them.
void Counter::setState(QJsonObject state)
{
    if (!isGlobal())
        loadState(state);
    else if (ownerIsInEditorMode())
        m_ownState = state;
}

QJsonObject Counter::getState()
{
    // While a global counter is in use, its copied values are not this counter's state, so the
    // values set aside are returned.
    return isGlobal() ? m_ownState : state();
}

// By default the last section is printed first, so the first section, which ticks on each
// printout, stands on the right like the units of a number. The reversed sequence puts it on the
// left.
QString Counter::refreshContent()
{
    QString text;
    if (m_reversedSectionSequence) {
        for (const auto& section : m_sections)
            text += section->content();
    } else {
        for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it)
            text += (*it)->content();
    }
    return text;
}

void Counter::setNumberOfSections(int count)
{
    settingsChanged();
    // Zero or a negative count changes nothing, so this call cannot empty the counter.
    if (count <= 0)
        return;
    const std::size_t wanted = std::size_t(count);
    while (m_sections.size() < wanted)
        m_sections.push_back(std::make_unique<Section>(this));
    // Sections go from the end, so the first ones keep their settings and counts. Pointers to the
    // removed ones become invalid.
    while (m_sections.size() > wanted)
        m_sections.pop_back();
}

int Counter::numberOfSections()
{
    return int(m_sections.size());
}

// Returns null for an index out of range. The counter keeps ownership, so the pointer must not be
// deleted and lasts only until the section is removed or the properties are read again.
CounterSectionInterface* Counter::section(int index)
{
    if (index < 0 || std::size_t(index) >= m_sections.size())
        return nullptr;
    return m_sections[std::size_t(index)].get();
}

void Counter::setGlobalObjectName(QString name)
{
    settingsChanged();
    // A fault of the former name must not outlast it; setGlobalObject reports the new one if
    // needed.
    clearOwnerStatus(Status::NoExternalCounter);
    setGlobalObject(std::move(name));
}

bool Counter::reversedSectionSequence()
{
    return m_reversedSectionSequence;
}

void Counter::setReversedSectionSequence(bool reversed)
{
    settingsChanged();
    m_reversedSectionSequence = reversed;
}

// Starts all sections over, including those that would otherwise go on from their last value.
void Counter::reset()
{
    for (const auto& section : m_sections)
        section->reset();
}

// Switches between the counter's own sections and those of a global one. Both ways go through
// setProperties with an empty or absent name, which keeps it from calling back here.
void Counter::setGlobalObject(QString name)
{
    settingsChanged();
    if (!isGlobal() && ownerIsInEditorMode()) {
        // Taken before the new name is set, because toJson returns these kept settings instead of
        // the sections once the counter is global. Going from one global counter to another must
        // not overwrite them with copies, hence the condition.
        m_ownProperties = toJson();
        // Otherwise toJson, which copies these entries over its own, would replace the current
        // name with the old one.
        m_ownProperties.remove(keyGlobalObjectName);
    }
    setGlobalName(name);

    if (name.isEmpty()) {
        setProperties(m_ownProperties);
        // Has to follow setProperties, which builds new sections that hold only their start
        // values.
        loadState(m_ownState);
        return;
    }

    VariableContent* global = globalCounter(name);
    if (!global) {
        // The sections stay as they are. When setProperties has led here in printer mode there are
        // none, and the content is empty.
        setOwnerStatus(Status::NoExternalCounter);
        return;
    }
    QJsonObject json = global->toJson();
    // Only the global's own sections are taken: following a global that names a global could loop.
    json.insert(keyGlobalObjectName, QString());
    setProperties(json);
    // Takes the global's values if its JSON carries them; otherwise the copied sections begin
    // where their start options say.
    loadState(json);
}

// Hands the stored counts to the sections by position. JSON without an array of values is ignored,
// and the sections keep what they have.
void Counter::loadState(QJsonObject json)
{
    const QJsonValue values = json.value(keyCounterValues);
    if (!values.isArray())
        return;
    const QJsonArray array = values.toArray();
    // Stored values and sections may differ in number: with two values and three sections the
    // third is left alone, and surplus values are ignored.
    const std::size_t count = std::min(m_sections.size(), std::size_t(array.size()));
    // An entry that is not a whole number counts as 0, which loadLastValue then brings into the
    // section's range.
    for (std::size_t i = 0; i < count; ++i)
        m_sections[i]->loadLastValue(array.at(qsizetype(i)).toInt());
}

// Lists the present values in section order, the form loadState reads back. Each value is read
// under its own section's lock, not all of them at one moment.
QJsonObject Counter::state()
{
    QJsonArray values;
    for (const auto& section : m_sections)
        values.append(section->value());
    return QJsonObject{{keyCounterValues, values}};
}

VariableContent* Counter::globalCounter(const QString& name)
{
    VariableContent* global = GlobalVariableManager::instance().variable(name);
    // A variable of another type under this name counts as missing, so callers get either a
    // counter or null.
    if (!global || global->variableType() != ObjectInterface::PrintoutsObjectVariableType::Counter)
        return nullptr;
    return global;
}
