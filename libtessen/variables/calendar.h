#pragma once
// A calendar variable: the first day of the current day, week, month or year period, moved and formatted.

#include "interfaces/calendarinterface.h"
#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"
#include "variablecontent.h"

#include <QChar>
#include <QDate>
#include <QIntValidator>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class VariableContentToObjectInterface;

class TESSEN_EXPORT Calendar : public VariableContent, public CalendarInterface
{
public:
    class TESSEN_EXPORT ChangeFrequency
    {
    public:
        ChangeFrequency() = default;
        ChangeFrequency(DateChangeFrequency frequency);
        // Any text but "Week", "Month" and "Year" gives Day.
        explicit ChangeFrequency(const QString& text);

        DateChangeFrequency frequency() const { return m_frequency; }
        // "Day" for every value but Week, Month and Year.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        DateChangeFrequency m_frequency = DateChangeFrequency::Day;
    };

    class TESSEN_EXPORT DateRounding
    {
    public:
        DateRounding() = default;
        DateRounding(DateRound round);
        // Any text but "ToPrevious", "ToClosest" and "ToNext" gives None.
        explicit DateRounding(const QString& text);

        DateRound round() const { return m_round; }
        // "None" for every value but the three rules.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        DateRound m_round = DateRound::None;
    };

    class TESSEN_EXPORT Week
    {
    public:
        Week() = default;
        Week(DayOfWeek day);
        // Any text but "Monday" ... "Saturday" gives Sunday.
        explicit Week(const QString& text);

        DayOfWeek day() const { return m_day; }
        // "Sunday" for every value but Monday to Saturday.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        DayOfWeek m_day = DayOfWeek::Monday;
    };

    // The owner may be null: a global calendar of the registry.
    explicit Calendar(VariableContentToObjectInterface* owner);
    ~Calendar() override;

    QString globalObjectName() override;
    // Only a calendar of the registry is a global this calendar can link to.
    bool globalObjectNameValidation(QString name) override;
    // A global variable named that the registry does not hold.
    ObjectInterface::ObjectStatus fault() override;
    QList<ObjectInterface::ObjectParameters> validate() override;
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    bool reportsEverySettingsChange() const override { return true; }
    QString refreshContent() override;

    void setGlobalObjectName(QString name) override;
    QString dateFormat() override;
    void setDateFormat(QString format) override;
    QChar dateSeparator() override;
    void setDateSeparator(QChar separator) override;
    int daysOffset() override;
    void setDaysOffset(int days) override;
    std::unique_ptr<QIntValidator> daysOffsetValidator() override;
    int monthsOffset() override;
    void setMonthsOffset(int months) override;
    std::unique_ptr<QIntValidator> monthsOffsetValidator() override;
    int yearsOffset() override;
    void setYearsOffset(int years) override;
    std::unique_ptr<QIntValidator> yearsOffsetValidator() override;
    DateChangeFrequency dateChangeFrequency() override;
    // Keeps the change-date offset, even when it does not suit the new frequency.
    void setDateChangeFrequency(DateChangeFrequency frequency) override;
    DayOfWeek roundDateWeekDay() override;
    void setRoundDateWeekDay(DayOfWeek day) override;
    int changeDateOffset() override;
    void setChangeDateOffset(int offset) override;
    std::unique_ptr<QIntValidator> changeDateOffsetValidator() override;
    DateRound dateRound() override;
    void setDateRound(DateRound round) override;
    // The text printed on each day of the month; empty outside months 1 to 12 and years 1900 to 2100.
    QStringList dataPreview(int month, int year) override;

    // An empty name restores the own settings; a missing name keeps the current ones.
    void setGlobalObject(QString name);
    // Rebuilds the display format and the text after a settings change.
    void updateProperties();
    // Recomputes the text for the clock's date; without force only when that date changed.
    void generateCurrentContent(bool force);
    // Sets the current text to what the calendar prints on that date.
    void generateContent(QDate date);
    // Moves the date to the rounding weekday as the rounding rule says.
    void roundDate(QDate& date) const;

private:
    // The day a month period begins, before rounding: invalid for a change-date offset below 1.
    QDate changeDayOfMonth(QDate dayInMonth) const;
    QDate periodStart(QDate date) const;

    QString m_dateFormat = QStringLiteral("dd.MM.yyyy");
    QChar m_dateSeparator = QLatin1Char('.');
    int m_daysOffset = 0;
    int m_monthsOffset = 0;
    int m_yearsOffset = 0;
    ChangeFrequency m_dateChangeFrequency;
    DateRounding m_dateRound;
    Week m_roundDateWeekDay;
    int m_changeDateOffset = 1;
    QJsonObject m_ownProperties;
    QDate m_lastDate;
    QString m_displayFormat;
    QString m_currentContent;
};
