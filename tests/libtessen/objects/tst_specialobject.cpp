/*
 * Checks the Special kind of printout object through its public calls: creation by the factory,
 * drawing, validation, preview and JSON. Each slot builds its own FakeProject and object, so no
 * state passes from one test to the next. The JSON slots take what toJson() gives, change the
 * "Special" sub-object in that copy and hand it to setProperties(), then read the result back
 * through toJson() again.
 */
#include "objects/objectfactory.h"
#include "objects/specialobject.h"
#include "support/fakeproject.h"

#include <QTest>

using Status = ObjectInterface::ObjectStatus;

class TestSpecialObject : public QObject
{
    Q_OBJECT

private slots:
    void madeByTheFactory()
    {
        FakeProject project(1000, 32);
        ObjectFactory factory;
        // The factory gives a new object the highest UID it knows plus one, so 6 here must make
        // UID 7.
        factory.setHighestObjectUID(6);
        const int nextUid = 7;
        std::unique_ptr<Object> object(factory.createObject(
            ObjectInterface::PrintoutsObject::Special, ObjectInterface::PrintoutsObjectVariableType::None, &project));

        QVERIFY(object);
        QCOMPARE(object->type(), ObjectInterface::PrintoutsObject::Special);
        QCOMPARE(object->uid(), nextUid);
        QCOMPARE(object->name(), QStringLiteral("Object"));
        QCOMPARE(object->area(), QRect(0, 0, 8, 8));
        const QJsonObject special = object->toJson()[QStringLiteral("Special")].toObject();
        QCOMPARE(special, (QJsonObject{{QStringLiteral("Type"), -1}, {QStringLiteral("Content"), 0}}));
    }

    void rendersNothing()
    {
        FakeProject project(40, 32);
        SpecialObject object(&project);
        object.setTransparency(false);
        QImage target(40, 32, QImage::Format_ARGB32_Premultiplied);
        // The object is set opaque and the target is blue, so even a plain background fill would
        // change the picture.
        target.fill(Qt::blue);
        // The two images share their pixels until target is written to; Qt then detaches it, and
        // before keeps the blue picture.
        const QImage before = target;

        object.render(target);
        QCOMPARE(target, before);

        QImage null;
        object.render(null);
        QVERIFY(null.isNull());
    }

    void validateDecidesTheStatus()
    {
        FakeProject project(1000, 32);
        SpecialObject object(&project);
        object.setWidth(0);
        QCOMPARE(object.status(), Status::ValidationError);
        // The status is overwritten by hand so that the ValidationError seen below can only come
        // from validate() and not from setWidth(0).
        object.setStatus(Status::NoContent);
        QCOMPARE(object.validate(), QList<ObjectInterface::ObjectParameters>{ObjectInterface::ObjectParameters::Width});
        QCOMPARE(object.status(), Status::ValidationError);
        object.setWidth(10);
        QCOMPARE(object.status(), Status::Ok);
    }

    void previewIsABlankTintedRectangle()
    {
        FakeProject project(1000, 32);
        SpecialObject object(&project);
        object.setWidth(5);
        object.setHeight(3);

        QImage white(5, 3, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        QCOMPARE(object.preview(), white);

        object.setStatus(Status::DataCorruption);
        QImage red(5, 3, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        QCOMPARE(object.preview(), red);
    }

    void jsonRoundTrip()
    {
        FakeProject project(1000, 32);
        SpecialObject source(&project);
        source.setUID(3);
        source.setPosition(7, 9);
        QJsonObject json = source.toJson();
        // Both values differ from those of a new object, -1 and 0, so a load that skipped the
        // sub-object would show in the comparison with json.
        json[QStringLiteral("Special")] = QJsonObject{{QStringLiteral("Type"), 2}, {QStringLiteral("Content"), 41}};
        QCOMPARE(json[QStringLiteral("Type")].toString(), QStringLiteral("Special"));

        SpecialObject copy(&project);
        QVERIFY(copy.setProperties(json));
        QCOMPARE(copy.status(), Status::Ok);
        QCOMPARE(copy.toJson(), json);
    }

    void refusedSubObject_data()
    {
        QTest::addColumn<QJsonValue>("special");

        QTest::newRow("Type 3") << QJsonValue(QJsonObject{{"Type", 3}, {"Content", 1}});
        QTest::newRow("Type -2") << QJsonValue(QJsonObject{{"Type", -2}, {"Content", 1}});
        QTest::newRow("Type 1000 does not fit") << QJsonValue(QJsonObject{{"Type", 1000}, {"Content", 1}});
        QTest::newRow("Type missing") << QJsonValue(QJsonObject{{"Content", 1}});
        QTest::newRow("Content not whole") << QJsonValue(QJsonObject{{"Type", 1}, {"Content", 1.5}});
        QTest::newRow("not an object") << QJsonValue(QStringLiteral("Special"));
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
    }

    void refusedSubObject()
    {
        QFETCH(QJsonValue, special);

        FakeProject project(1000, 32);
        SpecialObject object(&project);
        QJsonObject json = object.toJson();
        // A first, accepted load stores 1 and 5. Neither is a starting value, so a value that was
        // kept can be told from one that was reset.
        json[QStringLiteral("Special")] = QJsonObject{{QStringLiteral("Type"), 1}, {QStringLiteral("Content"), 5}};
        QVERIFY(object.setProperties(json));

        if (special.isUndefined())
            json.remove(QStringLiteral("Special"));
        else
            json[QStringLiteral("Special")] = special;
        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.status(), Status::DataCorruption);

        // What was refused keeps its value; a whole Content is still applied.
        const QJsonObject kept = object.toJson()[QStringLiteral("Special")].toObject();
        QCOMPARE(kept[QStringLiteral("Type")].toInt(), 1);
        const QJsonValue content = special.toObject()[QStringLiteral("Content")];
        // A row with Type 3 and Content 1 ends with Type 1 and Content 1. Content 1.5 is refused
        // and leaves 5. For a text in place of the sub-object toObject() gives an empty object, so
        // 5 is expected there too.
        QCOMPARE(kept[QStringLiteral("Content")].toInt(), isWhole(content) ? content.toInt() : 5);
    }

private:
    // toInt() gives 0 for a number that is not whole, so 1.5 compares with 0 and fails. The
    // isDouble() test comes first because a missing value would otherwise pass as 0 equal to 0.
    static bool isWhole(const QJsonValue& value) { return value.isDouble() && value.toDouble() == value.toInt(); }
};

QTEST_GUILESS_MAIN(TestSpecialObject)
#include "tst_specialobject.moc"
