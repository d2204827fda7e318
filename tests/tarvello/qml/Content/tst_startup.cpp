// Starts the real program headless, as a user would, and reads what it says on its way up.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutQmlErrors();
};

void TestStartup::startsWithoutQmlErrors()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARVELLO_EXECUTABLE), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // The program runs until it is asked to quit; ending by itself within this time is a failure.
    QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError().constData());
    program.terminate();
    QVERIFY(program.waitForFinished());

    // QML reports errors and warnings with the file's URL and position.
    const QString output = QString::fromLocal8Bit(program.readAllStandardError());
    static const QRegularExpression qmlProblem(QStringLiteral(R"(qrc:/|\.qml:\d+|QQmlApplicationEngine|ReferenceError|TypeError)"));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QVERIFY2(!qmlProblem.match(line).hasMatch(), qPrintable(output));
}

QTEST_MAIN(TestStartup)

#include "tst_startup.moc"
