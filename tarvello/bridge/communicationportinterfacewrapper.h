// A communication-port variable as QML edits it: how data arrive, what is printed, and the eight callbacks.
#pragma once

#include "boolobjectproperty.h"
#include "callbackdata.h"
#include "fileobjectproperty.h"
#include "intobjectproperty.h"
#include "stringobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include "interfaces/communicationportinterface.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

// Gives QML one object per setting of the port, plus a list of the callbacks. The property
// pointers are constant while the values behind them change, so QML can hold on to the objects.
// The enumerations give QML names for the engine's numbers, since settings travel as plain
// integers. The members m_engine, m_callbacks and m_callbackList build on each other in that
// order.
class CommunicationPortInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // QML names the enumerators with their enumeration, as CommunicationPortInterfaceWrapper.CallbackModes.Hex.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(IntObjectProperty* dataReceiveEndAfterLength READ dataReceiveEndAfterLength CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* bufferSize READ bufferSize CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* port READ port CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isDataBufferingOn READ isDataBufferingOn CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* dataReceiveEndAfterString READ dataReceiveEndAfterString CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* dataReceiveEndAfterHex READ dataReceiveEndAfterHex CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* callbackData READ callbackData CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* script READ script CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* sampleContent READ sampleContent CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* prefix READ prefix CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* suffix READ suffix CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* communicationType READ communicationType CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* dataFormat READ dataFormat CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* eventOfDataReceivingEnd READ eventOfDataReceivingEnd CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* noDataAction READ noDataAction CONSTANT FINAL)
    Q_PROPERTY(QList<CallbackData*> callbacks READ callbacks CONSTANT FINAL)

public:
    // The numbers are the engine's; values cross between the two as plain integers.
    enum class CommunicationTypes { Rs232 = 0, TcpSocket = 1, Min = Rs232, Max = TcpSocket };
    Q_ENUM(CommunicationTypes)
    enum class DataFormats { Text = 0, Hex = 1, Min = Text, Max = Hex };
    Q_ENUM(DataFormats)
    enum class EventsOfDataReceivingEnd {
        WaitForPacket = 0,
        WaitForTime = 1,
        // This event enables dataReceiveEndAfterLength; WaitForEndString enables
        // dataReceiveEndAfterString, and WaitForEndHEX enables dataReceiveEndAfterHex.
        WaitForDataLength = 2,
        WaitForEndString = 3,
        WaitForEndHEX = 4,
        // Min and Max are aliases of the first and last event, 0 and 4; a new last event must move
        // Max.
        Min = WaitForPacket,
        Max = WaitForEndHEX
    };
    Q_ENUM(EventsOfDataReceivingEnd)
    enum class NoDataActions {
        SkipPrintout = 0,
        PrintBlankField = 1,
        PrintLastMessage = 2,
        Min = SkipPrintout,
        Max = PrintLastMessage
    };
    Q_ENUM(NoDataActions)
    enum class CallbackModes { Off = -1, Text = 0, Hex = 1, Received = 2, Min = Off, Max = Received };
    // Off is -1, so the modes run from -1 to 2 and a mode is not its position in the list: Text is
    // 0 but comes second.
    Q_ENUM(CallbackModes)
    enum class CommunicationPortCallbacks {
        // Numbered 0 to 7 without gaps; the matching engine events serve as indexes into
        // m_callbacks.
        OnPrintStart = 0,
        OnPrintStop = 1,
        OnDataReceive = 2,
        OnDataReadyToPrint = 3,
        OnPrintoutTrigger = 4,
        OnPrintoutFinish = 5,
        OnBufferOverflow = 6,
        OnProjectClose = 7,
        Min = OnPrintStart,
        Max = OnProjectClose
    };
    Q_ENUM(CommunicationPortCallbacks)

    // The engine must be a communication port; it is not owned and must outlive the wrapper.
    explicit CommunicationPortInterfaceWrapper(VariableContentInterface* variable);
    ~CommunicationPortInterfaceWrapper() override = default;

    // These accessors return addresses of members: the wrapper owns the objects, and the pointers
    // are valid only while it lives.
    IntObjectProperty* dataReceiveEndAfterLength() { return &m_dataReceiveEndAfterLength; }
    IntObjectProperty* bufferSize() { return &m_bufferSize; }
    IntObjectProperty* port() { return &m_port; }
    BoolObjectProperty* isDataBufferingOn() { return &m_isDataBufferingOn; }
    StringObjectProperty* dataReceiveEndAfterString() { return &m_dataReceiveEndAfterString; }
    StringObjectProperty* dataReceiveEndAfterHex() { return &m_dataReceiveEndAfterHex; }
    StringObjectProperty* callbackData() { return &m_callbackData; }
    FileObjectProperty* script() { return &m_script; }
    StringObjectProperty* sampleContent() { return &m_sampleContent; }
    StringObjectProperty* prefix() { return &m_prefix; }
    StringObjectProperty* suffix() { return &m_suffix; }
    IntObjectProperty* communicationType() { return &m_communicationType; }
    IntObjectProperty* dataFormat() { return &m_dataFormat; }
    IntObjectProperty* eventOfDataReceivingEnd() { return &m_eventOfDataReceivingEnd; }
    IntObjectProperty* noDataAction() { return &m_noDataAction; }
    // In event order, so entry 3 is OnDataReadyToPrint.
    QList<CallbackData*> callbacks() const { return m_callbackList; }

    // Refreshes the base, the bound properties and the callbacks, then the overflow callback's
    // enabled flag, which depends on the buffering switch.
    void reloadProperties() override;
    // Adds the script's mark to what the base class does; the other settings declared here get
    // none from it.
    void applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters) override;

private:
    // Needs m_engine to be set, as the getters read through it; the constructor calls it once,
    // before forwarding notices.
    void bindProperties();
    // The bound property objects, in the order they are bound and reloaded.
    std::array<ObjectProperty*, 14> boundProperties();
    CallbackData& callback(CommunicationPortInterface::CommunicationPortCallbacks type);

    BoolObjectProperty m_isDataBufferingOn;
    IntObjectProperty m_dataReceiveEndAfterLength;
    IntObjectProperty m_bufferSize;
    IntObjectProperty m_port;
    FileObjectProperty m_script;
    StringObjectProperty m_dataReceiveEndAfterString;
    // Not stored separately: it converts the same engine text that m_dataReceiveEndAfterString
    // shows.
    StringObjectProperty m_dataReceiveEndAfterHex;
    // Bound to nothing: the editor never writes it, and a write changes nothing.
    StringObjectProperty m_callbackData;
    StringObjectProperty m_sampleContent;
    StringObjectProperty m_prefix;
    StringObjectProperty m_suffix;
    IntObjectProperty m_noDataAction;
    IntObjectProperty m_communicationType;
    IntObjectProperty m_dataFormat;
    IntObjectProperty m_eventOfDataReceivingEnd;
    // Declared ahead of m_callbacks because members are initialized in declaration order and each
    // callback receives this pointer.
    CommunicationPortInterface* m_engine;
    // A fixed array, since the elements cannot be copied or moved and m_callbackList points at
    // them.
    std::array<CallbackData, 8> m_callbacks;
    // Filled once in the constructor; it owns nothing.
    QList<CallbackData*> m_callbackList;
};
