/*
 * Tests isAcceptable(), which judges an int against a QIntValidator, by having a second validator
 * judge the same number as text and asking for the same verdict. The data rows therefore name only
 * a range and a number, with no expected result.
 */
#include "interfaces/isacceptable.h"

#include <QIntValidator>
#include <QLocale>
#include <QTest>

#include <limits>

// The range check for whole numbers against the validator's own verdict on the number's text,
// which defines it.
class TestIsAcceptable : public QObject
{
    Q_OBJECT

    static bool validatorAccepts(int bottom, int top, int number)
    {
        QIntValidator validator(bottom, top);
        // QString::number() writes plain C digits and signs, so the reference must read them by
        // the C locale and not by the Arabic default the test sets.
        validator.setLocale(QLocale::c());
        QString text = QString::number(number);
        int position = 0;
        return validator.validate(text, position) == QValidator::Acceptable;
    }

    // Taken as the test object is built, before a row changes the default; cleanup() puts it back
    // after each row.
    const QLocale m_startLocale;

private slots:
    void cleanup() { QLocale::setDefault(m_startLocale); }

    void wholeNumberAgreesWithTheValidator_data()
    {
        constexpr int least = std::numeric_limits<int>::min();
        constexpr int most = std::numeric_limits<int>::max();
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("number");

        QTest::newRow("inside") << 1 << 30 << 7;
        QTest::newRow("at the bottom") << 1 << 30 << 1;
        QTest::newRow("at the top") << 1 << 30 << 30;
        QTest::newRow("below the bottom") << 1 << 30 << 0;
        QTest::newRow("above the top") << 1 << 30 << 31;
        QTest::newRow("negative under a positive range") << 1 << 30 << -5;
        QTest::newRow("negative range, inside") << -100 << -10 << -50;
        QTest::newRow("negative range, positive number") << -100 << -10 << 50;
        QTest::newRow("range across zero, zero") << -8 << 8 << 0;
        QTest::newRow("empty range") << 10 << 5 << 7;
        // 10 reaches the bottom of 10 but lies above the top of 5, so a check that looked at one
        // bound only would show here.
        QTest::newRow("empty range, at its bottom") << 10 << 5 << 10;
        QTest::newRow("whole int range, least") << least << most << least;
        QTest::newRow("whole int range, most") << least << most << most;
        // The least int has no positive counterpart in int, so a check that negated the number
        // would overflow here.
        QTest::newRow("least int under a positive range") << 0 << 30000 << least;
        QTest::newRow("most int over a small range") << 1 << 30000 << most;
    }

    void wholeNumberAgreesWithTheValidator()
    {
        QFETCH(int, bottom);
        QFETCH(int, top);
        QFETCH(int, number);

        // A user's locale with its own digits and group separators changes nothing.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // Made after the switch, so it takes on the Arabic default, under which isAcceptable() has
        // to give the same answer.
        const QIntValidator validator(bottom, top);
        QCOMPARE(isAcceptable(validator, number), validatorAccepts(bottom, top, number));
    }
};

QTEST_GUILESS_MAIN(TestIsAcceptable)
#include "tst_isacceptable.moc"
