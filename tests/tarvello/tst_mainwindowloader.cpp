// The main window as the program loads it: what its pictures and pages name is used as named.
#include "mainwindowloader.h"
#include "support/scratchhome.h"

#include "filesystemmanager.h"
#include "legalinfo.h"
#include "versioninfoprovider.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileSelector>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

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
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    return drawn.wait(5000);
}

} // namespace

class TestMainWindowLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        useScratchHome(m_scratch.path());
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // A folder of the user's library may hold a folder such as "+linux"; a file beside it is still
    // the one shown, as the editor's pages and pictures made after start-up name it.
    void addressesAreUsedAsNamed_data()
    {
        QTest::addColumn<QString>("selector");
        const QStringList selectors = QFileSelector().allSelectors();
        QVERIFY(!selectors.isEmpty());
        for (const QString& selector : selectors)
            QTest::newRow(qPrintable(selector)) << selector;
    }

    void addressesAreUsedAsNamed()
    {
        QFETCH(QString, selector);
        VersionInfoProvider versionInfo;
        LegalInfo legalInfo;
        FileSystemManager fileSystemManager;
        QQmlApplicationEngine engine;
        loadMainWindow(engine, fileSystemManager, versionInfo, legalInfo);
        QVERIFY(!engine.rootObjects().isEmpty());

        const QTemporaryDir folder;
        const QDir root(folder.path());
        QVERIFY(root.mkpath(QLatin1Char('+') + selector));
        for (const QString& path : {QStringLiteral("logo.png"), QLatin1Char('+') + selector + QStringLiteral("/logo.png")}) {
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QUrl named = QUrl::fromLocalFile(root.filePath(QStringLiteral("logo.png")));
        QCOMPARE(engine.interceptUrl(named, QQmlAbstractUrlInterceptor::UrlString), named);
        QCOMPARE(engine.interceptUrl(named, QQmlAbstractUrlInterceptor::QmlFile), named);
    }

    // A font registered or let go, as opening a project registers its fonts, reaches the main window
    // as Qt tells every window: its texts are laid out again.
    void textsFollowFontRegistrations()
    {
        const QByteArray font = builtInFont();
        QVERIFY(!font.isEmpty());
        VersionInfoProvider versionInfo;
        LegalInfo legalInfo;
        FileSystemManager fileSystemManager;
        QQmlApplicationEngine engine;
        loadMainWindow(engine, fileSystemManager, versionInfo, legalInfo);
        QVERIFY(!engine.rootObjects().isEmpty());
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText { property int layouts: 0; text: \"Label\"; onLineLaidOut: ++layouts }", QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* text = qobject_cast<QQuickItem*>(made.get());
        QVERIFY2(text, qPrintable(component.errorString()));
        text->setParentItem(window->contentItem());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(drawFrame(window));
        const int layouts = text->property("layouts").toInt();
        QVERIFY(layouts > 0);

        const int registered = QFontDatabase::addApplicationFontFromData(font);
        QVERIFY(registered >= 0);
        QVERIFY(drawFrame(window));
        const int afterRegistration = text->property("layouts").toInt();
        QVERIFY(QFontDatabase::removeApplicationFont(registered));
        QVERIFY(drawFrame(window));

        QVERIFY(afterRegistration > layouts);
        QVERIFY(text->property("layouts").toInt() > afterRegistration);
    }

private:
    QTemporaryDir m_scratch;
};

QTEST_MAIN(TestMainWindowLoader)
#include "tst_mainwindowloader.moc"
