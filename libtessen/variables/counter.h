#pragma once
// A counter variable: chained sections that count from printout to printout, optionally linked to a global counter.

#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/tessenexport.h"
#include "variablecontent.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

class TESSEN_EXPORT Counter : public VariableContent, public CounterInterface
{
public:
    class TESSEN_EXPORT Section final : public CounterSectionInterface
    {
    public:
        class TESSEN_EXPORT CounterDirection
        {
        public:
            CounterDirection(CountingDirection direction);
            // Any text but "Down" gives Up.
            explicit CounterDirection(const QString& text);

            CountingDirection direction() const { return m_direction; }
            QString toString() const;
            static bool isStringValid(const QString& text);

        private:
            CountingDirection m_direction;
        };

        class TESSEN_EXPORT StartOption
        {
        public:
            StartOption(CounterStartOption option);
            // An unknown text gives LastValue.
            explicit StartOption(const QString& text);

            CounterStartOption startOption() const { return m_option; }
            QString toString() const;
            static bool isStringValid(const QString& text);

        private:
            CounterStartOption m_option;
        };

        class TESSEN_EXPORT FillIn
        {
        public:
            FillIn(CounterFillIn fillIn);
            // An unknown text gives Space.
            explicit FillIn(const QString& text);

            CounterFillIn fillIn() const { return m_fillIn; }
            QString toString() const;
            static bool isStringValid(const QString& text);

        private:
            CounterFillIn m_fillIn;
        };

        // The counter is told of every change of the section's settings; may be null.
        explicit Section(VariableContent* counter = nullptr);
        ~Section() = default;

        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;

        int min() override;
        void setMin(int min) override;
        std::unique_ptr<QIntValidator> minValidator() override;
        int max() override;
        void setMax(int max) override;
        std::unique_ptr<QIntValidator> maxValidator() override;
        int startValue() override;
        void setStartValue(int value) override;
        std::unique_ptr<QIntValidator> startValueValidator() override;
        int step() override;
        void setStep(int step) override;
        std::unique_ptr<QIntValidator> stepValidator() override;
        CountingDirection countingDirection() override;
        void setCountingDirection(CountingDirection direction) override;
        CounterStartOption counterStartOption() override;
        void setCounterStartOption(CounterStartOption option) override;
        CounterFillIn counterFillIn() override;
        void setCounterFillIn(CounterFillIn fillIn) override;
        bool visible() override;
        void setVisible(bool visible) override;
        QString suffix() override;
        void setSuffix(QString suffix) override;
        int value() override;
        bool setValue(int value) override;
        QList<ObjectInterface::ObjectParameters> validate() override;
        const QList<ObjectInterface::ObjectParameters>& getInvalidParameters() const override;

        // Every key is applied; false when one was missing or of the wrong type.
        bool setProperties(QJsonObject json);
        QJsonObject toJson();
        // True when the value wrapped, so that the next section has to advance.
        bool tick();
        QString content();
        void reset();
        void setPrintStartvalue();
        void updateProperties();
        void loadLastValue(int value);
        int length();

    private:
        int m_min = 0;
        int m_max = 9;
        int m_startValue = 0;
        int m_step = 1;
        CounterDirection m_countingDirection{CountingDirection::Up};
        StartOption m_counterStartOption{CounterStartOption::LastValue};
        FillIn m_counterFillIn{CounterFillIn::Without};
        bool m_visible = true;
        QString m_suffix;
        void changed();

        VariableContent* m_counter;
        QList<ObjectInterface::ObjectParameters> m_invalidParameters;
        int m_value = 0;
        int m_lastValue = 0;
        bool m_lastValueLoaded = false;
        int m_length = 1;
        std::mutex m_valueMutex;
    };

    explicit Counter(VariableContentToObjectInterface* owner);
    ~Counter() override;

    QString globalObjectName() override;
    // Only a global counter qualifies: a link to another type would leave the counter without sections.
    bool globalObjectNameValidation(QString name) override;
    // A global variable named that the registry does not hold.
    ObjectInterface::ObjectStatus fault() override;
    QList<ObjectInterface::ObjectParameters> validate() override;
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    bool reportsEverySettingsChange() const override { return true; }
    bool changesOnItsOwn() const override { return false; }
    void onNextPrintout() override;
    void onPrintStop() override;
    void setState(QJsonObject state) override;
    QJsonObject getState() override;
    QString refreshContent() override;

    void setNumberOfSections(int count) override;
    int numberOfSections() override;
    CounterSectionInterface* section(int index) override;
    void setGlobalObjectName(QString name) override;
    bool reversedSectionSequence() override;
    void setReversedSectionSequence(bool reversed) override;
    void reset() override;

    void setGlobalObject(QString name);
    void loadState(QJsonObject json);
    QJsonObject state();

private:
    // The registry's counter of that name; null when it holds none or a variable of another type.
    static VariableContent* globalCounter(const QString& name);

    std::vector<std::unique_ptr<Section>> m_sections;
    bool m_reversedSectionSequence = false;
    QJsonObject m_ownProperties;
    QJsonObject m_ownState;
};
