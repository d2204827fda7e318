#include "script.h"

#include "interfaces/objectinterface.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/variablecontenttoobjectinterface.h"
#include "project/projectmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/types.h>

#include <csignal>
#include <unistd.h>
#endif

namespace {

using Status = ObjectInterface::ObjectStatus;

std::atomic<std::chrono::milliseconds::rep> timeLimitMs = Script::defaultTimeLimit.count();
// Starting the interpreter is the system's part, slow on a loaded machine; it does not count against the
// script's own time.
constexpr int startLimitMs = 30000;

// All runs of one kind share one result file, from whichever thread they come.
std::mutex& resultFileMutex(const QString& resultFileName)
{
    static std::mutex registryMutex;
    static std::map<QString, std::mutex> mutexes;
    const std::lock_guard lock(registryMutex);
    return mutexes.try_emplace(resultFileName).first->second;
}

// The script gets what it needs to run, not the secrets the library's process may hold.
QProcessEnvironment reducedEnvironment()
{
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const char* key : {"PATH", "HOME", "LANG", "TMPDIR"}) {
        const QString name = QString::fromLatin1(key);
        if (system.contains(name))
            environment.insert(name, system.value(name));
    }
    return environment;
}

// A script runs in a process group of its own, so that whatever it starts (a shell command in the background,
// a nohup job, proc_open) can be ended together with it. Windows has no such group here: there a script's
// children are not ended (a job object would do it).
void startInOwnProcessGroup(QProcess& process)
{
#ifdef Q_OS_UNIX
    // Runs between fork and exec of a process with threads: async-signal-safe calls only.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#else
    Q_UNUSED(process);
#endif
}

// Whether the started interpreter leads its own group, so that ending the group reaches all it starts.
bool leadsOwnProcessGroup(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 1 && ::getpgid(pid_t(pid)) == pid_t(pid);
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// The group's id stays taken while any of its members lives, so this reaches no other process.
void endProcessGroup(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Group 1 would be every process the library may signal.
    if (pid > 1)
        ::kill(-pid_t(pid), SIGKILL);
#else
    Q_UNUSED(pid);
#endif
}

// The result file's text after a clean run, or nothing.
std::optional<QString> runInterpreter(const QString& interpreter, const QString& scriptPath, const QString& input,
                                      const QString& tmpPath, const QString& resultPath)
{
    if (interpreter.isEmpty())
        return std::nullopt;

    QProcess process;
    process.setProgram(interpreter);
    // "--" ends the interpreter's options: an input such as "-r..." must reach the script, not run as code.
    process.setArguments({QStringLiteral("-f"), scriptPath, QStringLiteral("--"), input, resultPath});
    if (!tmpPath.isEmpty() && QFileInfo(tmpPath).isDir())
        process.setWorkingDirectory(tmpPath);
    process.setProcessEnvironment(reducedEnvironment());
    // Never read: a full pipe must not stall the script.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    startInOwnProcessGroup(process);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(startLimitMs))
        return std::nullopt;
    // Read now: once the interpreter is gone the process no longer tells it.
    const qint64 group = process.processId();
    if (!leadsOwnProcessGroup(group)) {
        process.kill();
        process.waitForFinished(startLimitMs);
        return std::nullopt;
    }

    const int limitMs = int(timeLimitMs.load());
    const bool finished = process.waitForFinished(limitMs);
    // A run is over when the interpreter returns or meets the limit: nothing the script started outlives it, nor
    // writes into the result file after it.
    endProcessGroup(group);
    if (!finished) {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(limitMs);
        }
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;

    QFile result(resultPath);
    if (!result.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(result.readAll());
}

}

Script::Script(VariableContentToObjectInterface* owner, QString resultFileName)
    : m_resultFileName(std::move(resultFileName))
    , m_owner(owner)
{
}

void Script::setName(QString name)
{
    if (m_owner) {
        const Status status = m_owner->status();
        if (status == Status::InvalidScript || status == Status::NoScript || status == Status::ScriptExecutionError)
            m_owner->setStatus(Status::Ok);
    }

    m_name = std::move(name);
    m_path = ProjectManager::absolutePath(ProjectManager::scriptsFilesDirectoryPathStatic(), m_name);
    m_interpreter = 0;
    if (m_name.isEmpty())
        return;

    if (m_path.isEmpty()) {
        if (m_owner)
            m_owner->setStatus(Status::NoScript);
        return;
    }
    if (scriptValidation(m_path))
        m_interpreter = 1;
    else if (m_owner)
        m_owner->setStatus(Status::InvalidScript);
}

bool Script::followFile()
{
    if (m_name.isEmpty()
        || ProjectManager::absolutePath(ProjectManager::scriptsFilesDirectoryPathStatic(), m_name) == m_path)
        return false;
    setName(m_name);
    return true;
}

QByteArray Script::followedStamp() const
{
    if (m_name.isEmpty())
        return {};
    return ProjectManager::absolutePath(ProjectManager::scriptsFilesDirectoryPathStatic(), m_name).toUtf8();
}

ObjectInterface::ObjectStatus Script::fault() const
{
    if (m_name.isEmpty())
        return Status::Ok;
    if (m_path.isEmpty())
        return Status::NoScript;
    return m_interpreter == 0 ? Status::InvalidScript : Status::Ok;
}

QString Script::run(QString input)
{
    std::optional<QString> result = tryRun(input);
    if (!result) {
        m_owner->setStatus(Status::ScriptExecutionError);
        return input;
    }
    // A run that succeeds again ends the failure an earlier run reported.
    if (m_owner && m_interpreter != 0 && m_owner->status() == Status::ScriptExecutionError)
        m_owner->setStatus(Status::Ok);
    return *std::move(result);
}

std::optional<QString> Script::tryRun(const QString& input)
{
    // Without an owner there is no project to name the interpreter and nobody to report to.
    if (m_interpreter == 0 || !m_owner)
        return input;
    ObjectToProjectInterface* project = m_owner->project();
    if (!project)
        return std::nullopt;

    const QString tmpPath = project->tmpPath();
    // Absolute, since the interpreter runs in the temporary folder and a relative path would move with it.
    const QString resultPath = QDir(tmpPath).absoluteFilePath(m_resultFileName);

    const std::lock_guard lock(resultFileMutex(m_resultFileName));
    // A file left behind must never pass for this run's result.
    QFile::remove(resultPath);
    std::optional<QString> result;
    if (!QFileInfo::exists(resultPath))
        result = runInterpreter(project->phpInterpreterPath(), m_path, input, tmpPath, resultPath);
    QFile::remove(resultPath);
    return result;
}

bool Script::validate(QString name) const
{
    if (name.isEmpty())
        return true;
    return scriptValidation(ProjectManager::absolutePath(ProjectManager::scriptsFilesDirectoryPathStatic(), name));
}

std::chrono::milliseconds Script::timeLimit()
{
    return std::chrono::milliseconds(timeLimitMs.load());
}

void Script::setTimeLimit(std::chrono::milliseconds limit)
{
    timeLimitMs = limit.count();
}

bool Script::scriptValidation(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).completeSuffix() == QLatin1String("php");
}
