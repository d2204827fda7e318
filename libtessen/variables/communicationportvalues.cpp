/*
 * Implements the four wrappers that hold the port's communication type, data format, no-data
 * action and end-of-data event. They share one pattern: a table pairs enumerators with texts, set
 * takes a value only if it is in range or its text is in the table, and toString looks the text up
 * again. Input that is not recognised keeps the value already held, which in a constructor is the
 * default given in the class.
 */
#include "communicationport.h"

#include "interfaces/enumtexts.h"

namespace {

using Type = CommunicationPortInterface::CommunicationTypes;
using Format = CommunicationPortInterface::DataFormats;
using Action = CommunicationPortInterface::NoDataActions;
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;

// A new enumerator needs a row here as well as a place between Min and Max; without the row, set
// would accept the value but toString would fall back to "Unknown".
constexpr EnumTextTable<Type, 2> typeTexts{{
    {Type::Rs232, QLatin1String("RS232")},
    {Type::TcpSocket, QLatin1String("TCPSocket")},
}};

constexpr EnumTextTable<Format, 2> formatTexts{{
    {Format::Text, QLatin1String("Text")},
    {Format::Hex, QLatin1String("Hex")},
}};

constexpr EnumTextTable<Action, 3> actionTexts{{
    {Action::SkipPrintout, QLatin1String("SkipPrintout")},
    {Action::PrintBlankField, QLatin1String("PrintBlankField")},
    {Action::PrintLastMessage, QLatin1String("PrintLastMessage")},
}};

constexpr EnumTextTable<Event, 5> eventTexts{{
    {Event::WaitForPacket, QLatin1String("WaitForPacket")},
    {Event::WaitForTime, QLatin1String("WaitForTime")},
    {Event::WaitForDataLength, QLatin1String("WaitForDataLength")},
    {Event::WaitForEndString, QLatin1String("WaitForEndString")},
    {Event::WaitForEndHEX, QLatin1String("WaitForEndHEX")},
}};

// Compares with the bounds only, so it relies on each enumeration naming its Min and Max and
// having no gaps between them. It matters for numbers cast to an enumerator, which the language
// does not check.
template <typename Enum>
bool inRange(Enum value)
{
    return value >= Enum::Min && value <= Enum::Max;
}

}

CommunicationPort::CommunicationType::CommunicationType(CommunicationTypes type)
{
    set(type);
}

// An unknown text leaves TcpSocket, the member's initial value, because set then changes nothing.
CommunicationPort::CommunicationType::CommunicationType(const QString& text)
{
    set(text);
}

void CommunicationPort::CommunicationType::set(CommunicationTypes type)
{
    if (inRange(type))
        m_value = type;
}

void CommunicationPort::CommunicationType::set(const QString& text)
{
    // The present value is the fallback, so a text that is not in the table has no effect.
    m_value = enumFromText(typeTexts, text).value_or(m_value);
}

QString CommunicationPort::CommunicationType::toString() const
{
    // The fallback is not in the table, so isStringValid refuses it and reading it back through
    // set changes nothing.
    return textFromEnum(typeTexts, m_value).value_or(QStringLiteral("Unknown"));
}

bool CommunicationPort::CommunicationType::isStringValid(const QString& text)
{
    return isEnumText(typeTexts, text);
}

CommunicationPort::DataFormat::DataFormat(DataFormats format)
{
    set(format);
}

CommunicationPort::DataFormat::DataFormat(const QString& text)
{
    set(text);
}

void CommunicationPort::DataFormat::set(DataFormats format)
{
    if (inRange(format))
        m_value = format;
}

void CommunicationPort::DataFormat::set(const QString& text)
{
    m_value = enumFromText(formatTexts, text).value_or(m_value);
}

QString CommunicationPort::DataFormat::toString() const
{
    // Unlike "Unknown", this fallback is itself a valid text and would be read back as the format
    // Text.
    return textFromEnum(formatTexts, m_value).value_or(QStringLiteral("Text"));
}

bool CommunicationPort::DataFormat::isStringValid(const QString& text)
{
    return isEnumText(formatTexts, text);
}

CommunicationPort::NoDataAction::NoDataAction(NoDataActions action)
{
    set(action);
}

// Starts from SkipPrintout, so that is the action an unknown text gives here; set on an existing
// object keeps that object's action instead.
CommunicationPort::NoDataAction::NoDataAction(const QString& text)
{
    set(text);
}

void CommunicationPort::NoDataAction::set(NoDataActions action)
{
    if (inRange(action))
        m_value = action;
}

void CommunicationPort::NoDataAction::set(const QString& text)
{
    m_value = enumFromText(actionTexts, text).value_or(m_value);
}

QString CommunicationPort::NoDataAction::toString() const
{
    // The same action as the wrapper's initial value, so the fallback is a text that can be read
    // back.
    return textFromEnum(actionTexts, m_value).value_or(QStringLiteral("SkipPrintout"));
}

bool CommunicationPort::NoDataAction::isStringValid(const QString& text)
{
    return isEnumText(actionTexts, text);
}

CommunicationPort::EventOfDataReceivingEnd::EventOfDataReceivingEnd(EventsOfDataReceivingEnd event)
{
    set(event);
}

// An unknown text leaves WaitForPacket, the same event as default construction.
CommunicationPort::EventOfDataReceivingEnd::EventOfDataReceivingEnd(const QString& text)
{
    set(text);
}

void CommunicationPort::EventOfDataReceivingEnd::set(EventsOfDataReceivingEnd event)
{
    if (inRange(event))
        m_value = event;
}

void CommunicationPort::EventOfDataReceivingEnd::set(const QString& text)
{
    m_value = enumFromText(eventTexts, text).value_or(m_value);
}

QString CommunicationPort::EventOfDataReceivingEnd::toString() const
{
    // As with the communication type, the fallback cannot be mistaken for a valid event when it is
    // read back.
    return textFromEnum(eventTexts, m_value).value_or(QStringLiteral("Unknown"));
}

bool CommunicationPort::EventOfDataReceivingEnd::isStringValid(const QString& text)
{
    return isEnumText(eventTexts, text);
}
