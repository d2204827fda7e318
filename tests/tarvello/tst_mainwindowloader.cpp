// The main window as the program loads it: what its pictures and pages name is used as named.
#include "mainwindowloader.h"
#include "support/scratchhome.h"

#include "filesystemmanager.h"
#include "legalinfo.h"
#include "versioninfoprovider.h"

#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

private:
    QTemporaryDir m_scratch;
};

QTEST_MAIN(TestMainWindowLoader)
#include "tst_mainwindowloader.moc"
