#pragma once
// One measurement of the program's benchmark in a new process of this program, spoken to a line at a
// time: the process prints a line of figures per iteration, then waits for a line on its standard
// input before it goes on, so the driver can put another process's iterations between its own.

#include <QProcess>
#include <QString>

#include <map>
#include <optional>
#include <vector>

using Line = std::map<QString, double>;

class MeasuringProcess
{
public:
    MeasuringProcess(const QString& action, const QString& project, int iterations, bool softwareBackend);
    ~MeasuringProcess();

    // The next line, once the process was let go on from the one before; nothing when it ended.
    std::optional<Line> next();
    // Lets the process end; whether it ended well. Tells why not on standard error.
    bool finish();

private:
    QString m_action;
    QProcess m_process;
    bool m_gaveLine = false;
};

// Every line of a measurement run alone; none when it failed.
std::vector<Line> measure(const QString& action, const QString& project, int iterations, bool softwareBackend);
