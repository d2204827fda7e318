/*
 * Checks the version texts that VersionInfoProvider hands out, first through its C++ getters and
 * then through the Qt meta-object, the way QML reaches them.
 */
#include "versioninfoprovider.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

class TestVersionInfoProvider : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void buildDateTimeIsAPastMomentInItsFormat();
    void propertiesAreConstantForQml_data();
    void propertiesAreConstantForQml();
};

void TestVersionInfoProvider::texts()
{
    const VersionInfoProvider provider;
    QCOMPARE(provider.version(), QStringLiteral("1.00.11.0"));
    // qVersion gives the version of the Qt library loaded at run time, which can differ from the
    // one compiled against.
    QCOMPARE(provider.qtVersion(), QString::fromLatin1(qVersion()));
    QVERIFY(!provider.parent());
}

void TestVersionInfoProvider::buildDateTimeIsAPastMomentInItsFormat()
{
    const QString text = VersionInfoProvider().buildDateTime();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}\\.\\d{6}$")).match(text).hasMatch(), qPrintable(text));

    QDateTime built = QDateTime::fromString(text, QStringLiteral("yyyyMMdd.hhmmss"));
    QVERIFY(built.isValid());
    // This keeps the clock digits and reads them as UTC. Left as local time, a build from a moment
    // ago could seem to lie hours ahead in a zone west of UTC.
    built.setTimeZone(QTimeZone::utc());
    QVERIFY2(built <= QDateTime::currentDateTimeUtc(), qPrintable(text));
}

void TestVersionInfoProvider::propertiesAreConstantForQml_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("version") << QByteArray("version");
    QTest::newRow("buildDateTime") << QByteArray("buildDateTime");
    QTest::newRow("qtVersion") << QByteArray("qtVersion");
}

void TestVersionInfoProvider::propertiesAreConstantForQml()
{
    QFETCH(QByteArray, name);

    VersionInfoProvider provider;
    const QMetaObject *meta = provider.metaObject();
    // An unknown name gives index -1 and with it an invalid property, which the next check
    // reports.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    QVERIFY(property.isValid());
    QVERIFY(property.isConstant());
    QVERIFY(!property.isWritable());
    QVERIFY(!property.read(&provider).toString().isEmpty());
}

QTEST_GUILESS_MAIN(TestVersionInfoProvider)
#include "tst_versioninfoprovider.moc"
