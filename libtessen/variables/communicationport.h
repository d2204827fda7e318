/*
 * Declares a variable whose printed text comes from a client's messages, together with the parts
 * it is built from. Small wrapper classes hold one enumerator each and translate it to and from
 * text, so that settings can be checked and written by name. A collector joins received pieces
 * into complete data, and a callback object sends a text back through a linked function. The port
 * holds the settings, the collector, eight callbacks, a script and a list of waiting data as its
 * own members, so they live exactly as long as it does.
 */
#pragma once
// A communication-port variable: data received by a printing client become the printout's content.

#include "interfaces/communicationportinterface.h"
#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"
#include "script.h"
#include "variablecontent.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

// Only a pointer to this type is used here, so the declaration is enough.
class VariableContentToObjectInterface;

class TESSEN_EXPORT CommunicationPort : public VariableContent, public CommunicationPortInterface
{
public:
    // Holds one enumerator at all times: an out-of-range value or an unknown text leaves the held
    // one unchanged. Use isStringValid beforehand to learn whether a text would be taken, because
    // set reports nothing.
    class TESSEN_EXPORT CommunicationType
    {
    public:
        // Left implicit so that a plain enumerator can be assigned or passed where the wrapper is
        // expected.
        CommunicationType(CommunicationTypes type);
        // Explicit, so that a text never turns into a setting unnoticed; an unknown text leaves
        // the initial TcpSocket.
        explicit CommunicationType(const QString& text);
        void set(CommunicationTypes type);
        void set(const QString& text);
        QString toString() const;
        static bool isStringValid(const QString& text);
        CommunicationTypes get() const { return m_value; }

    private:
        CommunicationTypes m_value = CommunicationTypes::TcpSocket;
    };

    class TESSEN_EXPORT DataFormat
    {
    public:
        DataFormat(DataFormats format);
        explicit DataFormat(const QString& text);
        void set(DataFormats format);
        void set(const QString& text);
        QString toString() const;
        static bool isStringValid(const QString& text);
        DataFormats get() const { return m_value; }

    private:
        DataFormats m_value = DataFormats::Text;
    };

    // The wrapper itself starts with SkipPrintout, which is also what an unknown text gives on
    // construction. The port's own member starts with PrintBlankField instead.
    class TESSEN_EXPORT NoDataAction
    {
    public:
        NoDataAction(NoDataActions action);
        explicit NoDataAction(const QString& text);
        void set(NoDataActions action);
        void set(const QString& text);
        QString toString() const;
        static bool isStringValid(const QString& text);
        NoDataActions get() const { return m_value; }

    private:
        NoDataActions m_value = NoDataActions::SkipPrintout;
    };

    class TESSEN_EXPORT EventOfDataReceivingEnd
    {
    public:
        // The collector declares its event without an initial value and relies on this
        // constructor, which leaves WaitForPacket.
        EventOfDataReceivingEnd() = default;
        EventOfDataReceivingEnd(EventsOfDataReceivingEnd event);
        explicit EventOfDataReceivingEnd(const QString& text);
        void set(EventsOfDataReceivingEnd event);
        void set(const QString& text);
        QString toString() const;
        static bool isStringValid(const QString& text);
        EventsOfDataReceivingEnd get() const { return m_value; }

    private:
        EventsOfDataReceivingEnd m_value = EventsOfDataReceivingEnd::WaitForPacket;
    };

    // Turns received pieces into complete data; used from one thread at a time, so it takes no lock.
    class TESSEN_EXPORT DataCollector
    {
    public:
        // Text that completes no datum is kept up to this many characters; the oldest part goes first.
        static constexpr qsizetype maxPendingLength = 1024 * 1024;

        // True when the piece completed a datum, which data() then holds.
        bool add(QString piece);
        // Returned by value, so the caller's text does not change when a later piece completes
        // another datum.
        QString data() const { return m_data; }
        QString pendingText() const { return m_pending; }

        EventOfDataReceivingEnd eventOfDataReceivingEnd() const { return m_event; }
        // Stores the choice and nothing else: text already pending and a datum already finished
        // stay as they are.
        void setEventOfDataReceivingEnd(EventOfDataReceivingEnd event) { m_event = event; }
        int dataReceiveEndAfterLength() const { return m_endLength; }
        // Takes the number unchecked, so keeping it within a sensible range is up to the caller.
        void setDataReceiveEndAfterLength(int length) { m_endLength = length; }
        QString dataReceiveEndAfterString() const { return m_endString; }
        void setDataReceiveEndAfterString(QString endString) { m_endString = std::move(endString); }

    private:
        bool completeWithPiece(QString piece);
        bool addByLength(const QString& piece);
        bool addByEndString(const QString& piece);
        void setPending(QString text);

        EventOfDataReceivingEnd m_event;
        // The end string and the end length are kept side by side, whatever the event is, so
        // switching the event back and forth loses neither.
        QString m_endString = QStringLiteral("\n");
        int m_endLength = 20;
        QString m_pending;
        QString m_data;
        bool m_complete = false;
    };

    // A text sent back to the printing client at one event; safe to use from several threads.
    class TESSEN_EXPORT CommunicationPortCallback
    {
    public:
        // Starts as Off and, like the other wrappers, ignores values and texts it does not know.
        // It has no constructor from an enumerator, so a mode is given through set.
        class TESSEN_EXPORT CallbackMode
        {
        public:
            CallbackMode() = default;
            void set(CallbackModes mode);
            void set(const QString& text);
            QString toString() const;
            static bool isStringValid(const QString& text);
            CallbackModes get() const { return m_value; }

        private:
            CallbackModes m_value = CallbackModes::Off;
        };

        // Inside the callback class this name hides the port's DataFormat wrapper. With the mode
        // Hex and the stored text "41 42", AsSent gives "AB" and AsStored gives "41 42".
        enum class DataFormat : int { AsSent = -1, AsStored = 4 };

        // Starts with the mode Off, no text and no send function; sendMessage returns false until
        // a mode and a function are set.
        CommunicationPortCallback() = default;
        explicit CommunicationPortCallback(CallbackModes mode);
        // The text is kept only if the mode is a valid one other than Off.
        CommunicationPortCallback(CallbackModes mode, QString data);
        // The mutex cannot be copied, and two callbacks must not share one anyway, so each stays
        // where it was built.
        CommunicationPortCallback(const CommunicationPortCallback&) = delete;
        CommunicationPortCallback& operator=(const CommunicationPortCallback&) = delete;

        CallbackMode callbackMode() const;
        void setCallbackMode(CallbackModes mode);
        void setCallbackMode(const QString& text);
        // Stored only while the mode is not Off.
        void setDataToSend(QString data);
        QString dataToSend(DataFormat format) const;
        // True for Text and Hex, whose text is a fixed setting; false for Received and for Off.
        bool isDataToSendConstant() const;
        // False when the mode is Off, no send function is linked or a Hex text holds more than digits and blanks.
        bool sendMessage();
        // Sends the given text in place of the stored one and leaves the stored one untouched. The
        // mode serves only as an on/off switch here, so the text is not decoded even in the mode
        // Hex.
        bool sendMessage(QString other);
        // Replaces the earlier function; an empty one unlinks the callback, after which both
        // sendMessage variants return false.
        void linkServerSendFunction(std::function<void(QString)> send);

    private:
        // The static helpers work on what they are given and take no lock, so they can be called
        // while m_mutex is held. Calling a locking method there instead would lock the same mutex
        // twice.
        static QString dataToSend(const CallbackMode& mode, const QString& data, DataFormat format);
        // Nothing when the callback is off or its hexadecimal text stands for no bytes.
        static std::optional<QString> sentText(const CallbackMode& mode, const QString& data);

        // Received texts arrive on the client's thread while sends happen on the print thread.
        mutable std::mutex m_mutex;
        // The mode, the text and the send function share the mutex above and are read together, so
        // a send never pairs one mode with the text of another moment.
        CallbackMode m_mode;
        QString m_data;
        std::function<void(QString)> m_send;
    };

    explicit CommunicationPort(VariableContentToObjectInterface* owner);
    ~CommunicationPort() override;

    QList<ObjectInterface::ObjectParameters> validate() override;
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    void onPrintStart() override;
    void onNextPrintout() override;
    void onPrintoutFinish() override;
    void onPrintStop() override;
    QString refreshContent() override;

    void addToBuffer(QString data) override;
    QString getFromBuffer() override;
    void linkServerSendFunction(std::function<void(QString)> send) override;
    void reset() override;
    CommunicationTypes communicationType() override;
    void setCommunicationType(CommunicationTypes type) override;
    DataFormats dataFormat() override;
    void setDataFormat(DataFormats format) override;
    EventsOfDataReceivingEnd eventOfDataReceivingEnd() override;
    void setEventOfDataReceivingEnd(EventsOfDataReceivingEnd event) override;
    QString dataReceiveEndAfterString() override;
    void setDataReceiveEndAfterString(QString endString) override;
    // Like the other validators, this one is handed over to the caller, who owns it.
    std::unique_ptr<QRegularExpressionValidator> dataReceiveEndAfterStringValidator() override;
    int dataReceiveEndAfterLength() override;
    void setDataReceiveEndAfterLength(int length) override;
    std::unique_ptr<QIntValidator> dataReceiveEndAfterLengthValidator() override;
    NoDataActions noDataAction() override;
    void setNoDataAction(NoDataActions action) override;
    bool isDataBufferingOn() override;
    void setIsDataBufferingOn(bool buffering) override;
    int bufferSize() override;
    void setBufferSize(int size) override;
    std::unique_ptr<QIntValidator> bufferSizeValidator() override;
    CallbackModes callbackMode(CommunicationPortCallbacks callback) override;
    void setCallbackMode(CommunicationPortCallbacks callback, CallbackModes mode) override;
    QString callbackData(CommunicationPortCallbacks callback) override;
    void setCallbackData(CommunicationPortCallbacks callback, QString data) override;
    std::unique_ptr<QRegularExpressionValidator> callbackDataValidator(CommunicationPortCallbacks callback) override;
    QString script() override;
    void setScript(QString script) override;
    bool scriptValidation(QString script) const override;
    void setPort(int port) override;
    int port() override;
    std::unique_ptr<QIntValidator> portValidator() override;
    QString sampleContent() override;
    void setSampleContent(QString content) override;
    QString prefix() override;
    void setPrefix(QString prefix) override;
    QString suffix() override;
    void setSuffix(QString suffix) override;

    // Removes and returns the oldest datum; empty when none waits.
    QString pullFromBuffer();

private:
    // Null for an id outside the eight callbacks.
    CommunicationPortCallback* callback(CommunicationPortCallbacks id);
    void send(CommunicationPortCallbacks id);
    bool readCallbacks(const QJsonObject& json);
    bool readReadyToPrintAfter(const QJsonObject& json);
    QString printerContent();
    QString editorContent();

    // The initial value passes through the wrapper's range check like any later one.
    CommunicationType m_communicationType{CommunicationTypes::TcpSocket};
    NoDataAction m_noDataAction{NoDataActions::PrintBlankField};
    // Holds 0 to 65535; a larger number has to be refused before it is stored, since 65536 would
    // become 0.
    std::uint16_t m_maxPrintoutsWithoutDataRefresh = 1;
    DataFormat m_dataFormat{DataFormats::Text};
    DataCollector m_collector;
    bool m_isDataBufferingOn = false;
    int m_bufferSize = 20;
    QString m_sampleContent;
    QString m_prefix;
    QString m_suffix;
    Script m_script;
    // Built in place by the default constructor, because callbacks can be neither copied nor
    // moved. Each has its own mode, text, send function and lock, so a send function has to be
    // linked to each of them.
    std::array<CommunicationPortCallback, 8> m_callbacks;
    std::mutex m_bufferMutex;
    std::list<QString> m_buffer;
    // Whether the front datum is the one the last printer-mode refresh printed; only that one
    // leaves at the next printout.
    bool m_frontPrinted = false;
    QString m_lastMessage;
    int m_port = 5000;
};
