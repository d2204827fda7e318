// The stored dark-theme switch: whatever the store holds, a run starts light and stores false.
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Links in the module's static plugin, which the "import Common" in the test snippets depends on.
Q_IMPORT_QML_PLUGIN(CommonPlugin)

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // A QSettings made without arguments takes its place from these two names, and setPath
        // does not affect objects that already exist. All three calls therefore come before the
        // first QSettings.
        QCoreApplication::setOrganizationName(QStringLiteral("TarvelloTests"));
        QCoreApplication::setApplicationName(QStringLiteral("appsettings"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void startsLightAndStoresFalse_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("empty store") << QVariant();
        QTest::newRow("stored true") << QVariant(true);
        QTest::newRow("stored false") << QVariant(false);
    }

    void startsLightAndStoresFalse()
    {
        QFETCH(QVariant, stored);
        {
            // The block ends the writing object before the engine starts, so the QML side meets a
            // finished store.
            QSettings settings;
            settings.clear();
            if (stored.isValid())
                settings.setValue(QStringLiteral("isDarkTheme"), stored);
            settings.sync();
        }

        // Held by pointer so that the test can destroy the engine midway and then look at the
        // store.
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Common\n"
                          "QtObject {\n"
                          "    property color window: Constants.applicationPalette.window\n"
                          "    property bool dark: AppSettings.isDarkTheme\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("dark").toBool(), false);
        // Checks the palette as well as the flag, since the flag could be false while the colours
        // were still the dark ones.
        QCOMPARE(object->property("window").value<QColor>(), QColor(QStringLiteral("#EFECEA")));

        // The store is written when the singleton goes away with its engine.
        object.reset();
        engine.reset();
        QSettings settings;
        // Needed besides the value: a missing key also reads as false, so without this line a run
        // that stored nothing would pass.
        QVERIFY(settings.contains(QStringLiteral("isDarkTheme")));
        QCOMPARE(settings.value(QStringLiteral("isDarkTheme")).toBool(), false);
    }

    // Within a run the switch selects the dark palette, and the palette follows it.
    void switchSelectsDarkPalette()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Common\n"
                          "QtObject {\n"
                          "    property color window: Constants.applicationPalette.window\n"
                          "    function goDark() { AppSettings.isDarkTheme = true }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The change is made from inside QML, where the singleton can be reached by its name.
        QMetaObject::invokeMethod(object.get(), "goDark");
        // The window property is a binding, so it has to take the new colour by itself, without
        // the object being created again.
        QCOMPARE(object->property("window").value<QColor>(), QColor(QStringLiteral("#222")));
    }

private:
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(TestAppSettings)

#include "tst_appsettings.moc"
