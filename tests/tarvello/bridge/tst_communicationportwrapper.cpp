/*
 * Tests a wrapper that exposes the settings of a port engine as properties. Each test builds its
 * own Port, which owns the engine, the wrapper around it and a list of the texts the engine sends
 * out. Writes made through the wrapper's properties are compared with what the engine holds, while
 * changes made directly on the engine need reloadProperties() before the wrapper shows them.
 * Enabled states and input patterns are likewise read after a reload. Table-driven tests take
 * their rows from the slot of the same name ending in _data.
 */
#include "communicationportinterfacewrapper.h"

#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Mode = CommunicationPortInterface::CallbackModes;
using Callback = CommunicationPortInterface::CommunicationPortCallbacks;
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
using Parameter = ObjectInterface::ObjectParameters;
using Parameters = QList<Parameter>;

namespace {

// These are compared with regex().pattern() as plain strings, so they must match the wrapper's
// patterns character for character, not just accept the same texts.
const QString shortPattern = QStringLiteral(R"([\s\S]{1,100})");
const QString longPattern = QStringLiteral(R"([\s\S]{1,300})");
// Blanks count towards the 300 characters here, so a text of digit pairs separated by blanks
// reaches the limit with fewer digits than an unbroken one.
const QString hexPattern = QStringLiteral(R"([0-9A-Fa-f\s]{1,300})");

// Indexed by the callback's number, so the order has to follow the enum. The names only label test
// rows; a wrong order would mislabel failures without changing what is tested.
const char* const callbackNames[] = {"OnPrintStart",      "OnPrintStop",      "OnDataReceive",    "OnDataReadyToPrint",
                                     "OnPrintoutTrigger", "OnPrintoutFinish", "OnBufferOverflow", "OnProjectClose"};
// Indexed by mode + 1, because the modes are counted from -1: entry 0 labels mode -1 and entry 3
// labels mode 2.
const char* const modeNames[] = {"Off", "Text", "Hex", "Received"};

// A port engine of a text object, its wrapper, and every text the engine sends back to the client.
struct Port
{
    // Members are initialised in declaration order, so project and owner exist before the engine
    // receives &owner, and the engine exists before the cast and the wrapper use it.
    Port()
        : engine(makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::CommunicationPort, &owner))
        , port(dynamic_cast<CommunicationPortInterface*>(engine.get()))
        , wrapper(std::make_unique<CommunicationPortInterfaceWrapper>(engine.get()))
    {
        // The lambda keeps this, so a Port has to stay at the same address for as long as its
        // engine can send.
        port->linkServerSendFunction([this](QString text) { sent.append(text); });
    }

    // Relies on the wrapper listing its callbacks in enum order, which showsNewEngine checks. It
    // must not be called after fire(OnProjectClose), which leaves wrapper null.
    CallbackData& callback(Callback type) { return *wrapper->callbacks().at(int(type)); }

    // Brings about the event of the callback; the port client's end of the line records what was sent.
    QStringList fire(Callback type)
    {
        // Drops whatever was sent during set-up, so the returned list holds only the texts caused
        // by this event.
        sent.clear();
        switch (type) {
        case Callback::OnPrintStart: engine->onPrintStart(); break;
        case Callback::OnPrintStop: engine->onPrintStop(); break;
        case Callback::OnPrintoutTrigger: engine->onNextPrintout(); break;
        case Callback::OnPrintoutFinish: engine->onPrintoutFinish(); break;
        // One arriving text brings about both data events. A test that sets a mode for just one of
        // them still gets a single text back, as the other callback stays Off.
        case Callback::OnDataReceive:
        case Callback::OnDataReadyToPrint: port->addToBuffer(QStringLiteral("datum")); break;
        // The buffer is cut down to one entry: "first" fills it and "second" no longer fits, which
        // is the overflow. The settings are made on the engine directly, so the wrapper doesn't
        // show them until a reload.
        case Callback::OnBufferOverflow:
            port->setIsDataBufferingOn(true);
            port->setBufferSize(1);
            port->addToBuffer(QStringLiteral("first"));
            port->addToBuffer(QStringLiteral("second"));
            break;
        case Callback::OnProjectClose:
            // Closing the project is played by destroying the engine. The wrapper was built on a
            // raw pointer to that engine, so it goes first. Afterwards engine and wrapper are null
            // and port no longer points to a living object, so this has to be the last thing a
            // test does with the Port.
            wrapper.reset();
            engine.reset();
            break;
        }
        return sent;
    }

    // Declared ahead of engine, so that the project and the owner are destroyed only after the
    // engine that was given the owner's address.
    FakeProject project{100, 100};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine;
    // A second view of the object that engine owns, reached by a cast to its port interface; it is
    // never deleted through this pointer.
    CommunicationPortInterface* port;
    std::unique_ptr<CommunicationPortInterfaceWrapper> wrapper;
    QStringList sent;
};

// Looks the property up by name through the meta-object, so that a data row can choose it as text.
// An unknown name gives an invalid QVariant and therefore a null pointer, which is why callers
// check the result first.
template <typename Property>
Property* propertyOf(QObject* wrapper, const char* name)
{
    return wrapper->property(name).value<Property*>();
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot ending in _data beforehand to fill
// the table for its namesake. No state passes between tests, since the class has no members and
// each test creates a fresh Port.
class TestCommunicationPortWrapper : public QObject
{
    Q_OBJECT

private slots:
    void showsNewEngine();
    void intSettingsShowWhatEngineKept_data();
    void intSettingsShowWhatEngineKept();
    void textSettingsReachEngineAfterAnnouncement();
    void endEventEnablesEndFields_data();
    void endEventEnablesEndFields();
    void endTextHexView_data();
    void endTextHexView();
    void bufferingEnablesBufferSizeAndOverflowAtReload();
    void portNeedsTcpSocket();
    void callbackModeRules_data();
    void callbackModeRules();
    void callbackTextsGoOutAsTyped_data();
    void callbackTextsGoOutAsTyped();
    void switchingToHexKeepsTheBytes_data();
    void switchingToHexKeepsTheBytes();
    void offCallbackShowsNoText();
    void unboundCallbackDataIgnoresWrites();
    void globalLinkCannotBeWritten();
    void validationMarksScriptAndLink();
    void engineValidationMarksScript();
};

// Nothing is reloaded here, so these are the values the wrapper takes over while it is being
// constructed.
void TestCommunicationPortWrapper::showsNewEngine()
{
    Port p;
    auto* w = p.wrapper.get();
    QCOMPARE(w->variableType(), ObjectInterfaceWrapper::VariableType::CommunicationPort);
    QVERIFY(!w->isGlobal());

    QCOMPARE(w->bufferSize()->value(), 20);
    QCOMPARE(w->bufferSize()->min(), 1);
    QCOMPARE(w->bufferSize()->max(), 50);
    // Disabled because buffering is off in a new engine; the port number below is enabled because
    // the type starts as TcpSocket.
    QVERIFY(!w->bufferSize()->isEnabled());
    QCOMPARE(w->port()->value(), 5000);
    QCOMPARE(w->port()->min(), 5000);
    QCOMPARE(w->port()->max(), 5009);
    QVERIFY(w->port()->isEnabled());
    QCOMPARE(w->dataReceiveEndAfterLength()->value(), 20);
    QCOMPARE(w->dataReceiveEndAfterLength()->min(), 1);
    QCOMPARE(w->dataReceiveEndAfterLength()->max(), 5000);
    QVERIFY(!w->dataReceiveEndAfterLength()->isEnabled());
    // The character field and the hex field are two views of one end text: a line feed is the
    // single byte 0a.
    QCOMPARE(w->dataReceiveEndAfterString()->value(), QStringLiteral("\n"));
    QCOMPARE(w->dataReceiveEndAfterHex()->value(), QStringLiteral("0a"));
    QCOMPARE(w->communicationType()->value(), int(CommunicationPortInterfaceWrapper::CommunicationTypes::TcpSocket));
    QCOMPARE(w->dataFormat()->value(), int(CommunicationPortInterfaceWrapper::DataFormats::Text));
    QCOMPARE(w->eventOfDataReceivingEnd()->value(),
             int(CommunicationPortInterfaceWrapper::EventsOfDataReceivingEnd::WaitForPacket));
    QCOMPARE(w->noDataAction()->value(), int(CommunicationPortInterfaceWrapper::NoDataActions::PrintBlankField));
    // The lowest int means that the property sets no lower limit of its own.
    QCOMPARE(w->noDataAction()->min(), std::numeric_limits<int>::min());
    QVERIFY(!w->isDataBufferingOn()->value());
    QVERIFY(w->script()->value().isEmpty());
    // The script counts as invalid until applyValidation() has run once without naming it, even
    // though it is empty.
    QVERIFY(!w->script()->isValid());
    QVERIFY(w->callbackData()->value().isEmpty());
    QVERIFY(w->callbackData()->isEnabled());

    // Read through the meta-object, as QML reads it.
    const auto callbacks = w->property("callbacks").value<QList<CallbackData*>>();
    QCOMPARE(callbacks.size(), 8);
    // Indexed by callback number: the entries for 0, 1 and 7, which are OnPrintStart, OnPrintStop
    // and OnProjectClose, are false.
    const QList<bool> extended{false, false, true, true, true, true, true, false};
    for (int i = 0; i < callbacks.size(); ++i) {
        QCOMPARE(int(callbacks[i]->callbackType()), i);
        QCOMPARE(callbacks[i]->useExtendedModel(), extended[i]);
        QCOMPARE(callbacks[i]->mode()->value(), int(CommunicationPortInterfaceWrapper::CallbackModes::Off));
        // The mode stays enabled even where the callback as a whole is disabled, as for
        // OnBufferOverflow here; only the two text fields depend on the mode.
        QVERIFY(callbacks[i]->mode()->isEnabled());
        QVERIFY(!callbacks[i]->string()->isEnabled());
        QVERIFY(!callbacks[i]->hex()->isEnabled());
        // Buffering is off, so nothing can overflow.
        QCOMPARE(callbacks[i]->isEnabled(), Callback(i) != Callback::OnBufferOverflow);
    }
}

// Out-of-range values end in one of three ways. Some are refused and the old value returns: buffer
// size 0 is below the minimum of 1, so 20 stays. Some are stored as written: 4999 is below the
// port minimum of 5000 but remains, to be reported by validation. An unknown end event falls back
// to WaitForPacket.
void TestCommunicationPortWrapper::intSettingsShowWhatEngineKept_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("shown");

    QTest::newRow("buffer size 7") << QByteArray("bufferSize") << 7 << 7;
    QTest::newRow("buffer size 0 refused") << QByteArray("bufferSize") << 0 << 20;
    QTest::newRow("port 4999 kept for validation") << QByteArray("port") << 4999 << 4999;
    QTest::newRow("length 5001 kept for validation") << QByteArray("dataReceiveEndAfterLength") << 5001 << 5001;
    QTest::newRow("type Rs232") << QByteArray("communicationType") << 0 << 0;
    QTest::newRow("type 2 refused") << QByteArray("communicationType") << 2 << 1;
    QTest::newRow("format Hex") << QByteArray("dataFormat") << 1 << 1;
    QTest::newRow("format -1 refused") << QByteArray("dataFormat") << -1 << 0;
    QTest::newRow("no data PrintLastMessage") << QByteArray("noDataAction") << 2 << 2;
    QTest::newRow("no data 3 refused") << QByteArray("noDataAction") << 3 << 1;
    QTest::newRow("end WaitForEndHEX") << QByteArray("eventOfDataReceivingEnd") << 4 << 4;
    QTest::newRow("end 5 becomes WaitForPacket") << QByteArray("eventOfDataReceivingEnd") << 5 << 0;
}

void TestCommunicationPortWrapper::intSettingsShowWhatEngineKept()
{
    QFETCH(QByteArray, property);
    QFETCH(int, written);
    QFETCH(int, shown);

    Port p;
    // Starts away from the default WaitForPacket, so that the row writing 5 can tell a fall back
    // to 0 from a refused write, which would leave WaitForEndString in place.
    p.port->setEventOfDataReceivingEnd(Event::WaitForEndString);
    // The event was set behind the wrapper's back; without the reload, the value read into before
    // would still be the one from construction.
    p.wrapper->reloadProperties();
    auto* value = propertyOf<IntObjectProperty>(p.wrapper.get(), property.constData());
    QVERIFY(value);
    const int before = value->value();
    QSignalSpy about(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    QSignalSpy changed(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyChanged);

    value->setValue(written, true);

    QCOMPARE(value->value(), shown);
    // A write is announced before its outcome is known, so a refused one is announced too. For
    // buffer size 0 the value stays 20, giving one announcement and no change signal; for 7 it
    // goes from 20 to 7, giving one of each.
    QCOMPARE(about.size(), 1);
    QCOMPARE(changed.size(), shown != before ? 1 : 0);
}

void TestCommunicationPortWrapper::textSettingsReachEngineAfterAnnouncement()
{
    Port p;
    auto* w = p.wrapper.get();
    // A text the engine can't hold by itself, so that a signal that never came isn't mistaken for
    // an empty prefix.
    QString prefixWhenAnnounced = QStringLiteral("not announced");
    // The handler runs inside setValue(), before the write goes on. Finding the prefix still empty
    // there proves that listeners see the engine's old state when a change is announced.
    connect(w, &VariableContentInterfaceWrapper::propertyAboutToBeModified, w,
            [&] { prefixWhenAnnounced = p.port->prefix(); });
    QSignalSpy changed(w, &VariableContentInterfaceWrapper::propertyChanged);

    w->prefix()->setValue(QStringLiteral("<"), true);
    QCOMPARE(prefixWhenAnnounced, QString());
    QCOMPARE(p.port->prefix(), QStringLiteral("<"));

    w->suffix()->setValue(QStringLiteral(">"), true);
    w->sampleContent()->setValue(QStringLiteral("12345"), true);
    w->script()->setValue(QStringLiteral("upper.php"), true);
    w->dataReceiveEndAfterString()->setValue(QStringLiteral("\r\n"), true);
    w->isDataBufferingOn()->setValue(true, true);
    QCOMPARE(p.port->suffix(), QStringLiteral(">"));
    QCOMPARE(p.port->sampleContent(), QStringLiteral("12345"));
    QCOMPARE(p.port->script(), QStringLiteral("upper.php"));
    QCOMPARE(p.port->dataReceiveEndAfterString(), QStringLiteral("\r\n"));
    QVERIFY(p.port->isDataBufferingOn());
    // One signal for each of the six writes above: prefix, suffix, sample content, script, end
    // text and buffering.
    QCOMPARE(changed.size(), 6);

    // Edits made in the library show at the next reload, without announcements.
    p.port->setPrefix(QStringLiteral("["));
    QSignalSpy about(w, &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    w->reloadProperties();
    QCOMPARE(w->prefix()->value(), QStringLiteral("["));
    QCOMPARE(about.size(), 0);
}

// At most one end field is enabled, the one belonging to the event. Both fields share one pattern,
// and only WaitForEndString shortens it to 100 characters; WaitForEndHEX keeps the long one.
void TestCommunicationPortWrapper::endEventEnablesEndFields_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("lengthEnabled");
    QTest::addColumn<bool>("stringEnabled");
    QTest::addColumn<bool>("hexEnabled");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("WaitForPacket") << int(Event::WaitForPacket) << false << false << false << longPattern;
    QTest::newRow("WaitForTime") << int(Event::WaitForTime) << false << false << false << longPattern;
    QTest::newRow("WaitForDataLength") << int(Event::WaitForDataLength) << true << false << false << longPattern;
    QTest::newRow("WaitForEndString") << int(Event::WaitForEndString) << false << true << false << shortPattern;
    QTest::newRow("WaitForEndHEX") << int(Event::WaitForEndHEX) << false << false << true << longPattern;
}

void TestCommunicationPortWrapper::endEventEnablesEndFields()
{
    QFETCH(int, event);
    QFETCH(bool, lengthEnabled);
    QFETCH(bool, stringEnabled);
    QFETCH(bool, hexEnabled);
    QFETCH(QString, pattern);

    Port p;
    auto* w = p.wrapper.get();
    // Start from the other pattern, so that each row sees the pattern change or stay.
    w->eventOfDataReceivingEnd()->setValue(int(Event::WaitForEndString), true);
    // Lets the fields take on the WaitForEndString rules before the event is overwritten by the
    // row's own.
    w->reloadProperties();
    w->eventOfDataReceivingEnd()->setValue(event, true);
    w->reloadProperties();

    QCOMPARE(w->dataReceiveEndAfterLength()->isEnabled(), lengthEnabled);
    QCOMPARE(w->dataReceiveEndAfterString()->isEnabled(), stringEnabled);
    QCOMPARE(w->dataReceiveEndAfterHex()->isEnabled(), hexEnabled);
    QCOMPARE(w->dataReceiveEndAfterString()->regex().pattern(), pattern);
    QCOMPARE(w->dataReceiveEndAfterHex()->regex().pattern(), pattern);
}

// Typed digits become bytes, and the bytes are read as UTF-8. For "41-42;" the dash and semicolon
// are skipped, bytes 41 and 42 give "AB", and the field then shows "41 42". In the last row two
// bytes make one character. The field always returns lower-case pairs with blanks, whatever the
// typing looked like.
void TestCommunicationPortWrapper::endTextHexView_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownHex");

    QTest::newRow("41 42 -> AB") << "41 42" << "AB" << "41 42";
    QTest::newRow("0D0A -> CR LF") << "0D0A" << "\r\n" << "0d 0a";
    QTest::newRow("other characters skipped") << "41-42;" << "AB" << "41 42";
    QTest::newRow("UTF-8 bytes") << "c3 a9" << QStringLiteral("\u00e9") << "c3 a9";
}

void TestCommunicationPortWrapper::endTextHexView()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shownHex);

    Port p;
    auto* w = p.wrapper.get();
    p.port->setEventOfDataReceivingEnd(Event::WaitForEndHEX);
    w->reloadProperties();

    // The write reaches the engine as decoded text, and the hex field is rewritten in its normal
    // form at once, without a reload.
    w->dataReceiveEndAfterHex()->setValue(typed, true);
    QCOMPARE(p.port->dataReceiveEndAfterString(), stored);
    QCOMPARE(w->dataReceiveEndAfterHex()->value(), shownHex);
    // The character field follows only at the reload.
    QCOMPARE(w->dataReceiveEndAfterString()->value(), QStringLiteral("\n"));
    w->reloadProperties();
    QCOMPARE(w->dataReceiveEndAfterString()->value(), stored);

    // The engine matches the end text as characters in what arrives.
    p.fire(Callback::OnPrintStart);
    // With "AB" stored, "12AB3" arrives and "12" comes out: the end text itself and what follows
    // it are not part of the message.
    p.port->addToBuffer(QStringLiteral("12") + stored + QStringLiteral("3"));
    QCOMPARE(p.port->getFromBuffer(), QStringLiteral("12"));
}

// Switching buffering only stores the setting; the fields that depend on it are enabled or
// disabled at the next reload. Until then the old enabled states remain, which the checks before
// the first reload pin down.
void TestCommunicationPortWrapper::bufferingEnablesBufferSizeAndOverflowAtReload()
{
    Port p;
    auto* w = p.wrapper.get();
    CallbackData& overflow = p.callback(Callback::OnBufferOverflow);
    QSignalSpy overflowEnabled(&overflow, &CallbackData::isEnabledChanged);
    // Watches a callback that doesn't depend on buffering, to show that the reloads leave its
    // enabled state unsignalled.
    QSignalSpy otherEnabled(&p.callback(Callback::OnDataReceive), &CallbackData::isEnabledChanged);

    w->isDataBufferingOn()->setValue(true, true);
    QVERIFY(!w->bufferSize()->isEnabled());
    QVERIFY(!overflow.isEnabled());

    w->reloadProperties();
    QVERIFY(w->bufferSize()->isEnabled());
    QVERIFY(overflow.isEnabled());
    QCOMPARE(overflowEnabled.size(), 1);

    // Nothing has changed since the last reload, so the enabled state must not be signalled again.
    w->reloadProperties();
    QCOMPARE(overflowEnabled.size(), 1);

    w->isDataBufferingOn()->setValue(false, true);
    w->reloadProperties();
    QVERIFY(!w->bufferSize()->isEnabled());
    QVERIFY(!overflow.isEnabled());
    // One signal for switching on and one for switching off, despite three reloads.
    QCOMPARE(overflowEnabled.size(), 2);
    QCOMPARE(otherEnabled.size(), 0);
}

void TestCommunicationPortWrapper::portNeedsTcpSocket()
{
    Port p;
    auto* w = p.wrapper.get();
    w->communicationType()->setValue(int(CommunicationPortInterfaceWrapper::CommunicationTypes::Rs232), true);
    w->reloadProperties();
    QVERIFY(!w->port()->isEnabled());
    w->communicationType()->setValue(int(CommunicationPortInterfaceWrapper::CommunicationTypes::TcpSocket), true);
    w->reloadProperties();
    QVERIFY(w->port()->isEnabled());
    // Disabling the field and enabling it again must not lose its range.
    QCOMPARE(w->port()->min(), 5000);
    QCOMPARE(w->port()->max(), 5009);
}

void TestCommunicationPortWrapper::callbackModeRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stringEnabled");
    QTest::addColumn<bool>("hexEnabled");
    QTest::addColumn<QString>("pattern");

    // Eight callbacks times the four modes -1 to 2 give 32 rows. Only Text and Hex enable a field,
    // and each has its own pattern; Off and Received share the long one. This differs from the end
    // fields, where the hex choice keeps the long pattern.
    for (int type = 0; type < 8; ++type) {
        for (int mode = -1; mode <= 2; ++mode) {
            QTest::addRow("%s %s", callbackNames[type], modeNames[mode + 1])
                << type << mode << (mode == int(Mode::Text)) << (mode == int(Mode::Hex))
                << (mode == int(Mode::Text) ? shortPattern : mode == int(Mode::Hex) ? hexPattern : longPattern);
        }
    }
}

void TestCommunicationPortWrapper::callbackModeRules()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, stringEnabled);
    QFETCH(bool, hexEnabled);
    QFETCH(QString, pattern);

    Port p;
    auto* w = p.wrapper.get();
    CallbackData& callback = p.callback(Callback(type));
    QSignalSpy changed(w, &VariableContentInterfaceWrapper::propertyChanged);
    QSignalSpy about(w, &VariableContentInterfaceWrapper::propertyAboutToBeModified);

    callback.mode()->setValue(mode, true);
    // The engine has the mode straight after the write; only the field states checked further down
    // wait for the reload. This holds for OnBufferOverflow too, although that callback is disabled
    // while buffering is off.
    QCOMPARE(int(p.port->callbackMode(Callback(type))), mode);
    // A new variable's callbacks are Off, so only the other modes are a change.
    const int changes = mode == int(Mode::Off) ? 0 : 1;
    QCOMPARE(changed.size(), changes);
    // Writing the mode that is already set isn't even announced, unlike a refused write of a
    // different value.
    QCOMPARE(about.size(), changes);

    w->reloadProperties();
    QVERIFY(callback.mode()->isEnabled());
    QCOMPARE(callback.string()->isEnabled(), stringEnabled);
    QCOMPARE(callback.hex()->isEnabled(), hexEnabled);
    QCOMPARE(callback.string()->regex().pattern(), pattern);
    QCOMPARE(callback.hex()->regex().pattern(), pattern);
    // The other callbacks are left alone.
    for (CallbackData* other : w->callbacks()) {
        if (other != &callback)
            QCOMPARE(other->mode()->value(), int(Mode::Off));
    }
}

void TestCommunicationPortWrapper::callbackTextsGoOutAsTyped_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("sent");

    const QStringList hi{QStringLiteral("Hi")};
    for (int type = 0; type < 8; ++type) {
        // Three rows for each callback. Text is stored and sent as typed. In Hex, "48 69" is
        // stored without the blank as "4869" and sent as the bytes 48 and 69, which read "Hi". In
        // Off the write is dropped, so nothing is stored or sent.
        QTest::addRow("%s text", callbackNames[type])
            << type << int(Mode::Text) << QByteArray("string") << "Hi" << "Hi" << hi;
        QTest::addRow("%s hex", callbackNames[type])
            << type << int(Mode::Hex) << QByteArray("hex") << "48 69" << "4869" << hi;
        QTest::addRow("%s off", callbackNames[type])
            << type << int(Mode::Off) << QByteArray("string") << "Hi" << "" << QStringList();
    }
    // Callback digits keep their case and lose their separators, whereas the end text's hex field
    // returns "0D0A" as "0d 0a". Here "4A4b" stays as it is and is sent as bytes 4a and 4b, "JK".
    QTest::newRow("hex upper case kept") << 0 << int(Mode::Hex) << QByteArray("hex") << "4A4b" << "4A4b"
                                         << QStringList{QStringLiteral("JK")};
    QTest::newRow("hex non-digits dropped") << 0 << int(Mode::Hex) << QByteArray("hex") << " 0d-0a\n" << "0d0a"
                                            << QStringList{QStringLiteral("\r\n")};
    QTest::newRow("hex UTF-8 bytes") << 0 << int(Mode::Hex) << QByteArray("hex") << "c3 a9" << "c3a9"
                                     << QStringList{QStringLiteral("\u00e9")};
    QTest::newRow("text keeps blanks") << 0 << int(Mode::Text) << QByteArray("string") << " a b " << " a b "
                                       << QStringList{QStringLiteral(" a b ")};
}

void TestCommunicationPortWrapper::callbackTextsGoOutAsTyped()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, sent);

    Port p;
    CallbackData& callback = p.callback(Callback(type));
    // The mode has to come first, because it decides how the written text is treated: cleaned as
    // digits, kept as typed, or ignored.
    callback.mode()->setValue(mode, true);
    p.wrapper->reloadProperties();
    auto* text = propertyOf<StringObjectProperty>(&callback, field.constData());
    QVERIFY(text);
    QSignalSpy changed(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyChanged);

    text->setValue(typed, true);

    QCOMPARE(text->value(), stored);
    QCOMPARE(p.port->callbackData(Callback(type)), stored);
    // The stored text starts empty, so a dropped write leaves it as it was and gives no change
    // signal.
    QCOMPARE(changed.size(), stored.isEmpty() ? 0 : 1);
    // Both fields show the one stored text.
    p.wrapper->reloadProperties();
    QCOMPARE(callback.string()->value(), stored);
    QCOMPARE(callback.hex()->value(), stored);
    // Stays last, because firing OnProjectClose destroys the wrapper and the engine used above.
    QCOMPARE(p.fire(Callback(type)), sent);
}

void TestCommunicationPortWrapper::switchingToHexKeepsTheBytes_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("sent");

    // Going from Text to Hex turns the characters into their UTF-8 bytes, written as digits, so
    // that the same text is still sent.
    QTest::newRow("Hi typed as text") << int(Mode::Text) << "Hi" << "4869" << true << QStringList{"Hi"};
    // The text is converted character by character even though it could pass for hex: c, a, blank,
    // f, e become 63 61 20 66 65. Reading it as digits would send two other bytes instead.
    QTest::newRow("text that looks like digits") << int(Mode::Text) << "ca fe" << "6361206665" << true
                                                 << QStringList{"ca fe"};
    QTest::newRow("two-byte character") << int(Mode::Text) << QStringLiteral("\u00e9") << "c3a9" << true
                                        << QStringList{QStringLiteral("\u00e9")};
    // 100 characters of two bytes each need 400 digits, more than a Hex text may hold.
    const QString longText(100, QChar(0xE9));
    // Being invalid doesn't stop the sending: the 400 digits are stored in full and the whole text
    // still goes out.
    QTest::newRow("text too long for Hex") << int(Mode::Text) << longText
                                           << QString::fromLatin1(longText.toUtf8().toHex()) << false
                                           << QStringList{longText};
    // Text kept aside while the callback was off is not the user's typing: it stays, and shows as invalid.
    QTest::newRow("text kept while off") << int(Mode::Off) << "Hi" << "Hi" << false << QStringList{};
    // These digits also stay unconverted, but happen to be valid hex, so they are decoded to "Hi"
    // when sent.
    QTest::newRow("hex digits kept while off") << int(Mode::Off) << "4869" << "4869" << true << QStringList{"Hi"};
}

void TestCommunicationPortWrapper::switchingToHexKeepsTheBytes()
{
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, valid);
    QFETCH(QStringList, sent);

    Port p;
    const Callback type = Callback::OnPrintoutTrigger;
    CallbackData& callback = p.callback(type);
    // The text is always entered in Text mode, since a write in Off would be dropped. Only then
    // does the callback go to the row's starting mode; for Text rows that last write changes
    // nothing.
    callback.mode()->setValue(int(Mode::Text), true);
    callback.string()->setValue(typed, true);
    callback.mode()->setValue(before, true);
    p.wrapper->reloadProperties();

    callback.mode()->setValue(int(Mode::Hex), true);
    p.wrapper->reloadProperties();
    // A second reload must not convert again: "4869" taken as text once more would become
    // "34383639".
    p.wrapper->reloadProperties();

    QCOMPARE(callback.hex()->value(), shown);
    QCOMPARE(p.port->callbackData(type), shown);
    // The pattern has no anchors of its own, so without these the 400 digits would match through
    // their first 300.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(callback.hex()->regex().pattern()));
    QCOMPARE(whole.match(shown).hasMatch(), valid);
    // The engine's validation has to agree with the pattern the wrapper offers for the field.
    QCOMPARE(p.engine->validate().contains(Parameter::CallbackDataOnPrintoutTrigger), !valid);
    QCOMPARE(p.fire(type), sent);
}

void TestCommunicationPortWrapper::offCallbackShowsNoText()
{
    Port p;
    CallbackData& callback = p.callback(Callback::OnPrintStop);
    callback.mode()->setValue(int(Mode::Text), true);
    callback.string()->setValue(QStringLiteral("stop"), true);

    callback.mode()->setValue(int(Mode::Off), true);
    p.wrapper->reloadProperties();
    // Off only hides the text from the fields. The engine keeps it, and it comes back when a mode
    // is chosen again, as the rows "kept while off" of the test above show.
    QVERIFY(callback.string()->value().isEmpty());
    QVERIFY(callback.hex()->value().isEmpty());
    QVERIFY(!callback.string()->isEnabled());
    QVERIFY(p.fire(Callback::OnPrintStop).isEmpty());
}

// This property of the wrapper belongs to none of the eight callbacks. A write to it is neither
// announced nor kept, although the field reports itself as enabled.
void TestCommunicationPortWrapper::unboundCallbackDataIgnoresWrites()
{
    Port p;
    StringObjectProperty* data = p.wrapper->callbackData();
    QSignalSpy about(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    QSignalSpy changed(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyChanged);

    data->setValue(QStringLiteral("text"), true);
    p.wrapper->reloadProperties();

    QVERIFY(data->value().isEmpty());
    QVERIFY(data->isEnabled());
    QCOMPARE(about.size(), 0);
    QCOMPARE(changed.size(), 0);
}

void TestCommunicationPortWrapper::globalLinkCannotBeWritten()
{
    Port p;
    QSignalSpy about(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified);
    QSignalSpy changed(p.wrapper.get(), &VariableContentInterfaceWrapper::propertyChanged);

    p.wrapper->globalObjectName()->setValue(QStringLiteral("Port"), true);

    QVERIFY(p.wrapper->globalObjectName()->value().isEmpty());
    // The write is announced like any other and then refused, so the link stays empty and no
    // change signal follows.
    QCOMPARE(about.size(), 1);
    QCOMPARE(changed.size(), 0);
}

void TestCommunicationPortWrapper::validationMarksScriptAndLink()
{
    Port p;
    auto* w = p.wrapper.get();
    QSignalSpy scriptValidity(w->script(), &FileObjectProperty::isValidChanged);

    // The list names the parameters found invalid. The script already counted as invalid, so its
    // state doesn't change and no signal is sent; the port number in the list affects neither
    // flag.
    w->applyValidation({Parameter::PortNumber, Parameter::CommunicationPortScript});
    QVERIFY(!w->script()->isValid());
    QVERIFY(w->globalObjectName()->isValid());
    QCOMPARE(scriptValidity.size(), 0);

    // Each call replaces the result of the one before: the script isn't named this time, so it
    // becomes valid and signals once.
    w->applyValidation({Parameter::PortNumber, Parameter::CallbackDataOnPrintStart});
    QVERIFY(w->script()->isValid());
    QCOMPARE(scriptValidity.size(), 1);

    w->applyValidation({Parameter::GlobalObject, Parameter::CommunicationPortScript});
    QVERIFY(!w->script()->isValid());
    QVERIFY(!w->globalObjectName()->isValid());
    QCOMPARE(scriptValidity.size(), 2);
}

// Passes the engine's own findings to the wrapper instead of a hand-made list. The engine reports
// "processor.txt" but not an empty script, so clearing the field makes it valid.
void TestCommunicationPortWrapper::engineValidationMarksScript()
{
    Port p;
    auto* w = p.wrapper.get();
    w->script()->setValue(QStringLiteral("processor.txt"), true);
    w->applyValidation(p.engine->validate());
    QVERIFY(!w->script()->isValid());

    w->script()->setValue(QString(), true);
    w->applyValidation(p.engine->validate());
    QVERIFY(w->script()->isValid());
}

// The class with Q_OBJECT is declared in a source file, not a header, so its generated meta-object
// code has to be included at the end, after the class definition.
QTEST_MAIN(TestCommunicationPortWrapper)
#include "tst_communicationportwrapper.moc"
