#include "projectmanagertimeengine.h"

ProjectManagerTimeEngine& ProjectManagerTimeEngine::instance()
{
    static ProjectManagerTimeEngine engine;
    return engine;
}

void ProjectManagerTimeEngine::setTime(const TimePoint& time)
{
    m_time = time;
}

void ProjectManagerTimeEngine::setTimeToNow()
{
    setTime(std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

QDateTime ProjectManagerTimeEngine::time() const
{
    const auto seconds = std::chrono::floor<std::chrono::seconds>(m_time.time_since_epoch());
    return QDateTime::fromSecsSinceEpoch(seconds.count(), Qt::LocalTime);
}
