/*
 * Describes a variable whose text arrives through a port. Received data enters by addToBuffer and
 * is handed out by getFromBuffer, while linkServerSendFunction supplies a function that takes text
 * to send. The remaining calls are mostly settings: the transport, how the end of a message is
 * recognised, what to print when no data came, buffering, and a mode and data for each callback.
 * validate reports unacceptable settings by the ids of ObjectInterface.
 */
#pragma once
// A communication-port variable: received data for the printing client, and its settings.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QIntValidator>
#include <QList>
#include <QRegularExpressionValidator>
#include <QString>

#include <functional>
#include <memory>

class TESSEN_EXPORT CommunicationPortInterface
{
public:
    // Min and Max repeat the first and the last value, for range checks.
    enum class CommunicationTypes : int { Rs232 = 0, TcpSocket = 1, Min = Rs232, Max = TcpSocket };
    // Min and Max are aliases, so a new last value must move Max too, and a switch cannot list
    // both Max and Hex.
    enum class DataFormats : int { Text = 0, Hex = 1, Min = Text, Max = Hex };
    enum class EventsOfDataReceivingEnd : int {
        WaitForPacket = 0,
        WaitForTime = 1,
        WaitForDataLength = 2,
        WaitForEndString = 3,
        WaitForEndHEX = 4,
        Min = WaitForPacket,
        Max = WaitForEndHEX
    };
    enum class NoDataActions : int {
        SkipPrintout = 0,
        PrintBlankField = 1,
        PrintLastMessage = 2,
        Min = SkipPrintout,
        Max = PrintLastMessage
    };
    // Off is -1, so a range check must start from Min and not from 0. Text and Hex keep the
    // numbers they have in DataFormats.
    enum class CallbackModes : int { Off = -1, Text = 0, Hex = 1, Received = 2, Min = Off, Max = Received };
    // The numbers run from 0 to 7 without a gap, so a loop from Min to Max meets each callback
    // once. callbackDataParameters pairs each with its error id, such as OnDataReceive with
    // CallbackDataOnDataReceive.
    enum class CommunicationPortCallbacks : int {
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

    virtual void addToBuffer(QString data) = 0;
    virtual QString getFromBuffer() = 0;
    // Passed by value, the callable brings its own captures, but anything it captures by reference
    // or pointer must still exist whenever it is called.
    virtual void linkServerSendFunction(std::function<void(QString)> send) = 0;
    virtual void reset() = 0;
    virtual CommunicationTypes communicationType() = 0;
    virtual void setCommunicationType(CommunicationTypes type) = 0;
    virtual DataFormats dataFormat() = 0;
    virtual void setDataFormat(DataFormats format) = 0;
    virtual EventsOfDataReceivingEnd eventOfDataReceivingEnd() = 0;
    virtual void setEventOfDataReceivingEnd(EventsOfDataReceivingEnd event) = 0;
    virtual QString dataReceiveEndAfterString() = 0;
    virtual void setDataReceiveEndAfterString(QString endString) = 0;
    virtual std::unique_ptr<QRegularExpressionValidator> dataReceiveEndAfterStringValidator() = 0;
    virtual int dataReceiveEndAfterLength() = 0;
    virtual void setDataReceiveEndAfterLength(int length) = 0;
    virtual std::unique_ptr<QIntValidator> dataReceiveEndAfterLengthValidator() = 0;
    virtual NoDataActions noDataAction() = 0;
    virtual void setNoDataAction(NoDataActions action) = 0;
    virtual void setIsDataBufferingOn(bool buffering) = 0;
    virtual bool isDataBufferingOn() = 0;
    virtual void setBufferSize(int size) = 0;
    virtual int bufferSize() = 0;
    virtual std::unique_ptr<QIntValidator> bufferSizeValidator() = 0;
    virtual CallbackModes callbackMode(CommunicationPortCallbacks callback) = 0;
    virtual void setCallbackMode(CommunicationPortCallbacks callback, CallbackModes mode) = 0;
    virtual QString callbackData(CommunicationPortCallbacks callback) = 0;
    virtual void setCallbackData(CommunicationPortCallbacks callback, QString data) = 0;
    // Takes the callback because mode and data are set per callback, so a validator obtained for
    // one says nothing about another.
    virtual std::unique_ptr<QRegularExpressionValidator> callbackDataValidator(CommunicationPortCallbacks callback)
        = 0;
    virtual QString script() = 0;
    virtual void setScript(QString script) = 0;
    // The candidate comes as an argument, so a script can be tested before setScript is called
    // with it.
    virtual bool scriptValidation(QString script) const = 0;
    virtual void setPort(int port) = 0;
    virtual int port() = 0;
    virtual std::unique_ptr<QIntValidator> portValidator() = 0;
    virtual QString sampleContent() = 0;
    virtual void setSampleContent(QString content) = 0;
    virtual QString prefix() = 0;
    virtual void setPrefix(QString prefix) = 0;
    virtual QString suffix() = 0;
    virtual void setSuffix(QString suffix) = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    // Protected and not virtual: deleting through this face does not compile, so the owner must
    // hold the concrete type.
    ~CommunicationPortInterface() = default;
};
