#pragma once
// Passes a text through a PHP script of the scripts folder.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <QString>

#include <chrono>
#include <optional>

class VariableContentToObjectInterface;

class TESSEN_EXPORT Script
{
public:
    // The result file name is a bare file name placed in the library's temporary folder.
    Script(VariableContentToObjectInterface* owner, QString resultFileName);

    QString name() const { return m_name; }
    // Clears the script statuses of the owner first, then sets NoScript or InvalidScript when the name fails.
    void setName(QString name);
    // 0 while there is no usable script, 1 for a PHP script.
    int interpreter() const { return m_interpreter; }
    // The script's result, or the input unchanged when there is no script or the run fails.
    QString run(QString input);
    // The same without touching the owner's status: no value when the run failed.
    std::optional<QString> tryRun(const QString& input);
    // True for an empty name; otherwise the file found for the name must pass scriptValidation.
    bool validate(QString name) const;
    // What setting the name found: no file of it (NoScript), a file that is no script
    // (InvalidScript), or Ok, also for no name.
    ObjectInterface::ObjectStatus fault() const;
    // Looks the name up again, as setting it does, when the file found for it is another now or gone;
    // true when it did. A file rewritten in place needs nothing: every run reads it.
    bool followFile();
    // The file followFile would find now: it changes whenever followFile would look the name up again.
    QByteArray followedStamp() const;

    // A path whose complete suffix is exactly "php".
    static bool scriptValidation(const QString& path);

    // How long a script may run once its interpreter has started, for every run of the process.
    static constexpr std::chrono::milliseconds defaultTimeLimit{1000};
    static std::chrono::milliseconds timeLimit();
    // Only tests change it: on a busy machine PHP alone may take longer than the second to start up.
    static void setTimeLimit(std::chrono::milliseconds limit);

private:
    QString m_resultFileName;
    int m_interpreter = 0;
    QString m_name;
    QString m_path;
    VariableContentToObjectInterface* m_owner;
};
