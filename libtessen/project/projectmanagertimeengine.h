#pragma once
// The library clock: the one "now" that every variable of a refresh sees.

#include "interfaces/tessenexport.h"

#include <QDateTime>

#include <atomic>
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
    // A printing client may set the time on one thread while another renders a date.
    std::atomic<TimePoint::rep> m_nanoseconds{0};
};
