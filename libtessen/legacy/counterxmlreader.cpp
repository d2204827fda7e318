/*
 * Turns a legacy counter element into JSON by reading numbered groups of attributes, one group for
 * each section. The cascade direction is read first, because it decides the order in which the
 * three sections are asked for. Each section reads the shared element but only the attributes
 * ending in its own number. An empty object is the signal of refusal, and one refused section
 * empties the whole counter.
 */
#include "counterxmlreader.h"

#include "legacyxml.h"
#include "variables/counter.h"

#include <QJsonArray>

#include <limits>
#include <optional>

namespace {

using Direction = CounterSectionInterface::CountingDirection;
using StartOption = CounterSectionInterface::CounterStartOption;
using Fill = CounterSectionInterface::CounterFillIn;

// The legacy numbering of start modes differs from the library's.
std::optional<StartOption> startOption(int legacyMode)
{
    switch (legacyMode) {
    case 0:
        return StartOption::MinimumValue;
    case 1:
        return StartOption::MaximumValue;
    case 2:
        return StartOption::StartValue;
    case 3:
        return StartOption::LastValue;
    default:
        return std::nullopt;
    }
}

}

QJsonObject CounterXmlReader::Section::convertXml(QDomElement variable, int number)
{
    using namespace legacyxml;

    const QString suffix = QLatin1Char('_') + QString::number(number);
    QJsonObject json;
    if (!copyInteger(variable, QStringLiteral("Min") + suffix, json, QStringLiteral("Min"))
        || !copyInteger(variable, QStringLiteral("Max") + suffix, json, QStringLiteral("Max"))
        || !copyInteger(variable, QStringLiteral("StartVal") + suffix, json, QStringLiteral("StartValue")))
        return {};

    const std::optional<int> step = integer(variable, QStringLiteral("Step") + suffix);
    // The lowest int has no absolute value in 32 bits.
    if (!step || *step == std::numeric_limits<int>::min())
        return {};
    // The sign of the step becomes the direction and the stored step is never negative: -5 gives
    // Down and 5. Zero counts as Up, and an absent step reads as -1, so it gives Down and 1.
    const Direction direction = *step < 0 ? Direction::Down : Direction::Up;
    json.insert(QStringLiteral("Direction"), Counter::Section::CounterDirection(direction).toString());
    json.insert(QStringLiteral("Step"), *step < 0 ? -*step : *step);

    const std::optional<int> mode = integer(variable, QStringLiteral("StartMode") + suffix);
    // An absent start mode reads as -1, which the mapping refuses, so a section needs this
    // attribute.
    const std::optional<StartOption> option = mode ? startOption(*mode) : std::nullopt;
    if (!option)
        return {};
    json.insert(QStringLiteral("StartMode"), Counter::Section::StartOption(*option).toString());

    const std::optional<int> fillIn = integer(variable, QStringLiteral("FillIn") + suffix);
    // The range check comes before the cast to the enum; it also refuses an absent attribute, read
    // as -1.
    if (!fillIn || *fillIn < 0 || *fillIn > 2)
        return {};
    json.insert(QStringLiteral("FillIn"), Counter::Section::FillIn(Fill(*fillIn)).toString());

    if (!copyFlag(variable, QStringLiteral("Visible") + suffix, json, QStringLiteral("Visible")))
        return {};
    json.insert(QStringLiteral("Suffix"), text(variable, QStringLiteral("Suffix") + suffix));
    return json;
}

QJsonObject CounterXmlReader::convertXml(QDomElement variable)
{
    using namespace legacyxml;

    QJsonObject json{{QStringLiteral("GlobalObjectName"), text(variable, QStringLiteral("ExternalObjectPath"))}};
    const std::optional<int> cascade = integer(variable, QStringLiteral("CascadeDir"));
    if (!cascade)
        return {};
    // Any value but 0 reverses, and so does an absent attribute, read as -1.
    const bool reversed = *cascade != 0;
    json.insert(QStringLiteral("ReversedSectionSequence"), reversed);

    QJsonArray sections;
    for (int i = 0; i < 3; ++i) {
        // Reversed asks for sections 1, 2, 3; otherwise the order is 3, 2, 1.
        const QJsonObject section = Section::convertXml(variable, reversed ? i + 1 : 3 - i);
        if (section.isEmpty())
            return {};
        sections.append(section);
    }
    json.insert(QStringLiteral("Sections"), sections);
    return json;
}
