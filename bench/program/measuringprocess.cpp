/*
 * Starts this same executable again with --measure and turns each name=value line it prints into a
 * map. The child pauses after a line until it reads a newline, so calls to next() set its pace.
 * Once next() gives nothing, finish() judges the exit; measure() runs that whole sequence for one
 * child.
 */
#include "measuringprocess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// Text without a name before an equals sign is skipped, and a value that is no number becomes 0:
// "a=1.5 b" gives one entry.
Line parsed(const QByteArray& text)
{
    Line line;
    for (const QByteArray& pair : text.simplified().split(' ')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            line[QString::fromLatin1(pair.left(equals))] = pair.mid(equals + 1).toDouble();
    }
    return line;
}

} // namespace

MeasuringProcess::MeasuringProcess(const QString& action, const QString& project, int iterations, bool softwareBackend)
    : m_action(action)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (softwareBackend)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    m_process.setProcessEnvironment(environment);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"), action, project, QString::number(iterations)});
}

MeasuringProcess::~MeasuringProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

std::optional<Line> MeasuringProcess::next()
{
    if (m_gaveLine)
        m_process.write("\n");
    for (;;) {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(-1))
                return std::nullopt;
        }
        // A line without pairs is passed over and no newline is sent for it, so stray output does
        // not count as an iteration.
        const Line line = parsed(m_process.readLine());
        if (!line.empty()) {
            m_gaveLine = true;
            return line;
        }
    }
}

bool MeasuringProcess::finish()
{
    // A child still waiting for a line sees the end of its input and goes on; otherwise the
    // unlimited wait below could hang.
    m_process.closeWriteChannel();
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(-1);
    // A process that never started still has the default normal exit and code 0, hence the
    // separate check.
    if (m_process.error() == QProcess::FailedToStart || m_process.exitStatus() != QProcess::NormalExit
        || m_process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(m_action), m_process.readAllStandardError().constData());
        return false;
    }
    return true;
}

std::vector<Line> measure(const QString& action, const QString& project, int iterations, bool softwareBackend)
{
    MeasuringProcess process(action, project, iterations, softwareBackend);
    std::vector<Line> lines;
    while (const std::optional<Line> line = process.next())
        lines.push_back(*line);
    if (!process.finish())
        return {};
    return lines;
}
