/*
 * Receives text for printing and sends messages back when print and data events occur. addToBuffer
 * passes each received piece through the script and the collector; a completed datum goes into the
 * buffer. While printing, refreshContent shows the front datum without removing it, and
 * onNextPrintout removes it once it has been drawn. m_bufferMutex guards the buffer, the mark that
 * its front was drawn and the last message, which the receiving and the printing side share. The
 * settings go through setProperties and toJson, and validate reports those out of range.
 */
#include "communicationport.h"

#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/variablecontenttoobjectinterface.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <optional>

#include <cmath>
#include <utility>

namespace {

using Type = CommunicationPortInterface::CommunicationTypes;
using Format = CommunicationPortInterface::DataFormats;
using Action = CommunicationPortInterface::NoDataActions;
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
using Mode = CommunicationPortInterface::CallbackModes;
using Id = CommunicationPortInterface::CommunicationPortCallbacks;
using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;

// The order in which the JSON's callback keys are read; "onDataReadyToPrint" keeps its lower-case o.
const std::array<std::pair<Id, QLatin1String>, 8> callbackKeys{{
    {Id::OnPrintStart, QLatin1String("OnPrintStart")},
    {Id::OnPrintStop, QLatin1String("OnPrintStop")},
    {Id::OnPrintoutTrigger, QLatin1String("OnPrintoutTrigger")},
    {Id::OnPrintoutFinish, QLatin1String("OnPrintoutFinish")},
    {Id::OnDataReceive, QLatin1String("OnDataReceive")},
    {Id::OnBufferOverflow, QLatin1String("OnBufferOverflow")},
    {Id::OnProjectClose, QLatin1String("OnProjectClose")},
    {Id::OnDataReadyToPrint, QLatin1String("onDataReadyToPrint")},
}};

// The callbacks that take the received piece in Received mode, in the order they take it.
constexpr std::array<Id, 5> receivingCallbacks{Id::OnDataReceive, Id::OnDataReadyToPrint, Id::OnBufferOverflow,
                                               Id::OnPrintoutFinish, Id::OnPrintoutTrigger};

// Gives an empty name when there is no owner or the owner has no project. The constructor asks
// once, so the script keeps the name the project had at that time.
QString receivedDataFileName(VariableContentToObjectInterface* owner)
{
    ObjectToProjectInterface* project = owner ? owner->project() : nullptr;
    return project ? project->filenameForProcessingReceivedData() : QString();
}

std::unique_ptr<QRegularExpressionValidator> regexValidator(const QString& pattern)
{
    return std::make_unique<QRegularExpressionValidator>(QRegularExpression(pattern));
}

// A Hex text must stand for bytes; the other modes take any text of their length.
const QString& callbackDataPattern(Mode mode)
{
    switch (mode) {
    case Mode::Text: return shortDataRegex;
    case Mode::Hex: return hexDataRegex;
    // validate skips the modes that end up here, so only callbackDataValidator meets this pattern
    // for them.
    default: return longDataRegex;
    }
}

// The pattern must cover the whole text, not just a part of it: a pattern for two digits takes
// "12" but refuses "123".
bool acceptsWhole(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

}

CommunicationPort::CommunicationPort(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
    , m_script(owner, receivedDataFileName(owner))
{
    setVariableType(ObjectInterface::PrintoutsObjectVariableType::CommunicationPort);
}

CommunicationPort::~CommunicationPort()
{
    // Sent from the destructor's body, while the callbacks still exist. Whatever the linked send
    // function uses must therefore outlive the port.
    send(Id::OnProjectClose);
}

QList<ObjectInterface::ObjectParameters> CommunicationPort::validate()
{
    QList<Parameter> invalid;
    // The limits for port, buffer size and length are repeated in portValidator,
    // bufferSizeValidator and dataReceiveEndAfterLengthValidator; change them together, or the
    // editor and this check will disagree.
    if (m_port < 5000 || m_port > 5009)
        invalid.append(Parameter::PortNumber);
    if (m_bufferSize < 1 || m_bufferSize > 50)
        invalid.append(Parameter::BufferSize);
    if (!m_script.validate(m_script.name()))
        invalid.append(Parameter::CommunicationPortScript);

    // Only the setting that the chosen event uses is checked, so a leftover length or end string
    // of another event is not reported.
    switch (m_collector.eventOfDataReceivingEnd().get()) {
    case Event::WaitForDataLength: {
        const int length = m_collector.dataReceiveEndAfterLength();
        if (length < 1 || length > 5000)
            invalid.append(Parameter::DataReceiveEndAfterLength);
        break;
    }
    case Event::WaitForEndString:
        if (!acceptsWhole(shortDataRegex, m_collector.dataReceiveEndAfterString()))
            invalid.append(Parameter::DataReceiveEndAfterString);
        break;
    case Event::WaitForEndHEX:
        if (!acceptsWhole(longDataRegex, m_collector.dataReceiveEndAfterString()))
            invalid.append(Parameter::DataReceiveEndAfterHex);
        break;
    default: break;
    }

    for (const auto& [id, parameter] : callbackDataParameters) {
        const Mode mode = callbackMode(id);
        // Only Text and Hex send content that the user has set, so the other modes have nothing to
        // check.
        if (mode != Mode::Text && mode != Mode::Hex)
            continue;
        if (!acceptsWhole(callbackDataPattern(mode), callbackData(id)))
            invalid.append(parameter);
    }
    return invalid;
}

bool CommunicationPort::setProperties(QJsonObject json)
{
    const QJsonValue buffering = json.value(QLatin1String("IsDataBufferingOn"));
    const QJsonValue prefix = json.value(QLatin1String("Prefix"));
    const QJsonValue suffix = json.value(QLatin1String("Suffix"));
    const QJsonValue script = json.value(QLatin1String("Script"));
    const QJsonValue size = json.value(QLatin1String("BufferSize"));
    const QJsonValue maxPrintouts = json.value(QLatin1String("MaxPrintoutsWithoutDataRefresh"));
    const QJsonValue port = json.value(QLatin1String("Port"));
    const QJsonValue sample = json.value(QLatin1String("SampleContent"));
    const QString type = json.value(QLatin1String("Type")).toString();
    const QString action = json.value(QLatin1String("NoDataAction")).toString();
    const QString format = json.value(QLatin1String("DataFormat")).toString();

    // Judges the whole JSON before anything is applied. Prefix, Suffix and BufferSize may be
    // absent, because toJson leaves them out when they are empty or buffering is off, but a
    // present one must have the right type. A bad value makes the result false, yet the usable
    // ones below are still applied.
    bool ok = buffering.isBool() && (prefix.isUndefined() || prefix.isString())
              && (suffix.isUndefined() || suffix.isString()) && script.isString()
              && (size.isUndefined() || isInt(size)) && isInt(maxPrintouts) && isInt(port)
              && json.value(QLatin1String("Type")).isString() && CommunicationType::isStringValid(type)
              && json.value(QLatin1String("NoDataAction")).isString() && NoDataAction::isStringValid(action)
              && json.value(QLatin1String("DataFormat")).isString() && DataFormat::isStringValid(format);

    if (script.isString())
        setScript(script.toString());
    // setBufferSize ignores 0 and negative sizes, so such a value keeps the current size without
    // making the result false.
    if (isInt(size))
        setBufferSize(size.toInt(m_bufferSize));
    if (buffering.isBool())
        m_isDataBufferingOn = buffering.toBool();
    if (sample.isString())
        m_sampleContent = sample.toString();
    if (prefix.isString())
        m_prefix = prefix.toString();
    if (suffix.isString())
        m_suffix = suffix.toString();
    if (isInt(maxPrintouts)) {
        // The low 16 bits are kept: 65537 becomes 1 and -1 becomes 65535. The limit below lies
        // under the largest long long, because converting a larger double would be undefined
        // behaviour.
        const double value = std::round(maxPrintouts.toDouble());
        // Kept in 16 bits; a value too large for any integer type keeps the current one.
        if (std::abs(value) < 9.0e18)
            m_maxPrintoutsWithoutDataRefresh = static_cast<std::uint16_t>(static_cast<long long>(value) & 0xFFFF);
    }
    if (isInt(port))
        m_port = port.toInt(m_port);
    m_communicationType.set(type);
    m_noDataAction.set(action);
    m_dataFormat.set(format);

    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one bad key would leave the callbacks unread.
    ok = readCallbacks(json) && ok;
    ok = readReadyToPrintAfter(json) && ok;
    return ok;
}

bool CommunicationPort::readCallbacks(const QJsonObject& json)
{
    bool ok = true;
    for (const auto& [id, key] : callbackKeys) {
        const QJsonValue value = json.value(key);
        // toJson writes no entry for a callback that is Off, so a missing one is no error and
        // leaves the callback as it is.
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        const QString modeText = object.value(QLatin1String("Mode")).toString();
        if (!CommunicationPortCallback::CallbackMode::isStringValid(modeText))
            ok = false;
        // Used without a null check, so callbackKeys may hold only ids from Min to Max.
        CommunicationPortCallback* target = callback(id);
        target->setCallbackMode(modeText);
        // Read back from the callback, so the choice below follows the mode it really took and not
        // the text in the JSON.
        const Mode mode = target->callbackMode().get();
        if (mode != Mode::Text && mode != Mode::Hex)
            continue;
        const QJsonValue content = object.value(QLatin1String("Content"));
        if (!content.isString())
            ok = false;
        // Missing content is set as an empty text and reported through the result, so no content
        // of an earlier setting stays behind.
        target->setDataToSend(content.toString());
    }
    return ok;
}

bool CommunicationPort::readReadyToPrintAfter(const QJsonObject& json)
{
    const QJsonObject readyToPrintAfter = json.value(QLatin1String("ReadyToPrintAfter")).toObject();
    // A missing object reads as an empty one, so both it and a missing event keep the collector's
    // settings and count as success.
    if (!readyToPrintAfter.contains(QLatin1String("Event")))
        return true;
    const QString eventText = readyToPrintAfter.value(QLatin1String("Event")).toString();
    bool ok = EventOfDataReceivingEnd::isStringValid(eventText);
    const EventOfDataReceivingEnd event(eventText);
    m_collector.setEventOfDataReceivingEnd(event);

    const QJsonValue value = readyToPrintAfter.value(QLatin1String("Value"));
    switch (event.get()) {
    case Event::WaitForDataLength:
        ok = isInt(value) && ok;
        // An unusable length becomes 0, which validate then reports, because it lies below 1.
        m_collector.setDataReceiveEndAfterLength(isInt(value) ? value.toInt(0) : 0);
        break;
    case Event::WaitForEndString:
    case Event::WaitForEndHEX:
        ok = value.isString() && ok;
        m_collector.setDataReceiveEndAfterString(value.toString());
        break;
    default: break;
    }
    return ok;
}

QJsonObject CommunicationPort::toJson()
{
    QJsonObject json;
    json.insert(QLatin1String("Type"), m_communicationType.toString());
    json.insert(QLatin1String("IsDataBufferingOn"), m_isDataBufferingOn);
    // With buffering off the size is not saved; reading such a JSON keeps the size the port has.
    if (m_isDataBufferingOn)
        json.insert(QLatin1String("BufferSize"), m_bufferSize);
    json.insert(QLatin1String("NoDataAction"), m_noDataAction.toString());
    if (!m_sampleContent.isEmpty())
        json.insert(QLatin1String("SampleContent"), m_sampleContent);
    if (!m_prefix.isEmpty())
        json.insert(QLatin1String("Prefix"), m_prefix);
    if (!m_suffix.isEmpty())
        json.insert(QLatin1String("Suffix"), m_suffix);
    // Written also when 0: reading requires the key, so leaving it out would make a saved 0 unreadable.
    json.insert(QLatin1String("MaxPrintoutsWithoutDataRefresh"), int(m_maxPrintoutsWithoutDataRefresh));
    json.insert(QLatin1String("DataFormat"), m_dataFormat.toString());

    QJsonObject readyToPrintAfter;
    const EventOfDataReceivingEnd event = m_collector.eventOfDataReceivingEnd();
    readyToPrintAfter.insert(QLatin1String("Event"), event.toString());
    // The one key "Value" holds a number for a length and a text for an end string.
    // readReadyToPrintAfter tells them apart by the event, so both methods must agree on the type
    // for each event.
    if (event.get() == Event::WaitForDataLength)
        readyToPrintAfter.insert(QLatin1String("Value"), m_collector.dataReceiveEndAfterLength());
    else if (event.get() == Event::WaitForEndString || event.get() == Event::WaitForEndHEX)
        readyToPrintAfter.insert(QLatin1String("Value"), m_collector.dataReceiveEndAfterString());
    json.insert(QLatin1String("ReadyToPrintAfter"), readyToPrintAfter);

    for (const auto& [id, key] : callbackKeys) {
        const CommunicationPortCallback& source = *callback(id);
        const Mode mode = source.callbackMode().get();
        // An Off callback is left out, and readCallbacks accepts the gap.
        if (mode == Mode::Off)
            continue;
        QJsonObject object;
        object.insert(QLatin1String("Mode"), source.callbackMode().toString());
        if (mode == Mode::Text || mode == Mode::Hex)
            object.insert(QLatin1String("Content"),
                          source.dataToSend(CommunicationPortCallback::DataFormat::AsStored));
        json.insert(key, object);
    }

    json.insert(QLatin1String("Port"), m_port);
    json.insert(QLatin1String("Script"), m_script.name());
    return json;
}

void CommunicationPort::onPrintStart()
{
    send(Id::OnPrintStart);
}

// Ends one printout and moves on to the next datum. With A and B waiting and A drawn, A is removed
// and B becomes the front; if nothing was drawn since the last call, the buffer stays as it is.
void CommunicationPort::onNextPrintout()
{
    send(Id::OnPrintoutTrigger);
    const std::lock_guard lock(m_bufferMutex);
    // A datum that came after the printout was drawn waits for the next one.
    if (m_frontPrinted && !m_buffer.empty())
        m_buffer.pop_front();
    // The new front has not been drawn yet, so the mark must be set again by printerContent before
    // this datum may go.
    m_frontPrinted = false;
}

void CommunicationPort::onPrintoutFinish()
{
    send(Id::OnPrintoutFinish);
}

void CommunicationPort::onPrintStop()
{
    send(Id::OnPrintStop);
}

QString CommunicationPort::refreshContent()
{
    ObjectToProjectInterface* project = owner() ? owner()->project() : nullptr;
    // Without an owner or a project the port counts as being edited and shows its sample.
    if (project && project->mode() == ProjectMode::Printer)
        return printerContent();
    return editorContent();
}

// Can be called several times for one printout and gives the same datum each time, since it only
// marks the front as drawn. Removal is left to onNextPrintout.
QString CommunicationPort::printerContent()
{
    const std::lock_guard lock(m_bufferMutex);
    QString content;
    // An empty front datum prints as no datum and leaves with the printout all the same.
    m_frontPrinted = !m_buffer.empty();
    if (!m_buffer.empty() && !m_buffer.front().isEmpty()) {
        content = m_buffer.front();
    } else {
        // Reached for an empty buffer and for an empty front datum alike. Only PrintLastMessage
        // fills the content here; SkipPrintout reports through the owner's status and leaves the
        // text empty.
        switch (m_noDataAction.get()) {
        case Action::PrintLastMessage: content = m_lastMessage; break;
        case Action::SkipPrintout: setOwnerStatus(Status::CommunicationPortDataNotReceived); break;
        case Action::PrintBlankField:
        default: break;
        }
    }
    // Kept without prefix and suffix, so a repeated last message does not collect them twice.
    m_lastMessage = content;
    // Nothing to print means no prefix or suffix either. With prefix "<" and suffix ">", the datum
    // "12" prints as "<12>", and repeating it gives "<12>" again because m_lastMessage holds just
    // "12".
    if (content.isEmpty())
        return content;
    return m_prefix + content + m_suffix;
}

// Shows the sample, or the owner's name when there is none. Prefix and suffix are set off by
// spaces here but not in print: "No", "ABC" and "kg" show as "No ABC kg" and print as "NoABCkg".
QString CommunicationPort::editorContent()
{
    QString content = m_sampleContent;
    if (content.isEmpty() && owner())
        content = owner()->name();
    if (!m_prefix.isEmpty())
        content = m_prefix + QLatin1Char(' ') + content;
    if (!m_suffix.isEmpty())
        content = content + QLatin1Char(' ') + m_suffix;
    return content;
}

// Takes one received piece, which need not be a whole datum. The script runs before m_bufferMutex
// is taken, so a slow script does not keep printerContent waiting.
void CommunicationPort::addToBuffer(QString data)
{
    // Done before the script runs, so the callbacks in Received mode return the piece as it came
    // in and not the script's result. Text and Hex callbacks keep the content set for them.
    for (const Id id : receivingCallbacks) {
        CommunicationPortCallback* target = callback(id);
        if (target->callbackMode().get() == Mode::Received)
            target->setDataToSend(data);
    }
    send(Id::OnDataReceive);

    // The runner ends the interpreter's options first, so received text reaches the script only as an argument.
    // The printing thread may be rendering the owner now, so a failure waits for its next render.
    if (std::optional<QString> result = m_script.tryRun(data))
        data = *std::move(result);
    else if (owner())
        owner()->reportStatus(Status::ScriptExecutionError);
    // The collector gives false until its end condition is met, so a datum split over several
    // pieces reaches the buffer once, when it is complete. After a failed script the piece goes in
    // unchanged.
    if (!m_collector.add(std::move(data)))
        return;

    // Held through the sends below, so what they call must not enter getFromBuffer, pullFromBuffer
    // or reset of this port, which take the same lock.
    const std::lock_guard lock(m_bufferMutex);
    if (!m_isDataBufferingOn) {
        m_buffer.clear();
        // The old front may already have been drawn. If its mark stayed, the next onNextPrintout
        // would remove the new datum before it was ever printed.
        m_frontPrinted = false;
        m_buffer.push_back(m_collector.data());
        send(Id::OnDataReadyToPrint);
    } else if (std::ssize(m_buffer) < m_bufferSize) {
        m_buffer.push_back(m_collector.data());
        send(Id::OnDataReadyToPrint);
    } else {
        // The new datum is dropped and the waiting ones stay: with a size of 2 and A and B
        // waiting, C is lost and the overflow message goes out. The same happens after the size
        // was lowered, until enough data have left.
        send(Id::OnBufferOverflow);
    }
}

// Only looks at the front. An empty result can mean an empty buffer as well as an empty datum.
QString CommunicationPort::getFromBuffer()
{
    const std::lock_guard lock(m_bufferMutex);
    return m_buffer.empty() ? QString() : m_buffer.front();
}

QString CommunicationPort::pullFromBuffer()
{
    const std::lock_guard lock(m_bufferMutex);
    if (m_buffer.empty())
        return {};
    QString datum = std::move(m_buffer.front());
    m_buffer.pop_front();
    // The mark belonged to the datum just taken; left set, it would make onNextPrintout remove the
    // next one undrawn.
    m_frontPrinted = false;
    return datum;
}

void CommunicationPort::linkServerSendFunction(std::function<void(QString)> send)
{
    for (CommunicationPortCallback& target : m_callbacks)
        target.linkServerSendFunction(send);
}

// Clears the last message too, so PrintLastMessage has nothing to repeat until a new datum has
// been printed.
void CommunicationPort::reset()
{
    const std::lock_guard lock(m_bufferMutex);
    m_buffer.clear();
    m_frontPrinted = false;
    m_lastMessage.clear();
}

CommunicationPort::CommunicationPortCallback* CommunicationPort::callback(CommunicationPortCallbacks id)
{
    if (id < Id::Min || id > Id::Max)
        return nullptr;
    // The id serves as the index, so the ids must run from 0 without gaps and m_callbacks needs a
    // place for each up to Max.
    return &m_callbacks[static_cast<std::size_t>(id)];
}

// An id out of range is ignored, because callback gives null for it.
void CommunicationPort::send(CommunicationPortCallbacks id)
{
    if (CommunicationPortCallback* target = callback(id))
        target->sendMessage();
}

CommunicationPortInterface::CommunicationTypes CommunicationPort::communicationType()
{
    return m_communicationType.get();
}

void CommunicationPort::setCommunicationType(CommunicationTypes type)
{
    m_communicationType.set(type);
}

CommunicationPortInterface::DataFormats CommunicationPort::dataFormat()
{
    return m_dataFormat.get();
}

void CommunicationPort::setDataFormat(DataFormats format)
{
    m_dataFormat.set(format);
}

CommunicationPortInterface::EventsOfDataReceivingEnd CommunicationPort::eventOfDataReceivingEnd()
{
    return m_collector.eventOfDataReceivingEnd().get();
}

void CommunicationPort::setEventOfDataReceivingEnd(EventsOfDataReceivingEnd event)
{
    // The value class keeps its initial WaitForPacket for an out-of-range value.
    m_collector.setEventOfDataReceivingEnd(EventOfDataReceivingEnd(event));
}

QString CommunicationPort::dataReceiveEndAfterString()
{
    return m_collector.dataReceiveEndAfterString();
}

void CommunicationPort::setDataReceiveEndAfterString(QString endString)
{
    // One text serves both the end string and the hex end, so a change of event keeps it but has
    // it checked against another pattern.
    m_collector.setDataReceiveEndAfterString(std::move(endString));
}

std::unique_ptr<QRegularExpressionValidator> CommunicationPort::dataReceiveEndAfterStringValidator()
{
    // The pattern follows the event set at this moment, so a new validator is needed after the
    // event changes.
    const bool endString = m_collector.eventOfDataReceivingEnd().get() == Event::WaitForEndString;
    return regexValidator(endString ? shortDataRegex : longDataRegex);
}

int CommunicationPort::dataReceiveEndAfterLength()
{
    return m_collector.dataReceiveEndAfterLength();
}

void CommunicationPort::setDataReceiveEndAfterLength(int length)
{
    m_collector.setDataReceiveEndAfterLength(length);
}

std::unique_ptr<QIntValidator> CommunicationPort::dataReceiveEndAfterLengthValidator()
{
    return std::make_unique<QIntValidator>(1, 5000);
}

CommunicationPortInterface::NoDataActions CommunicationPort::noDataAction()
{
    return m_noDataAction.get();
}

void CommunicationPort::setNoDataAction(NoDataActions action)
{
    m_noDataAction.set(action);
}

bool CommunicationPort::isDataBufferingOn()
{
    return m_isDataBufferingOn;
}

void CommunicationPort::setIsDataBufferingOn(bool buffering)
{
    m_isDataBufferingOn = buffering;
}

int CommunicationPort::bufferSize()
{
    return m_bufferSize;
}

void CommunicationPort::setBufferSize(int size)
{
    // A size of 0 would turn every datum into an overflow, so it is refused here without a report.
    // Sizes above 50 are kept and left to validate.
    if (size > 0)
        m_bufferSize = size;
}

std::unique_ptr<QIntValidator> CommunicationPort::bufferSizeValidator()
{
    return std::make_unique<QIntValidator>(1, 50);
}

CommunicationPortInterface::CallbackModes CommunicationPort::callbackMode(CommunicationPortCallbacks id)
{
    const CommunicationPortCallback* target = callback(id);
    // An unknown id looks like a callback that is switched off.
    return target ? target->callbackMode().get() : Mode::Off;
}

void CommunicationPort::setCallbackMode(CommunicationPortCallbacks id, CallbackModes mode)
{
    if (CommunicationPortCallback* target = callback(id))
        target->setCallbackMode(mode);
}

QString CommunicationPort::callbackData(CommunicationPortCallbacks id)
{
    const CommunicationPortCallback* target = callback(id);
    return target ? target->dataToSend(CommunicationPortCallback::DataFormat::AsStored) : QString();
}

void CommunicationPort::setCallbackData(CommunicationPortCallbacks id, QString data)
{
    if (CommunicationPortCallback* target = callback(id))
        target->setDataToSend(std::move(data));
}

std::unique_ptr<QRegularExpressionValidator> CommunicationPort::callbackDataValidator(CommunicationPortCallbacks id)
{
    // Follows the callback's current mode, so fetch it again after setCallbackMode.
    return regexValidator(callbackDataPattern(callbackMode(id)));
}

QString CommunicationPort::script()
{
    return m_script.name();
}

void CommunicationPort::setScript(QString script)
{
    // Stored without a check; validate or scriptValidation tells whether the name is acceptable.
    m_script.setName(std::move(script));
}

// Checks a name without setting it, so an editor can try one out before calling setScript.
bool CommunicationPort::scriptValidation(QString script) const
{
    return m_script.validate(std::move(script));
}

void CommunicationPort::setPort(int port)
{
    // Takes any number; one outside 5000 to 5009 is reported by validate.
    m_port = port;
}

int CommunicationPort::port()
{
    return m_port;
}

std::unique_ptr<QIntValidator> CommunicationPort::portValidator()
{
    return std::make_unique<QIntValidator>(5000, 5009);
}

QString CommunicationPort::sampleContent()
{
    return m_sampleContent;
}

void CommunicationPort::setSampleContent(QString content)
{
    // Seen only in the editor's text; printerContent never falls back on it.
    m_sampleContent = std::move(content);
}

QString CommunicationPort::prefix()
{
    return m_prefix;
}

void CommunicationPort::setPrefix(QString prefix)
{
    // Joined when the text is drawn and not stored with the datum, so a change also applies to
    // data already waiting.
    m_prefix = std::move(prefix);
}

QString CommunicationPort::suffix()
{
    return m_suffix;
}

void CommunicationPort::setSuffix(QString suffix)
{
    m_suffix = std::move(suffix);
}
