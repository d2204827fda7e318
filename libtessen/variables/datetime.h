#pragma once
// A date-time variable: the library clock's now, moved by offsets, in a chosen calendar, written through % conversions.

#include "interfaces/datetimeinterface.h"
#include "interfaces/tessenexport.h"
#include "variablecontent.h"

#include <QChar>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>

class TESSEN_EXPORT DateTime : public VariableContent, public DateTimeInterface
{
public:
    class TESSEN_EXPORT CalendarType
    {
    public:
        CalendarType(CalendarTypes type);
        // "Julian" and "Hijri" give their value; any other text gives Gregorian.
        explicit CalendarType(const QString& text);

        CalendarTypes type() const { return m_type; }
        // "" for a value outside the three calendars.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        CalendarTypes m_type;
    };

    class TESSEN_EXPORT DataFormat
    {
    public:
        DataFormat() = default;
        DataFormat(DataFormatting format);
        // Any text but the five names gives DateTime.
        explicit DataFormat(const QString& text);

        DataFormatting format() const { return m_format; }
        // "" for a value outside the five choices.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        DataFormatting m_format = DataFormatting::DateTime;
    };

    class TESSEN_EXPORT DateTimeFormat
    {
    public:
        DateTimeFormat() = default;
        DateTimeFormat(DateTimeFormatting format);
        // Any text but the four names gives ByLanguageDefault.
        explicit DateTimeFormat(const QString& text);

        DateTimeFormatting format() const { return m_format; }
        // "" for a value outside the four choices.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        DateTimeFormatting m_format = DateTimeFormatting::ByLanguageDefault;
    };

    // The owner may be null (a global variable); such an engine never rebuilds its formatting string.
    explicit DateTime(VariableContentToObjectInterface* owner);
    ~DateTime() override;

    QList<ObjectInterface::ObjectParameters> validate() override;
    // False, and the owner's status DataCorruption, for a missing or mistyped key or an invalid locale.
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    bool reportsEverySettingsChange() const override { return true; }
    // Empty while the locale is invalid.
    QString refreshContent() override;

    CalendarTypes calendarType() override;
    void setCalendarType(CalendarTypes type) override;
    DataFormatting dataFormatting() override;
    void setDataFormatting(DataFormatting formatting) override;
    QString formattingString() override;
    // In editor mode the built string replaces it at once unless the data formatting is User.
    void setFormattingString(QString formattingString) override;
    std::unique_ptr<QRegularExpressionValidator> formattingStringValidator() override;
    DateTimeFormatting dateFormatting() override;
    void setDateFormatting(DateTimeFormatting formatting) override;
    QList<QString> supportedDateFormats() override;
    QString dateFormattingString() override;
    void setDateFormattingString(QString pattern) override;
    QChar dateSeparator() override;
    void setDateSeparator(QChar separator) override;
    DateTimeFormatting timeFormatting() override;
    void setTimeFormatting(DateTimeFormatting formatting) override;
    QList<QString> supportedTimeFormats() override;
    QString timeFormattingString() override;
    void setTimeFormattingString(QString pattern) override;
    QChar timeSeparator() override;
    void setTimeSeparator(QChar separator) override;
    QString locale() override;
    // ".utf8" is removed and the code checked.
    void setLocale(QString locale) override;
    int timeOffset() override;
    void setTimeOffset(int hours) override;
    std::unique_ptr<QIntValidator> timeOffsetValidator() override;
    int dateOffset() override;
    void setDateOffset(int days) override;
    std::unique_ptr<QIntValidator> dateOffsetValidator() override;

    // Cleans and checks the locale and, in editor mode, rebuilds the formatting string from the choices.
    void updateProperties();
    // True when Qt names the locale exactly as the code is written ("pl_PL", "C"; not "pl").
    bool localeValidation() const;

private:
    QString datePart() const;
    QString timePart() const;

    DataFormat m_dataFormatting;
    QString m_formattingString;
    DateTimeFormat m_dateFormatting;
    QString m_dateFormattingString;
    QChar m_dateSeparator;
    QList<QString> m_supportedDateFormats;
    DateTimeFormat m_timeFormatting;
    QString m_timeFormattingString;
    QChar m_timeSeparator;
    QList<QString> m_supportedTimeFormats;
    QString m_locale;
    int m_timeOffset = 0;
    int m_dateOffset = 0;
    CalendarType m_calendarType{CalendarTypes::Gregorian};
    bool m_localeInvalid = false;
    QLocale m_formattingLocale;
};
