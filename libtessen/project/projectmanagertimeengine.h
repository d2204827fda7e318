#pragma once
// The library clock: the one "now" that every variable of a refresh sees.

#include "interfaces/tessenexport.h"

#include <QDateTime>

#include <chrono>

class TESSEN_EXPORT ProjectManagerTimeEngine
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

    static ProjectManagerTimeEngine& instance();

    void setTime(const TimePoint& time);
    void setTimeToNow();
    // Local time, in whole seconds: the fraction is dropped, not rounded.
    QDateTime time() const;

private:
    TimePoint m_time{};
};
