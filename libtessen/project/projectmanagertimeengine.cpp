#include "projectmanagertimeengine.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

ProjectManagerTimeEngine& ProjectManagerTimeEngine::instance()
{
    static ProjectManagerTimeEngine engine;
    return engine;
}

void ProjectManagerTimeEngine::setTime(const TimePoint& time)
{
    m_nanoseconds.store(time.time_since_epoch().count(), std::memory_order_relaxed);
}

void ProjectManagerTimeEngine::setTimeToNow()
{
    setTime(std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

QDateTime ProjectManagerTimeEngine::time() const
{
    const std::chrono::nanoseconds sinceEpoch{m_nanoseconds.load(std::memory_order_relaxed)};
    const qint64 seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
    // Every date of a refresh asks for the same second, and each conversion to local time has the C
    // library look at the zone file again. Kept per thread, so no lock is needed; a zone set in the
    // environment is compared as well, a changed zone file is seen from the next second on.
    struct Converted
    {
        qint64 seconds = 0;
        std::optional<std::string> zone;
        QDateTime local;
    };
    thread_local std::optional<Converted> converted;
    const char* zone = std::getenv("TZ");
    const bool sameZone = converted && (zone ? converted->zone == std::string_view(zone) : !converted->zone);
    if (!sameZone || converted->seconds != seconds) {
        converted = Converted{seconds, zone ? std::optional<std::string>(zone) : std::nullopt,
                              QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime)};
    }
    return converted->local;
}
