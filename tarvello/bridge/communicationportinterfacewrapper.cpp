/*
 * Binds a communication port's settings to property objects and gathers its eight callbacks under
 * the same notices. The constructor casts the variable to the port engine, builds the callbacks on
 * it, binds the getters, setters and rules, and then forwards the notices to the wrapper's own
 * signals. The settings live in the engine: enabled rules query it directly, and reloadProperties
 * brings the shown values back in line with it. Forwarding and reloading both walk
 * boundProperties, so a new setting must be bound and also listed there.
 */
#include "communicationportinterfacewrapper.h"

#include "interfaces/variablecontentinterface.h"

#include <QByteArray>

namespace {

using Port = CommunicationPortInterface;
using Type = CommunicationPortInterface::CommunicationTypes;
using Format = CommunicationPortInterface::DataFormats;
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
using Action = CommunicationPortInterface::NoDataActions;
using Callback = CommunicationPortInterface::CommunicationPortCallbacks;

// The end text is matched as characters against what arrives, so the hex field shows and takes its bytes.
QString hexView(const QString& text)
{
    // The bytes are UTF-8 with blanks between them: "AB" shows as "41 42", a euro sign as "e2 82
    // ac".
    return QString::fromLatin1(text.toUtf8().toHex(' '));
}

// fromHex skips whatever is no hex digit, so "41 42" and "4142" both give "AB", and the blanks
// hexView puts in drop out again.
QString textFromHexView(const QString& hex)
{
    return QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}

Port* portOf(VariableContentInterface* variable)
{
    return dynamic_cast<Port*>(variable);
}

} // namespace

// The engine must be cast before the callbacks are built, since each stores the pointer. The
// braces construct them in place, as QObjects cannot be copied.
CommunicationPortInterfaceWrapper::CommunicationPortInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    , m_engine(portOf(variable))
    // Only the callbacks that follow received data can send the received text back.
    , m_callbacks{{CallbackData(Callback::OnPrintStart, false, m_engine),
                   CallbackData(Callback::OnPrintStop, false, m_engine),
                   CallbackData(Callback::OnDataReceive, true, m_engine),
                   CallbackData(Callback::OnDataReadyToPrint, true, m_engine),
                   CallbackData(Callback::OnPrintoutTrigger, true, m_engine),
                   CallbackData(Callback::OnPrintoutFinish, true, m_engine),
                   CallbackData(Callback::OnBufferOverflow, true, m_engine),
                   CallbackData(Callback::OnProjectClose, false, m_engine)}}
{
    // The array neither grows nor moves its elements, so these pointers hold for the wrapper's
    // life.
    for (CallbackData& data : m_callbacks)
        m_callbackList.append(&data);

    bindProperties();

    for (ObjectProperty* property : boundProperties())
        forwardNotices(*property);

    for (CallbackData& data : m_callbacks) {
        data.bindProperties();
        connect(&data, &CallbackData::propertyChanged, this, &VariableContentInterfaceWrapper::propertyChanged);
        connect(&data, &CallbackData::propertyAboutToBeModified, this,
                &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    }

    // This callback is enabled only while buffering is on; the state is taken from the engine here
    // and again at each reload.
    callback(Callback::OnBufferOverflow).setIsEnabled(m_engine->isDataBufferingOn());
}

void CommunicationPortInterfaceWrapper::bindProperties()
{
    // The lambdas copy this pointer, so they stay with the engine given at construction even if
    // m_engine were changed.
    Port* p = m_engine;

    m_isDataBufferingOn.setGetter([p] { return p->isDataBufferingOn(); });
    m_isDataBufferingOn.setSetter([p](bool on) { p->setIsDataBufferingOn(on); });

    m_dataReceiveEndAfterLength.setGetter([p] { return p->dataReceiveEndAfterLength(); });
    m_dataReceiveEndAfterLength.setSetter([p](int length) { p->setDataReceiveEndAfterLength(length); });
    m_dataReceiveEndAfterLength.setValidator([p] { return p->dataReceiveEndAfterLengthValidator(); });
    // Of the length, end-text and end-hex fields at most one is enabled, as each belongs to a
    // different event.
    m_dataReceiveEndAfterLength.setEnabledRule(
        [p] { return p->eventOfDataReceivingEnd() == Event::WaitForDataLength; });

    m_bufferSize.setGetter([p] { return p->bufferSize(); });
    m_bufferSize.setSetter([p](int size) { p->setBufferSize(size); });
    m_bufferSize.setValidator([p] { return p->bufferSizeValidator(); });
    m_bufferSize.setEnabledRule([p] { return p->isDataBufferingOn(); });

    m_port.setGetter([p] { return p->port(); });
    m_port.setSetter([p](int port) { p->setPort(port); });
    m_port.setValidator([p] { return p->portValidator(); });
    m_port.setEnabledRule([p] { return p->communicationType() == Type::TcpSocket; });

    m_dataReceiveEndAfterString.setGetter([p] { return p->dataReceiveEndAfterString(); });
    m_dataReceiveEndAfterString.setSetter([p](const QString& text) { p->setDataReceiveEndAfterString(text); });
    m_dataReceiveEndAfterString.setValidator([p] { return p->dataReceiveEndAfterStringValidator(); });
    m_dataReceiveEndAfterString.setEnabledRule(
        [p] { return p->eventOfDataReceivingEnd() == Event::WaitForEndString; });

    // Both end fields edit one stored text: entering "0d 0a" here hands the engine CR LF, the same
    // text dataReceiveEndAfterString reads.
    m_dataReceiveEndAfterHex.setGetter([p] { return hexView(p->dataReceiveEndAfterString()); });
    m_dataReceiveEndAfterHex.setSetter(
        [p](const QString& hex) { p->setDataReceiveEndAfterString(textFromHexView(hex)); });
    m_dataReceiveEndAfterHex.setValidator([p] { return p->dataReceiveEndAfterStringValidator(); });
    m_dataReceiveEndAfterHex.setEnabledRule([p] { return p->eventOfDataReceivingEnd() == Event::WaitForEndHEX; });

    m_script.setGetter([p] { return p->script(); });
    m_script.setSetter([p](const QString& name) { p->setScript(name); });

    m_sampleContent.setGetter([p] { return p->sampleContent(); });
    m_sampleContent.setSetter([p](const QString& text) { p->setSampleContent(text); });

    m_prefix.setGetter([p] { return p->prefix(); });
    m_prefix.setSetter([p](const QString& text) { p->setPrefix(text); });

    m_suffix.setGetter([p] { return p->suffix(); });
    m_suffix.setSetter([p](const QString& text) { p->setSuffix(text); });

    m_communicationType.setGetter([p] { return int(p->communicationType()); });
    m_communicationType.setSetter([p](int type) { p->setCommunicationType(Type(type)); });

    m_dataFormat.setGetter([p] { return int(p->dataFormat()); });
    m_dataFormat.setSetter([p](int format) { p->setDataFormat(Format(format)); });

    m_eventOfDataReceivingEnd.setGetter([p] { return int(p->eventOfDataReceivingEnd()); });
    m_eventOfDataReceivingEnd.setSetter([p](int event) { p->setEventOfDataReceivingEnd(Event(event)); });

    m_noDataAction.setGetter([p] { return int(p->noDataAction()); });
    m_noDataAction.setSetter([p](int action) { p->setNoDataAction(Action(action)); });
}

void CommunicationPortInterfaceWrapper::reloadProperties()
{
    VariableContentInterfaceWrapper::reloadProperties();
    for (ObjectProperty* property : boundProperties())
        property->reload();
    for (CallbackData& data : m_callbacks)
        data.reloadProperties();
    callback(Callback::OnBufferOverflow).setIsEnabled(m_engine->isDataBufferingOn());
}

void CommunicationPortInterfaceWrapper::applyValidation(
    const QList<ObjectInterface::ObjectParameters>& invalidParameters)
{
    VariableContentInterfaceWrapper::applyValidation(invalidParameters);
    // Set on each call in both directions, so a script no longer listed as invalid becomes valid
    // again.
    m_script.setIsValid(!invalidParameters.contains(ObjectInterface::ObjectParameters::CommunicationPortScript));
}

// m_callbackData stays out, having no getter or setter. The count must match the list: one entry
// too few would leave a null pointer at the end, which the loops would dereference.
std::array<ObjectProperty*, 14> CommunicationPortInterfaceWrapper::boundProperties()
{
    return {&m_isDataBufferingOn, &m_dataReceiveEndAfterLength, &m_bufferSize, &m_port, &m_dataReceiveEndAfterString,
            &m_dataReceiveEndAfterHex, &m_script, &m_sampleContent, &m_prefix, &m_suffix, &m_communicationType,
            &m_dataFormat, &m_eventOfDataReceivingEnd, &m_noDataAction};
}

CallbackData& CommunicationPortInterfaceWrapper::callback(Callback type)
{
    // The event number is the index, so the constructor's order must follow the enumeration:
    // OnBufferOverflow, 6, picks the seventh entry. The index is not checked, so pass only named
    // events.
    return m_callbacks[std::size_t(type)];
}
