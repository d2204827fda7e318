/*
 * Exercises CommunicationPort, the variable engine that turns text received from outside into
 * printable content, through its public methods and without a real server. Tests feed text with
 * addToBuffer(), read it back with getFromBuffer(), pullFromBuffer() or refreshContent(), and
 * catch what the engine sends back through a function given to linkServerSendFunction(). JSON
 * tests save one engine, load another from the result and compare the two. The fake project and
 * fake owner are shared by the tests, so init() puts their mode and status back before each one.
 * Callback texts have to be set after the callback mode, because an engine drops a text given
 * while the mode is Off.
 */
#include "interfaces/libraryconstants.h"
#include "project/projectmanager.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "support/scripttimelimit.h"
#include "variables/communicationport.h"
#include "variables/variableenginefactory.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <mutex>
#include <thread>

using Type = CommunicationPortInterface::CommunicationTypes;
using Format = CommunicationPortInterface::DataFormats;
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
using Action = CommunicationPortInterface::NoDataActions;
using Mode = CommunicationPortInterface::CallbackModes;
using Id = CommunicationPortInterface::CommunicationPortCallbacks;
using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;
using Parameters = QList<Parameter>;

namespace {

// Records every text the engine sends back, from whichever thread.
class Recorder
{
public:
    // The returned function holds a bare pointer to this recorder, so the recorder must outlive
    // any engine linked to it. Tests declare it before the engine for that reason: locals are
    // destroyed in reverse order, and an engine can still send while it is being destroyed.
    std::function<void(QString)> function()
    {
        return [this](QString text) {
            const std::lock_guard lock(m_mutex);
            m_sent.append(std::move(text));
        };
    }
    // Returns a copy made under the lock, so a test can compare it while another thread goes on
    // appending.
    QStringList sent()
    {
        const std::lock_guard lock(m_mutex);
        return m_sent;
    }
    // Lets a test forget what its setup made the engine send, so that later comparisons cover only
    // the step of interest.
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_sent.clear();
    }

private:
    // Guards m_sent, which may be appended to from a feeding thread and read from the test's
    // thread.
    std::mutex m_mutex;
    QStringList m_sent;
};

// Text that is not a valid JSON object gives an empty object and no error, so a typing mistake in
// an expected literal shows up only as a failed comparison.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

}

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot of the same name. Engines are made anew in each test, while
// the members below live through the whole run.
class TestCommunicationPort : public QObject
{
    Q_OBJECT

private:
    const ScriptTimeLimit m_scriptTime;
    FakeProject m_project{100, 100};
    // Takes the address of m_project, so it has to stay declared after it: members are built in
    // this order and destroyed in the reverse one.
    FakeOwner m_owner{&m_project};
    // Both directories are deleted with their contents when the test object is destroyed.
    QTemporaryDir m_scripts;
    QTemporaryDir m_tmp;

    // Makes an engine whose project is in Printer mode, where refreshContent() prints received
    // data and not the editor's sample. The status is set to Ok first, so a status checked later
    // comes from the test itself. The mode stays changed until init() runs again. Returning a
    // pointer lets a test decide when the engine is destroyed.
    std::unique_ptr<CommunicationPort> printerEngine()
    {
        m_project.setMode(ProjectMode::Printer);
        m_owner.setStatus(Status::Ok);
        return std::make_unique<CommunicationPort>(&m_owner);
    }

private slots:
    // Prepares what the script tests need. A failed check here makes Qt Test skip all the test
    // functions, as they would run without their directories.
    void initTestCase()
    {
        QVERIFY(m_scripts.isValid());
        QVERIFY(m_tmp.isValid());
        QFile script(m_scripts.filePath(QStringLiteral("upper.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script reads the received text from its first argument and writes the upper-case
        // result to the file named by its second, so "abc" leaves "ABC" in that file.
        script.write("<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        script.close();
        // Set through a temporary object, so the path has to be kept somewhere that outlives it
        // for later engines to find upper.php.
        ProjectManager().setScriptsFilesDirectoryPath(m_scripts.path());
        // Gives an empty path when PHP is not installed. The test that needs a working interpreter
        // looks for it again and skips itself.
        m_project.setPhpInterpreterPath(QStandardPaths::findExecutable(QStringLiteral("php")));
        // QTemporaryDir::path() has no slash at its end, so one is added.
        m_project.setTmpPath(m_tmp.path() + QLatin1Char('/'));
    }

    // Qt Test calls this before each test function and each data row. It undoes the Printer mode
    // left by printerEngine() and any error status left on the shared owner. Other project
    // settings, such as the interpreter path, are not restored here.
    void init()
    {
        m_project.setMode(ProjectMode::Editor);
        m_owner.setStatus(Status::Ok);
    }

    // Covers the small classes that pair an enumerator with its JSON text. The texts are
    // case-sensitive and may differ from the enumerator's name: Rs232 is written "RS232" and
    // TcpSocket is written "TCPSocket".
    void valueClasses()
    {
        QCOMPARE(CommunicationPort::CommunicationType(Type::Rs232).toString(), QStringLiteral("RS232"));
        QCOMPARE(CommunicationPort::CommunicationType(QStringLiteral("TCPSocket")).get(), Type::TcpSocket);
        QCOMPARE(CommunicationPort::CommunicationType(QStringLiteral("RS232")).get(), Type::Rs232);
        // A number that is no enumerator gives the default, TcpSocket.
        QCOMPARE(CommunicationPort::CommunicationType(static_cast<Type>(7)).get(), Type::TcpSocket);
        QVERIFY(!CommunicationPort::CommunicationType::isStringValid(QStringLiteral("Rs232")));
        QVERIFY(!CommunicationPort::CommunicationType::isStringValid(QStringLiteral("TcpSocket")));

        // Starts from Hex so that a rejected value can be seen to leave the old one in place:
        // neither the lower-case "hex" nor -1 changes it.
        CommunicationPort::DataFormat format(Format::Hex);
        format.set(QStringLiteral("hex"));
        QCOMPARE(format.get(), Format::Hex);
        format.set(static_cast<Format>(-1));
        QCOMPARE(format.toString(), QStringLiteral("Hex"));

        // SkipPrintout is the odd one out here, as the text that stands for it is "Nothing", while
        // PrintLastMessage is written under its own name.
        QCOMPARE(CommunicationPort::NoDataAction(QStringLiteral("Nothing")).get(), Action::SkipPrintout);
        QCOMPARE(CommunicationPort::NoDataAction(Action::PrintLastMessage).toString(),
                 QStringLiteral("PrintLastMessage"));

        QCOMPARE(CommunicationPort::EventOfDataReceivingEnd().get(), Event::WaitForPacket);
        QCOMPARE(CommunicationPort::EventOfDataReceivingEnd(QStringLiteral("WaitForEndHEX")).get(),
                 Event::WaitForEndHEX);
        QVERIFY(!CommunicationPort::EventOfDataReceivingEnd::isStringValid(QStringLiteral("WaitForEndHex")));

        CommunicationPort::CommunicationPortCallback::CallbackMode mode;
        QCOMPARE(mode.toString(), QStringLiteral("Off"));
        mode.set(QStringLiteral("Received"));
        QCOMPARE(mode.get(), Mode::Received);
        mode.set(static_cast<Mode>(3));
        QCOMPARE(mode.get(), Mode::Received);
    }

    // Pins the defaults of a new engine. Whole objects are compared, so an unexpected extra key
    // fails too: BufferSize is missing while buffering is off, callbacks that are Off are left
    // out, and WaitForPacket is written without a Value.
    void newEngineJson()
    {
        CommunicationPort engine(&m_owner);
        QCOMPARE(engine.variableType(), ObjectInterface::PrintoutsObjectVariableType::CommunicationPort);
        const QJsonObject expected = parse(R"({"Type": "TCPSocket", "IsDataBufferingOn": false,
            "NoDataAction": "PrintBlankField", "MaxPrintoutsWithoutDataRefresh": 1, "DataFormat": "Text",
            "ReadyToPrintAfter": {"Event": "WaitForPacket"}, "Port": 5000, "Script": ""})");
        QCOMPARE(engine.toJson(), expected);

        CommunicationPort copy(&m_owner);
        QVERIFY(copy.setProperties(engine.toJson()));
        QCOMPARE(copy.toJson(), expected);
    }

    // Sets fields to values other than their defaults, so that a field lost in saving or loading
    // cannot be hidden by a default that happens to match.
    void jsonRoundTrip()
    {
        CommunicationPort engine(&m_owner);
        engine.setCommunicationType(Type::Rs232);
        engine.setDataFormat(Format::Hex);
        engine.setNoDataAction(Action::PrintLastMessage);
        engine.setIsDataBufferingOn(true);
        engine.setBufferSize(7);
        engine.setSampleContent(QStringLiteral("sample"));
        engine.setPrefix(QStringLiteral("<"));
        engine.setSuffix(QStringLiteral(">"));
        engine.setPort(5003);
        engine.setEventOfDataReceivingEnd(Event::WaitForEndString);
        engine.setDataReceiveEndAfterString(QStringLiteral("\r\n"));
        engine.setCallbackMode(Id::OnDataReadyToPrint, Mode::Text);
        engine.setCallbackData(Id::OnDataReadyToPrint, QStringLiteral("ready"));
        engine.setCallbackMode(Id::OnPrintStart, Mode::Hex);
        engine.setCallbackData(Id::OnPrintStart, QStringLiteral("4142"));
        engine.setCallbackMode(Id::OnDataReceive, Mode::Received);
        const QJsonObject json = engine.toJson();
        // This key begins with a small letter, unlike those of the other callbacks. Saved projects
        // depend on the exact spelling, so it must not be tidied up.
        QCOMPARE(json.value(QLatin1String("onDataReadyToPrint")).toObject(),
                 parse(R"({"Mode": "Text", "Content": "ready"})"));
        // A callback in Received mode is saved without Content here, since no text was given to
        // it.
        QCOMPARE(json.value(QLatin1String("OnDataReceive")).toObject(), parse(R"({"Mode": "Received"})"));
        QVERIFY(!json.contains(QLatin1String("OnPrintStop")));
        QCOMPARE(json.value(QLatin1String("ReadyToPrintAfter")).toObject(),
                 parse(R"({"Event": "WaitForEndString", "Value": "\r\n"})"));

        CommunicationPort copy(&m_owner);
        QVERIFY(copy.setProperties(json));
        QCOMPARE(copy.toJson(), json);
        QCOMPARE(copy.dataReceiveEndAfterString(), QStringLiteral("\r\n"));
        QCOMPARE(copy.callbackData(Id::OnPrintStart), QStringLiteral("4142"));
    }

    // Each row is a set of changes laid over the JSON of a new engine, with the result
    // setProperties() must return for it. Wrong types and unknown names give false, while some
    // incomplete or foreign parts are passed over and still give true.
    void setPropertiesChecks_data()
    {
        QTest::addColumn<QByteArray>("changes");
        QTest::addColumn<bool>("result");

        QTest::newRow("nothing changed") << QByteArray("{}") << true;
        QTest::newRow("buffering not boolean") << QByteArray(R"({"IsDataBufferingOn": 1})") << false;
        QTest::newRow("prefix not string") << QByteArray(R"({"Prefix": 3})") << false;
        // The null is an instruction to the test, which removes the key, and never reaches the
        // engine.
        QTest::newRow("script missing") << QByteArray(R"({"Script": null})") << false;
        // Buffering is off in the JSON these changes are laid over, so the size is checked even
        // when it is not in use.
        QTest::newRow("buffer size fraction") << QByteArray(R"({"BufferSize": 2.5})") << false;
        QTest::newRow("port string") << QByteArray(R"({"Port": "5000"})") << false;
        QTest::newRow("type enumerator name") << QByteArray(R"({"Type": "TcpSocket"})") << false;
        QTest::newRow("action unknown") << QByteArray(R"({"NoDataAction": "Wait"})") << false;
        QTest::newRow("format lower case") << QByteArray(R"({"DataFormat": "hex"})") << false;
        QTest::newRow("callback mode unknown") << QByteArray(R"({"OnPrintStop": {"Mode": "Loud"}})") << false;
        // A callback that is no object counts as not given, whereas the row with an unknown mode
        // inside an object is an error.
        QTest::newRow("callback not object") << QByteArray(R"({"OnPrintStop": "Text"})") << true;
        QTest::newRow("received without content") << QByteArray(R"({"OnPrintStop": {"Mode": "Received"}})")
                                                   << true;
        QTest::newRow("length not integer")
            << QByteArray(R"({"ReadyToPrintAfter": {"Event": "WaitForDataLength", "Value": "4"}})") << false;
        QTest::newRow("end hex without value")
            << QByteArray(R"({"ReadyToPrintAfter": {"Event": "WaitForEndHEX"}})") << false;
        // Without an Event the stray Value is not complained about.
        QTest::newRow("ready without event") << QByteArray(R"({"ReadyToPrintAfter": {"Value": 3}})") << true;
        QTest::newRow("separator ignored") << QByteArray(R"({"Separator": 12})") << true;
    }

    // A change replaces the whole value of its key and is not merged into it, so a row that
    // changes ReadyToPrintAfter has to spell out the nested object completely.
    void setPropertiesChecks()
    {
        QFETCH(QByteArray, changes);
        QFETCH(bool, result);
        QJsonObject json = CommunicationPort(&m_owner).toJson();
        const QJsonObject extra = QJsonDocument::fromJson(changes).object();
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            if (it.value().isNull())
                json.remove(it.key());
            else
                json.insert(it.key(), it.value());
        }
        CommunicationPort engine(&m_owner);
        QCOMPARE(engine.setProperties(json), result);
    }

    // A false result does not mean that nothing was loaded. The good fields are applied, the
    // faulty ones fall back to a usable value, and the engine can be saved again.
    void setPropertiesAppliesDespiteFailures()
    {
        CommunicationPort engine(&m_owner);
        // Holds both spellings of the callback key to show which one counts. The later checks find
        // mode Text with an empty text, so the small-letter key was read and "upper" was not
        // taken.
        QJsonObject json = parse(R"({"Type": "RS232", "IsDataBufferingOn": true, "BufferSize": 0,
            "NoDataAction": "PrintLastMessage", "MaxPrintoutsWithoutDataRefresh": 0, "DataFormat": "Hex",
            "Port": 1, "Script": "", "Prefix": "p",
            "OnDataReadyToPrint": {"Mode": "Text", "Content": "upper"},
            "onDataReadyToPrint": {"Mode": "Text"},
            "ReadyToPrintAfter": {"Event": "WaitForNothing", "Value": 3}})");
        QVERIFY(!engine.setProperties(json));
        QCOMPARE(engine.communicationType(), Type::Rs232);
        QVERIFY(engine.isDataBufferingOn());
        // The stored 0 is refused and the default of 20 stays.
        QCOMPARE(engine.bufferSize(), 20);
        QCOMPARE(engine.noDataAction(), Action::PrintLastMessage);
        QCOMPARE(engine.dataFormat(), Format::Hex);
        QCOMPARE(engine.port(), 1);
        QCOMPARE(engine.prefix(), QStringLiteral("p"));
        QCOMPARE(engine.callbackMode(Id::OnDataReadyToPrint), Mode::Text);
        QCOMPARE(engine.callbackData(Id::OnDataReadyToPrint), QString());
        // "WaitForNothing" is no known event, so the engine waits for packets.
        QCOMPARE(engine.eventOfDataReceivingEnd(), Event::WaitForPacket);

        const QJsonObject written = engine.toJson();
        // The -1 is returned only when the key is missing or is no integer, which keeps a lost key
        // apart from a stored 0.
        QCOMPARE(written.value(QLatin1String("MaxPrintoutsWithoutDataRefresh")).toInt(-1), 0);
        // What was kept of the faulty JSON saves as a JSON that loads without a complaint.
        CommunicationPort copy(&m_owner);
        QVERIFY(copy.setProperties(written));
        QCOMPARE(copy.toJson(), written);
    }

    // Every value that loads also saves, and what is saved loads again without a complaint.
    void maxPrintoutsSurvivesSaveAndLoad_data()
    {
        // The number is kept in 16 bits, so kept is stored modulo 65536: 65536 gives 0, and -1
        // gives 65535.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");

        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1, a new engine's") << 1 << 1;
        QTest::newRow("65535") << 65535 << 65535;
        QTest::newRow("65536 wraps to 0") << 65536 << 0;
        QTest::newRow("-1 wraps to 65535") << -1 << 65535;
    }

    // Loads a number, saves it, then loads the saved JSON into a second engine, which must write
    // exactly the same again.
    void maxPrintoutsSurvivesSaveAndLoad()
    {
        QFETCH(int, stored);
        QFETCH(int, kept);

        QJsonObject json = CommunicationPort(&m_owner).toJson();
        json.insert(QLatin1String("MaxPrintoutsWithoutDataRefresh"), stored);
        CommunicationPort engine(&m_owner);
        QVERIFY(engine.setProperties(json));
        const QJsonObject written = engine.toJson();
        QCOMPARE(written.value(QLatin1String("MaxPrintoutsWithoutDataRefresh")).toInt(-1), kept);

        // Clears the status so that the last check concerns the second load alone.
        m_owner.setStatus(Status::Ok);
        CommunicationPort reloaded(&m_owner);
        QVERIFY(reloaded.setProperties(written));
        QCOMPARE(reloaded.toJson(), written);
        QCOMPARE(m_owner.status(), Status::Ok);
    }

    // 65537 - 65536 = 1. The overflow is not treated as a faulty JSON, so setProperties() still
    // returns true.
    void maxPrintoutsKeptIn16Bits()
    {
        CommunicationPort engine(&m_owner);
        QJsonObject json = engine.toJson();
        json.insert(QLatin1String("MaxPrintoutsWithoutDataRefresh"), 65537);
        QVERIFY(engine.setProperties(json));
        QCOMPARE(engine.toJson().value(QLatin1String("MaxPrintoutsWithoutDataRefresh")).toInt(), 1);
    }

    // Setters take bad values without any error, so what matters is the value left behind.
    void setters()
    {
        CommunicationPort engine(&m_owner);
        // Zero and negative sizes are ignored, which leaves the default of 20.
        engine.setBufferSize(0);
        engine.setBufferSize(-3);
        QCOMPARE(engine.bufferSize(), 20);
        engine.setEventOfDataReceivingEnd(Event::WaitForEndHEX);
        // An unknown event goes back to WaitForPacket and does not keep WaitForEndHEX. The test
        // moves away from the default first, as the difference could not be seen otherwise.
        engine.setEventOfDataReceivingEnd(static_cast<Event>(9));
        QCOMPARE(engine.eventOfDataReceivingEnd(), Event::WaitForPacket);
        engine.setCommunicationType(static_cast<Type>(2));
        QCOMPARE(engine.communicationType(), Type::TcpSocket);
        engine.setNoDataAction(static_cast<Action>(-1));
        QCOMPARE(engine.noDataAction(), Action::PrintBlankField);

        // The mode is still Off, so the text is dropped. Setting it again after the mode is what
        // makes it stay.
        engine.setCallbackData(Id::OnPrintStop, QStringLiteral("bye"));
        QCOMPARE(engine.callbackData(Id::OnPrintStop), QString());
        engine.setCallbackMode(Id::OnPrintStop, Mode::Text);
        engine.setCallbackData(Id::OnPrintStop, QStringLiteral("bye"));
        QCOMPARE(engine.callbackData(Id::OnPrintStop), QStringLiteral("bye"));
        // Unlike an unknown event, an unknown callback mode is ignored and the old mode is kept.
        engine.setCallbackMode(Id::OnPrintStop, static_cast<Mode>(5));
        QCOMPARE(engine.callbackMode(Id::OnPrintStop), Mode::Text);

        // The eight callbacks are numbered from 0 to 7, so 8 is the first number outside. Writing
        // to it must do nothing, and reading gives Off and an empty text.
        const Id outside = static_cast<Id>(8);
        engine.setCallbackMode(outside, Mode::Text);
        engine.setCallbackData(outside, QStringLiteral("x"));
        QCOMPARE(engine.callbackMode(outside), Mode::Off);
        QCOMPARE(engine.callbackData(outside), QString());
    }

    // The validators depend on the state of the engine, so an editor field has to ask for its
    // validator again after the event or the callback mode changes.
    void validators()
    {
        CommunicationPort engine(&m_owner);
        // 101 letters are one too many for a text but fit within the 300 allowed for hexadecimal.
        // The letter is "a" because it is also a hexadecimal digit, so only the length decides.
        QString text(101, QLatin1Char('a'));
        int position = 0;
        engine.setEventOfDataReceivingEnd(Event::WaitForEndHEX);
        QCOMPARE(engine.dataReceiveEndAfterStringValidator()->validate(text, position), QValidator::Acceptable);
        engine.setEventOfDataReceivingEnd(Event::WaitForEndString);
        QVERIFY(engine.dataReceiveEndAfterStringValidator()->validate(text, position) != QValidator::Acceptable);

        engine.setCallbackMode(Id::OnPrintStart, Mode::Text);
        QCOMPARE(engine.callbackDataValidator(Id::OnPrintStart)->regularExpression().pattern(), shortDataRegex);
        engine.setCallbackMode(Id::OnPrintStart, Mode::Hex);
        QCOMPARE(engine.callbackDataValidator(Id::OnPrintStart)->regularExpression().pattern(), hexDataRegex);
        engine.setCallbackMode(Id::OnPrintStart, Mode::Received);
        QCOMPARE(engine.callbackDataValidator(Id::OnPrintStart)->regularExpression().pattern(), longDataRegex);

        // The validators describe what an editor should accept, and the setters do not enforce
        // these limits: setProperties() takes port 1, and setBufferSize() takes sizes above 50.
        QCOMPARE(engine.portValidator()->bottom(), 5000);
        QCOMPARE(engine.portValidator()->top(), 5009);
        QCOMPARE(engine.bufferSizeValidator()->top(), 50);
        QCOMPARE(engine.dataReceiveEndAfterLengthValidator()->top(), 5000);
        QCOMPARE(engine.dataReceiveEndAfterLengthValidator()->bottom(), 1);
    }

    // Most rows break one rule and leave the other values valid, so the expected list names the
    // field at fault.
    void validate_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("endString");
        QTest::addColumn<QString>("script");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("callbackText");
        QTest::addColumn<Parameters>("expected");

        const QString lf = QStringLiteral("\n");
        // Uses the highest valid port and buffer size. The length of 0 is no fault, because the
        // length is checked only for WaitForDataLength.
        QTest::newRow("all valid") << 5009 << 50 << Event::WaitForPacket << 0 << lf << "upper.php" << Mode::Off << ""
                                   << Parameters{};
        QTest::newRow("port 1") << 1 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Off << ""
                                << Parameters{Parameter::PortNumber};
        // The size is reported although buffering is never switched on in this test.
        QTest::newRow("buffer 60 while off") << 5000 << 60 << Event::WaitForPacket << 20 << lf << "" << Mode::Off
                                             << "" << Parameters{Parameter::BufferSize};
        // Only upper.php exists in the scripts directory, so a name that leads to no file is
        // reported.
        QTest::newRow("missing script") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "none.php" << Mode::Off
                                        << "" << Parameters{Parameter::CommunicationPortScript};
        QTest::newRow("length 0") << 5000 << 20 << Event::WaitForDataLength << 0 << lf << "" << Mode::Off << ""
                                  << Parameters{Parameter::DataReceiveEndAfterLength};
        QTest::newRow("length 5001") << 5000 << 20 << Event::WaitForDataLength << 5001 << lf << "" << Mode::Off << ""
                                     << Parameters{Parameter::DataReceiveEndAfterLength};
        QTest::newRow("empty end string") << 5000 << 20 << Event::WaitForEndString << 20 << "" << "" << Mode::Off
                                          << "" << Parameters{Parameter::DataReceiveEndAfterString};
        // The same string is reported under a different parameter when the event is WaitForEndHEX,
        // and its limit is 300 characters, not the 100 of a plain text.
        QTest::newRow("end hex 301") << 5000 << 20 << Event::WaitForEndHEX << 20 << QString(301, QLatin1Char('0'))
                                     << "" << Mode::Off << "" << Parameters{Parameter::DataReceiveEndAfterHex};
        QTest::newRow("empty text callback") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Text
                                             << "" << Parameters{Parameter::CallbackDataOnPrintoutFinish};
        QTest::newRow("hex 300 passes") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Hex
                                        << QString(300, QLatin1Char('A')) << Parameters{};
        // Blanks between or around the digits are allowed, but other separators are not, as the
        // row with a dash shows.
        QTest::newRow("hex with blanks passes") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Hex
                                                << " 48 69\n" << Parameters{};
        QTest::newRow("hex 301 fails") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Hex
                                       << QString(301, QLatin1Char('A'))
                                       << Parameters{Parameter::CallbackDataOnPrintoutFinish};
        QTest::newRow("hex holding text fails") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Hex
                                                << "Hi" << Parameters{Parameter::CallbackDataOnPrintoutFinish};
        QTest::newRow("hex with a dash fails") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Hex
                                               << "0d-0a" << Parameters{Parameter::CallbackDataOnPrintoutFinish};
        QTest::newRow("text 101 fails") << 5000 << 20 << Event::WaitForPacket << 20 << lf << "" << Mode::Text
                                        << QString(101, QLatin1Char('A'))
                                        << Parameters{Parameter::CallbackDataOnPrintoutFinish};
        QTest::newRow("received not checked") << 5000 << 20 << Event::WaitForPacket << 20 << lf << ""
                                              << Mode::Received << "" << Parameters{};
        // Lists compare in order, so this pins the order in which faults are reported. BufferSize
        // is absent although 0 is given, because setBufferSize(0) is ignored and the valid 20
        // remains.
        QTest::newRow("order") << 4999 << 0 << Event::WaitForDataLength << 0 << lf << "none.php" << Mode::Text << ""
                               << Parameters{Parameter::PortNumber, Parameter::CommunicationPortScript,
                                             Parameter::DataReceiveEndAfterLength,
                                             Parameter::CallbackDataOnPrintoutFinish};
    }

    void validate()
    {
        QFETCH(int, port);
        QFETCH(int, bufferSize);
        QFETCH(Event, event);
        QFETCH(int, length);
        QFETCH(QString, endString);
        QFETCH(QString, script);
        QFETCH(Mode, mode);
        QFETCH(QString, callbackText);
        QFETCH(Parameters, expected);

        CommunicationPort engine(&m_owner);
        engine.setPort(port);
        engine.setBufferSize(bufferSize);
        engine.setEventOfDataReceivingEnd(event);
        engine.setDataReceiveEndAfterLength(length);
        engine.setDataReceiveEndAfterString(endString);
        engine.setScript(script);
        // Has to come before the text, which would be dropped while the mode is Off.
        engine.setCallbackMode(Id::OnPrintoutFinish, mode);
        engine.setCallbackData(Id::OnPrintoutFinish, callbackText);
        QCOMPARE(engine.validate(), expected);
    }

    // In Editor mode the prefix and suffix are set apart by a blank, so "abc" and "kg" give "abc
    // kg". Without a sample "Text 1" stands in, which this test does not set and so comes from
    // outside the engine's own settings.
    void editorContent_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("content");

        QTest::newRow("sample") << "abc" << "" << "" << "abc";
        QTest::newRow("name with prefix and suffix") << "" << "P" << "S" << "P Text 1 S";
        QTest::newRow("sample with suffix") << "abc" << "" << "kg" << "abc kg";
    }

    void editorContent()
    {
        QFETCH(QString, sample);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, content);

        CommunicationPort engine(&m_owner);
        engine.setSampleContent(sample);
        engine.setPrefix(prefix);
        engine.setSuffix(suffix);
        // Must not appear in the result: received data is left out of the content while the
        // project is being edited.
        engine.addToBuffer(QStringLiteral("received"));
        QCOMPARE(engine.refreshContent(), content);
    }

    // Gives the content and the owner's status once the only datum has been printed.
    // PrintLastMessage repeats the full "P42S", whereas the other two actions give an empty
    // content without prefix or suffix. Only SkipPrintout reports missing data through the status.
    void printerContentWithoutData_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("content");
        QTest::addColumn<Status>("status");

        QTest::newRow("blank field") << Action::PrintBlankField << "" << Status::Ok;
        QTest::newRow("last message") << Action::PrintLastMessage << "P42S" << Status::Ok;
        QTest::newRow("skip printout") << Action::SkipPrintout << "" << Status::CommunicationPortDataNotReceived;
    }

    void printerContentWithoutData()
    {
        QFETCH(Action, action);
        QFETCH(QString, content);
        QFETCH(Status, status);

        auto engine = printerEngine();
        engine->setNoDataAction(action);
        engine->setPrefix(QStringLiteral("P"));
        engine->setSuffix(QStringLiteral("S"));
        engine->addToBuffer(QStringLiteral("42"));
        QCOMPARE(engine->refreshContent(), QStringLiteral("P42S"));
        // Refreshing does not use up the datum, so asking twice for the same printout gives the
        // same text. Only onNextPrintout() drops it.
        QCOMPARE(engine->refreshContent(), QStringLiteral("P42S"));
        engine->onNextPrintout();
        QCOMPARE(engine->refreshContent(), content);
        // Asked twice again, as the outcome of an action has to be stable as well.
        QCOMPARE(engine->refreshContent(), content);
        QCOMPARE(m_owner.status(), status);
    }

    // Buffering is off, so the empty datum displaces "a". An empty datum counts as no data, and
    // PrintLastMessage therefore falls back to the remembered "a". After reset() that memory is
    // gone too.
    void printerContentEmptyDatumCountsAsNone()
    {
        auto engine = printerEngine();
        engine->setNoDataAction(Action::PrintLastMessage);
        engine->addToBuffer(QStringLiteral("a"));
        QCOMPARE(engine->refreshContent(), QStringLiteral("a"));
        engine->addToBuffer(QString());
        QCOMPARE(engine->getFromBuffer(), QString());
        QCOMPARE(engine->refreshContent(), QStringLiteral("a"));
        engine->reset();
        QCOMPARE(engine->refreshContent(), QString());
    }

    void endEventsThroughEngine_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("buffer");

        // The second piece makes "ABCDEFGHIJ", which completes both ABCD and EFGH, and only the
        // later one reaches the buffer. IJ stays pending and becomes IJKL with the last piece.
        QTest::newRow("length 4") << Event::WaitForDataLength << QStringList{"AB", "CDEFGHIJ", "KL"}
                                  << QStringList{"EFGH", "IJKL"};
        // The end string may be split between pieces: "123\r" is still incomplete, and the next
        // "\n" completes it. The 4 after it stays pending until "5\r\n" arrives, and the end
        // string itself is removed.
        QTest::newRow("end string CRLF") << Event::WaitForEndString << QStringList{"12", "3\r", "\n4", "5\r\n"}
                                         << QStringList{"123", "45"};
        // The end is handed over as the characters themselves, CR and LF, and not as digits. The
        // "y" has no end after it, so it never reaches the buffer.
        QTest::newRow("end hex") << Event::WaitForEndHEX << QStringList{"x\r", "\ny"} << QStringList{"x"};
        // Each piece is a datum of its own here, so the end string has no effect and stays in the
        // text.
        QTest::newRow("packet") << Event::WaitForPacket << QStringList{"a\r\n", "b"} << QStringList{"a\r\n", "b"};
    }

    void endEventsThroughEngine()
    {
        QFETCH(Event, event);
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, buffer);

        CommunicationPort engine(&m_owner);
        engine.setIsDataBufferingOn(true);
        engine.setEventOfDataReceivingEnd(event);
        // Both ends are set in each row, and the event alone decides which of them is used.
        engine.setDataReceiveEndAfterLength(4);
        engine.setDataReceiveEndAfterString(QStringLiteral("\r\n"));
        for (const QString& piece : pieces)
            engine.addToBuffer(piece);
        QStringList pulled;
        // An empty string means that the buffer is empty, so this loop would also stop at an empty
        // datum. The rows contain none.
        for (QString datum = engine.pullFromBuffer(); !datum.isEmpty(); datum = engine.pullFromBuffer())
            pulled.append(datum);
        QCOMPARE(pulled, buffer);
    }

    // With buffering off there is room for one datum and a new one replaces it. With buffering on
    // the data wait in the order they arrived, and a full buffer refuses the newest one.
    void buffering()
    {
        Recorder recorder;
        CommunicationPort engine(&m_owner);
        engine.linkServerSendFunction(recorder.function());
        engine.setCallbackMode(Id::OnDataReadyToPrint, Mode::Text);
        engine.setCallbackData(Id::OnDataReadyToPrint, QStringLiteral("ready"));
        engine.setCallbackMode(Id::OnBufferOverflow, Mode::Received);

        engine.addToBuffer(QStringLiteral("1"));
        engine.addToBuffer(QStringLiteral("2"));
        // getFromBuffer() only looks at the front, while pullFromBuffer() also removes it.
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("2"));
        QCOMPARE(engine.pullFromBuffer(), QStringLiteral("2"));
        QCOMPARE(engine.pullFromBuffer(), QString());

        engine.setIsDataBufferingOn(true);
        engine.setBufferSize(2);
        recorder.clear();
        for (const char* datum : {"a", "b", "c"})
            engine.addToBuffer(QString::fromLatin1(datum));
        // "a" and "b" fill the two places and each reports "ready". "c" finds no room, so it
        // causes the overflow callback, which sends back the refused text, and no "ready".
        QCOMPARE(recorder.sent(), (QStringList{"ready", "ready", "c"}));
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("a"));
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("a"));
        QCOMPARE(engine.pullFromBuffer(), QStringLiteral("a"));
        QCOMPARE(engine.pullFromBuffer(), QStringLiteral("b"));
        QCOMPARE(engine.getFromBuffer(), QString());
    }

    // Digits are read in pairs as bytes, and the bytes as UTF-8. An empty list means that nothing
    // was sent, which differs from a list holding one empty text.
    void hexCallback_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("Hello") << "48656C6C6F" << QStringList{"Hello"};
        // An odd count is filled with a zero in front: "414" is read as "0414", giving the bytes
        // 04 and 14.
        QTest::newRow("odd count") << "414" << QStringList{QStringLiteral("\x04\x14")};
        QTest::newRow("two-byte character") << "C3A9" << QStringList{QString(QChar(0xE9))};
        // FF cannot occur in UTF-8, so the replacement character U+FFFD is sent in its place.
        QTest::newRow("invalid UTF-8") << "FF" << QStringList{QString(QChar(0xFFFD))};
        QTest::newRow("spaces at both ends") << " 4142 " << QStringList{"AB"};
        QTest::newRow("empty") << "" << QStringList{""};
        // Blanks only separate the digits: they are never sent and never shift the pairs.
        QTest::newRow("pairs with blanks") << "48 69" << QStringList{"Hi"};
        // Without its blanks this is "4869", the bytes 48 and 69.
        QTest::newRow("blanks inside a pair") << "4 8\t6\n9" << QStringList{"Hi"};
        QTest::newRow("odd count with blanks") << "4 14" << QStringList{QStringLiteral("\x04\x14")};
        QTest::newRow("blanks only") << "   " << QStringList{""};
        // Text that is no hexadecimal stands for no bytes, so nothing goes out.
        QTest::newRow("text typed in Text mode") << "Hi" << QStringList{};
        // One bad digit makes the whole text invalid, so no valid part of it is sent either.
        QTest::newRow("partly valid pair") << "4G" << QStringList{};
        QTest::newRow("digits and a dash") << "0d-0a" << QStringList{};
        // QChar::isDigit() accepts these characters, so only the plain ASCII digits and letters
        // may count as hexadecimal.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF14\uFF11") << QStringList{};
    }

    void hexCallback()
    {
        QFETCH(QString, digits);
        QFETCH(QStringList, sent);

        Recorder recorder;
        CommunicationPort engine(&m_owner);
        engine.setCallbackMode(Id::OnPrintStart, Mode::Hex);
        engine.setCallbackData(Id::OnPrintStart, digits);
        engine.linkServerSendFunction(recorder.function());
        engine.onPrintStart();
        QCOMPARE(recorder.sent(), sent);
        // Sending must not tidy the stored text: the user gets back exactly what was typed, blanks
        // included.
        QCOMPARE(engine.callbackData(Id::OnPrintStart), digits);
    }

    // Follows one print run from start to close. The recorder and the list live outside the inner
    // block because the engine sends "close" when it is destroyed at the end of that block.
    void printHooks()
    {
        Recorder recorder;
        QStringList frontAtTrigger;
        {
            auto engine = printerEngine();
            const std::pair<Id, const char*> texts[] = {
                {Id::OnPrintStart, "start"},      {Id::OnPrintStop, "stop"},
                {Id::OnPrintoutFinish, "finish"}, {Id::OnProjectClose, "close"},
            };
            for (const auto& [id, text] : texts) {
                engine->setCallbackMode(id, Mode::Text);
                engine->setCallbackData(id, QString::fromLatin1(text));
            }
            // No text is set for the trigger, so it sends an empty string, and the send function
            // recognises it by that.
            engine->setCallbackMode(Id::OnPrintoutTrigger, Mode::Text);
            CommunicationPort* raw = engine.get();
            engine->linkServerSendFunction([&](QString text) {
                // The trigger comes before the printed datum is dropped, and outside the buffer lock.
                if (text.isEmpty())
                    frontAtTrigger.append(raw->getFromBuffer());
                recorder.function()(text);
            });
            engine->setIsDataBufferingOn(true);
            engine->addToBuffer(QStringLiteral("d1"));
            engine->addToBuffer(QStringLiteral("d2"));

            engine->onPrintStart();
            // onNextPrintout() sends the trigger while "d1" is still in front and then drops it,
            // which is why the next refresh gives "d2".
            QCOMPARE(engine->refreshContent(), QStringLiteral("d1"));
            engine->onNextPrintout();
            engine->onPrintoutFinish();
            QCOMPARE(engine->refreshContent(), QStringLiteral("d2"));
            engine->onPrintStop();
        }
        QCOMPARE(recorder.sent(), (QStringList{"start", "", "finish", "stop", "close"}));
        QCOMPARE(frontAtTrigger, QStringList{"d1"});
    }

    // Received mode sends back the last piece exactly as it arrived and not the datum put together
    // from several pieces.
    void receivedCallbacks()
    {
        Recorder recorder;
        CommunicationPort engine(&m_owner);
        for (Id id : {Id::OnPrintStart, Id::OnDataReceive, Id::OnDataReadyToPrint, Id::OnPrintoutTrigger,
                      Id::OnPrintoutFinish})
            engine.setCallbackMode(id, Mode::Received);
        // Received data do not overwrite the text of OnPrintStart, so "held" is still sent after
        // two pieces have arrived.
        engine.setCallbackData(Id::OnPrintStart, QStringLiteral("held"));
        engine.setEventOfDataReceivingEnd(Event::WaitForEndString);
        engine.linkServerSendFunction(recorder.function());

        // No end string is set in this test, and the engine's default of a line feed applies. "ab"
        // is therefore only received, and nothing is ready to print yet.
        engine.addToBuffer(QStringLiteral("ab"));
        QCOMPARE(recorder.sent(), QStringList{"ab"});
        engine.addToBuffer(QStringLiteral("c\n"));
        // The second piece completes the datum, so it is sent twice: once for OnDataReceive and
        // once for OnDataReadyToPrint. The buffer holds the joined "abc" without its end.
        QCOMPARE(recorder.sent(), (QStringList{"ab", "c\n", "c\n"}));
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("abc"));

        recorder.clear();
        engine.onPrintStart();
        engine.onNextPrintout();
        engine.onPrintoutFinish();
        QCOMPARE(recorder.sent(), (QStringList{"held", "c\n", "c\n"}));
    }

    // An engine keeps one send function, and linking another replaces it.
    void sendFunctionLinking()
    {
        Recorder first;
        Recorder second;
        CommunicationPort engine(&m_owner);
        engine.setCallbackMode(Id::OnPrintStop, Mode::Text);
        engine.setCallbackData(Id::OnPrintStop, QStringLiteral("stop"));
        // Nothing is linked yet. The text is lost and not kept for later, since the second
        // recorder gets a single "stop" below.
        engine.onPrintStop();
        engine.linkServerSendFunction(first.function());
        engine.linkServerSendFunction(second.function());
        engine.onPrintStop();
        engine.onPrintStart();
        QCOMPARE(first.sent(), QStringList{});
        QCOMPARE(second.sent(), QStringList{"stop"});

        // An empty function unlinks the engine, and callbacks then do nothing.
        engine.linkServerSendFunction({});
        engine.onPrintStop();
        QCOMPARE(second.sent(), QStringList{"stop"});

        // The send function is not part of the JSON, so an engine loaded from it stays silent
        // until it is linked itself.
        CommunicationPort copy(&m_owner);
        QVERIFY(copy.setProperties(engine.toJson()));
        copy.onPrintStop();
        QCOMPARE(second.sent(), QStringList{"stop"});
    }

    // The script changes what goes into the buffer, while OnDataReceive still reports the text as
    // it came in.
    void scriptRewritesBufferNotReceivedText()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("the PHP command-line interpreter is not installed");
        Recorder recorder;
        CommunicationPort engine(&m_owner);
        engine.setScript(QStringLiteral("upper.php"));
        QCOMPARE(engine.script(), QStringLiteral("upper.php"));
        engine.setCallbackMode(Id::OnDataReceive, Mode::Received);
        engine.linkServerSendFunction(recorder.function());
        // Begins like the interpreter's own -r option, which runs code from the command line. It
        // has to reach the script as plain text, and the upper-case "-R HELLO" shows that it did.
        engine.addToBuffer(QStringLiteral("-r hello"));
        QCOMPARE(recorder.sent(), QStringList{"-r hello"});
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("-R HELLO"));
        QCOMPARE(m_owner.status(), Status::Ok);
    }

    // When the script cannot run, the text goes into the buffer unchanged, so no data are lost,
    // and the owner's status tells of the error.
    void failingScriptPassesTextOn()
    {
        const QString interpreter = m_project.phpInterpreterPath();
        m_project.setPhpInterpreterPath(m_tmp.filePath(QStringLiteral("no-interpreter")));
        CommunicationPort engine(&m_owner);
        engine.setScript(QStringLiteral("upper.php"));
        engine.addToBuffer(QStringLiteral("abc"));
        // Restored before the comparisons, because a failed QCOMPARE leaves the function at once
        // and init() does not put the interpreter path back.
        m_project.setPhpInterpreterPath(interpreter);
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("abc"));
        QCOMPARE(m_owner.status(), Status::ScriptExecutionError);
    }

    // reset() empties the buffer and forgets the last message, but keeps a datum that is still
    // arriving: "par" from before it and "tial\n" from after it make "partial".
    void resetKeepsPendingText()
    {
        auto engine = printerEngine();
        engine->setNoDataAction(Action::PrintLastMessage);
        engine->setEventOfDataReceivingEnd(Event::WaitForEndString);
        engine->addToBuffer(QStringLiteral("x\n"));
        QCOMPARE(engine->refreshContent(), QStringLiteral("x"));
        engine->addToBuffer(QStringLiteral("par"));
        engine->reset();
        QCOMPARE(engine->getFromBuffer(), QString());
        QCOMPARE(engine->refreshContent(), QString());
        engine->addToBuffer(QStringLiteral("tial\n"));
        QCOMPARE(engine->getFromBuffer(), QStringLiteral("partial"));
    }

    // An engine without an owner must not crash. Its content takes the editor's form with an empty
    // name, so the prefix is followed by just the blank, and the received "d" stays in the buffer.
    void engineWithoutOwner()
    {
        CommunicationPort engine(nullptr);
        engine.setPrefix(QStringLiteral("p"));
        engine.addToBuffer(QStringLiteral("d"));
        QCOMPARE(engine.refreshContent(), QStringLiteral("p "));
        QCOMPARE(engine.getFromBuffer(), QStringLiteral("d"));
    }

    void factoryMakesEngine()
    {
        const auto engine
            = makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::CommunicationPort, &m_owner);
        // The cast gives null for any other engine type, and also when the factory returns
        // nothing.
        QVERIFY(dynamic_cast<CommunicationPort*>(engine.get()));
    }

    // One thread feeds while another pulls. The numbers must come out complete and in order, with
    // one ready callback for each.
    void concurrentFeedAndPull()
    {
        constexpr int count = 2000;
        Recorder recorder;
        CommunicationPort engine(&m_owner);
        engine.setIsDataBufferingOn(true);
        // Room for all the data at once, so none can be refused. A single lost datum would keep
        // the puller waiting forever, as it stops only after count data.
        engine.setBufferSize(count);
        engine.setCallbackMode(Id::OnDataReadyToPrint, Mode::Received);
        engine.linkServerSendFunction(recorder.function());

        std::thread feeder([&engine] {
            for (int i = 0; i < count; ++i)
                engine.addToBuffer(QString::number(i));
        });
        QStringList pulled;
        std::thread puller([&engine, &pulled] {
            while (pulled.size() < count) {
                const QString datum = engine.pullFromBuffer();
                // Empty means that nothing has arrived yet. It cannot be a datum here, because a
                // printed number is never empty.
                if (datum.isEmpty())
                    std::this_thread::yield();
                else
                    pulled.append(datum);
            }
        });
        feeder.join();
        // Only after this join may the list be read here, since the puller appends to it without a
        // lock.
        puller.join();

        QCOMPARE(pulled.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(pulled.at(i), QString::number(i));
        QCOMPARE(recorder.sent().size(), count);
        QCOMPARE(engine.getFromBuffer(), QString());
    }
};

// Supplies main(). The include after it brings in the code that moc generates for a Q_OBJECT class
// defined in a source file, without which the test would not link.
QTEST_MAIN(TestCommunicationPort)
#include "tst_communicationport.moc"
