// A font registered or let go leaves the texts of a kept window, and of the windows it holds, as
// they were; other windows lay theirs out again.
#include "windowfonts.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Each window counts the lines its text lays out.
constexpr char windowsSource[] = R"(
import QtQuick
Window {
    id: outer
    property int layouts: 0
    property Window inner: inner
    width: 200; height: 100; visible: true
    Text { text: "Label"; onLineLaidOut: ++outer.layouts }
    Window {
        id: inner
        property int layouts: 0
        width: 200; height: 100; visible: true
        Text { text: "Label"; onLineLaidOut: ++inner.layouts }
    }
}
)";

// Returns the bytes of the first .pcf font found in the program's resources, or an empty array if
// there is none or it cannot be opened. The caller treats empty as a failure.
QByteArray builtInFont()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.pcf")}, QDir::Files, QDirIterator::Subdirectories);
    if (!fonts.hasNext())
        return {};
    QFile file(fonts.next());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws a frame of the window, whatever changed in it.
bool drawFrame(QQuickWindow* window)
{
    // The spy is connected before the update is requested, so the swap cannot be missed. The wait
    // runs the event loop, which also delivers pending font changes, and gives false if no frame
    // comes within 5000 ms.
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    return drawn.wait(5000);
}

} // namespace

class TestWindowFonts : public QObject
{
    Q_OBJECT

private slots:
    // The graphics API has to be set before the first window is created, and initTestCase runs
    // ahead of the test rows. The software renderer needs no GPU.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void textsStayThroughRegistrations_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept window") << true;
        // This row is the control: it shows that a font change does cause new layouts, without
        // which the kept row would prove nothing.
        QTest::newRow("window left as Qt makes it") << false;
    }

    void textsStayThroughRegistrations()
    {
        QFETCH(bool, kept);
        const QByteArray font = builtInFont();
        QVERIFY(!font.isEmpty());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(windowsSource, QUrl());
        // Declared after the engine and the component, so the windows are destroyed before them.
        std::unique_ptr<QObject> made(component.create());
        auto* outer = qobject_cast<QQuickWindow*>(made.get());
        QVERIFY2(outer, qPrintable(component.errorString()));
        auto* inner = outer->property("inner").value<QQuickWindow*>();
        QVERIFY(inner);
        // Both windows must have been shown and drawn once, so that their first layouts are done
        // before the counts are taken.
        for (QQuickWindow* window : {outer, inner}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(drawFrame(window));
        }
        // Only the outer window is passed; the inner one has to be covered through it.
        if (kept)
            keepTextsThroughFontRegistrations(*outer);
        const int outerLayouts = outer->property("layouts").toInt();
        const int innerLayouts = inner->property("layouts").toInt();
        // If the handlers never ran, both counts would stay at 0 and the kept row would pass
        // without testing anything.
        QVERIFY(outerLayouts > 0 && innerLayouts > 0);

        // A failed registration gives -1, while 0 is a valid id.
        const int registered = QFontDatabase::addApplicationFontFromData(font);
        QVERIFY(registered >= 0);
        // Text is laid out again on the way to a frame, so both windows are drawn after the
        // registration and once more after the removal; otherwise a new layout could still be
        // pending when the counts are compared.
        for (QQuickWindow* window : {outer, inner})
            QVERIFY(drawFrame(window));
        QVERIFY(QFontDatabase::removeApplicationFont(registered));
        for (QQuickWindow* window : {outer, inner})
            QVERIFY(drawFrame(window));

        // The comparison works both ways: a count that stays at 1 gives true and suits a kept
        // window, one that rises to 2 gives false and suits the other.
        QCOMPARE(outer->property("layouts").toInt() == outerLayouts, kept);
        QCOMPARE(inner->property("layouts").toInt() == innerLayouts, kept);
    }
};

QTEST_MAIN(TestWindowFonts)
#include "tst_windowfonts.moc"
