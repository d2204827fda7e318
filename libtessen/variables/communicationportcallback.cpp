/*
 * Implements the callback that answers the printing client with a text. The mode decides what is
 * sent: a stored text as it is, the text decoded from hexadecimal digits, or nothing. Setters,
 * getters and senders may run on different threads, so each public method that touches the mode,
 * the text or the send function takes the lock, while the static helpers leave locking to their
 * callers. Sending copies what it needs under the lock and calls the client's function after
 * releasing it.
 */
#include "communicationport.h"

#include "interfaces/enumtexts.h"

#include <QByteArray>

#include <optional>

namespace {

using Mode = CommunicationPortInterface::CallbackModes;

// Used in both directions: set reads these texts and toString writes them, so changing one changes
// what an already stored setting means.
constexpr EnumTextTable<Mode, 4> modeTexts{{
    {Mode::Off, QLatin1String("Off")},
    {Mode::Text, QLatin1String("Text")},
    {Mode::Hex, QLatin1String("Hex")},
    {Mode::Received, QLatin1String("Received")},
}};

// Accepts ASCII digits only, which is what makes the narrowing to char in textFromHex lossless;
// QChar's own digit test would also let digits of other scripts through.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// The text whose UTF-8 bytes the hexadecimal digits stand for; blanks separate digits and are no data.
// Nothing for a text with any other character: it stands for no bytes at all.
std::optional<QString> textFromHex(const QString& digits)
{
    // One more than the text's length leaves room for the padding zero below.
    QByteArray hex;
    hex.reserve(digits.size() + 1);
    for (const QChar c : digits) {
        if (isHexDigit(c))
            hex.append(char(c.unicode()));
        else if (!c.isSpace())
            return std::nullopt;
    }
    // An odd count gets a leading zero, so "941" is read as 09 41, a tab and an "A".
    if (hex.size() % 2 != 0)
        hex.prepend('0');
    // A text that is empty or all blanks gives an empty string rather than nothing, so sendMessage
    // still calls the send function for it. Bytes that are not valid UTF-8 come out as replacement
    // characters.
    return QString::fromUtf8(QByteArray::fromHex(hex));
}
}

void CommunicationPort::CommunicationPortCallback::CallbackMode::set(CallbackModes mode)
{
    // An enumerator may come from a cast number; one outside the range keeps the present mode.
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
    // The mode has to come first, because setDataToSend drops the text while the mode is still
    // Off.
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
    // Switching to Off keeps the stored text, which is reported and sent again once another mode
    // is set.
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
    if (format == DataFormat::AsSent)
        return sentText(mode, data).value_or(QString());
    // While the mode is Off the kept text is reported as empty.
    return mode.get() == Mode::Off ? QString() : data;
}

std::optional<QString> CommunicationPort::CommunicationPortCallback::sentText(const CallbackMode& mode,
                                                                              const QString& data)
{
    switch (mode.get()) {
    case Mode::Text:
    // Both go out as stored; within this class they differ only in isDataToSendConstant.
    case Mode::Received: return data;
    case Mode::Hex: return textFromHex(data);
    case Mode::Off:
    default: return std::nullopt;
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
    std::optional<QString> text;
    {
        const std::lock_guard lock(m_mutex);
        text = sentText(m_mode, m_data);
        // An absent text differs from an empty one: an empty text is still sent.
        if (!text || !m_send)
            return false;
        // The copy also keeps the function alive during the call if another one is linked
        // meanwhile.
        send = m_send;
    }
    // Called without the callback's own lock, so the client may relink or edit callbacks from within.
    send(std::move(*text));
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
