#include "callbackdata.h"

namespace {

using Mode = CommunicationPortInterface::CallbackModes;

// The engine sends a hex callback by reading its stored text as digit pairs, so anything else in
// it (blanks included) would shift the pairs; only the digits are kept.
QString hexDigitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))
            digits.append(c);
    }
    return digits;
}

} // namespace

CallbackData::CallbackData(CommunicationPortInterface::CommunicationPortCallbacks callbackType, bool useExtendedModel,
                           CommunicationPortInterface* port)
    : m_useExtendedModel(useExtendedModel)
    , m_port(port)
    , m_callbackType(callbackType)
{
}

void CallbackData::bindProperties()
{
    CommunicationPortInterface* p = m_port;
    const auto type = m_callbackType;

    m_mode.setGetter([p, type] { return int(p->callbackMode(type)); });
    m_mode.setSetter([p, type](int mode) {
        const bool fromText = p->callbackMode(type) == Mode::Text;
        p->setCallbackMode(type, Mode(mode));
        // Typed text stays what it was: in Hex its bytes are written as the digits that stand for them.
        if (fromText && p->callbackMode(type) == Mode::Hex)
            p->setCallbackData(type, QString::fromLatin1(p->callbackData(type).toUtf8().toHex()));
    });

    // Stored and shown in the form the engine sends, so the digits the user typed are the bytes that go out.
    m_hex.setGetter([p, type] { return p->callbackData(type); });
    m_hex.setSetter([p, type](const QString& text) {
        // A reload writes back the text it read; a text stored in another form (typed in Text mode, or
        // read from a file) must survive that.
        if (text != p->callbackData(type))
            p->setCallbackData(type, hexDigitsOnly(text));
    });
    m_hex.setValidator([p, type] { return p->callbackDataValidator(type); });
    m_hex.setEnabledRule([p, type] { return p->callbackMode(type) == Mode::Hex; });

    m_string.setGetter([p, type] { return p->callbackData(type); });
    m_string.setSetter([p, type](const QString& text) { p->setCallbackData(type, text); });
    m_string.setValidator([p, type] { return p->callbackDataValidator(type); });
    m_string.setEnabledRule([p, type] { return p->callbackMode(type) == Mode::Text; });

    for (ObjectProperty* property : {static_cast<ObjectProperty*>(&m_mode), static_cast<ObjectProperty*>(&m_string),
                                     static_cast<ObjectProperty*>(&m_hex)}) {
        connect(property, &ObjectProperty::edited, this, &CallbackData::propertyChanged);
        connect(property, &ObjectProperty::valueAboutToBeModified, this, &CallbackData::propertyAboutToBeModified);
    }
}

void CallbackData::setIsEnabled(bool isEnabled)
{
    if (isEnabled == m_isEnabled)
        return;
    m_isEnabled = isEnabled;
    emit isEnabledChanged();
}

void CallbackData::reloadProperties()
{
    m_mode.reload();
    m_string.reload();
    m_hex.reload();
}
