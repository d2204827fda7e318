#include "communicationport.h"

#include "interfaces/enumtexts.h"

#include <QByteArray>

#include <locale>
#include <sstream>
#include <string>

namespace {

using Mode = CommunicationPortInterface::CallbackModes;

constexpr EnumTextTable<Mode, 4> modeTexts{{
    {Mode::Off, QLatin1String("Off")},
    {Mode::Text, QLatin1String("Text")},
    {Mode::Hex, QLatin1String("Hex")},
    {Mode::Received, QLatin1String("Received")},
}};

// Reads a pair the way a formatted stream reads a base-16 integer: its longest valid prefix, 0 without one.
char byteFromPair(const QString& pair)
{
    std::istringstream stream(pair.toStdString());
    stream.imbue(std::locale::classic());
    long long value = 0;
    stream >> std::hex >> value;
    if (stream.fail())
        value = 0;
    return static_cast<char>(static_cast<unsigned long long>(value) & 0xFF);
}

QString textFromHex(const QString& digits)
{
    QString text = digits.trimmed();
    if (text.size() % 2 != 0)
        text.prepend(QLatin1Char('0'));
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2)
        bytes.append(byteFromPair(text.mid(i, 2)));
    return QString::fromUtf8(bytes);
}

}

void CommunicationPort::CommunicationPortCallback::CallbackMode::set(CallbackModes mode)
{
    if (mode >= Mode::Min && mode <= Mode::Max)
        m_value = mode;
}

void CommunicationPort::CommunicationPortCallback::CallbackMode::set(const QString& text)
{
    m_value = enumFromText(modeTexts, text).value_or(m_value);
}

QString CommunicationPort::CommunicationPortCallback::CallbackMode::toString() const
{
    return textFromEnum(modeTexts, m_value).value_or(QStringLiteral("Off"));
}

bool CommunicationPort::CommunicationPortCallback::CallbackMode::isStringValid(const QString& text)
{
    return isEnumText(modeTexts, text);
}

CommunicationPort::CommunicationPortCallback::CommunicationPortCallback(CallbackModes mode)
{
    m_mode.set(mode);
}

CommunicationPort::CommunicationPortCallback::CommunicationPortCallback(CallbackModes mode, QString data)
{
    m_mode.set(mode);
    setDataToSend(std::move(data));
}

CommunicationPort::CommunicationPortCallback::CallbackMode
CommunicationPort::CommunicationPortCallback::callbackMode() const
{
    const std::lock_guard lock(m_mutex);
    return m_mode;
}

void CommunicationPort::CommunicationPortCallback::setCallbackMode(CallbackModes mode)
{
    const std::lock_guard lock(m_mutex);
    m_mode.set(mode);
}

void CommunicationPort::CommunicationPortCallback::setCallbackMode(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_mode.set(text);
}

void CommunicationPort::CommunicationPortCallback::setDataToSend(QString data)
{
    const std::lock_guard lock(m_mutex);
    if (m_mode.get() != Mode::Off)
        m_data = std::move(data);
}

QString CommunicationPort::CommunicationPortCallback::dataToSend(DataFormat format) const
{
    const std::lock_guard lock(m_mutex);
    return dataToSend(m_mode, m_data, format);
}

QString CommunicationPort::CommunicationPortCallback::dataToSend(const CallbackMode& mode, const QString& data,
                                                                 DataFormat format)
{
    switch (mode.get()) {
    case Mode::Text:
    case Mode::Received: return data;
    case Mode::Hex: return format == DataFormat::AsSent ? textFromHex(data) : data;
    case Mode::Off:
    default: return {};
    }
}

bool CommunicationPort::CommunicationPortCallback::isDataToSendConstant() const
{
    const std::lock_guard lock(m_mutex);
    return m_mode.get() == Mode::Text || m_mode.get() == Mode::Hex;
}

bool CommunicationPort::CommunicationPortCallback::sendMessage()
{
    std::function<void(QString)> send;
    QString text;
    {
        const std::lock_guard lock(m_mutex);
        if (m_mode.get() == Mode::Off || !m_send)
            return false;
        send = m_send;
        text = dataToSend(m_mode, m_data, DataFormat::AsSent);
    }
    // Called without the callback's own lock, so the client may relink or edit callbacks from within.
    send(std::move(text));
    return true;
}

bool CommunicationPort::CommunicationPortCallback::sendMessage(QString other)
{
    std::function<void(QString)> send;
    {
        const std::lock_guard lock(m_mutex);
        if (m_mode.get() == Mode::Off || !m_send)
            return false;
        send = m_send;
    }
    send(std::move(other));
    return true;
}

void CommunicationPort::CommunicationPortCallback::linkServerSendFunction(std::function<void(QString)> send)
{
    const std::lock_guard lock(m_mutex);
    m_send = std::move(send);
}
