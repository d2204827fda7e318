#pragma once
// Runs work in a child process that is killed at its n-th crash point, as a process killed there would be.

#include "corefilehelpers.h"

#include <functional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// True when the child ran to its end without reaching that step.
inline bool ranToTheEnd(int step, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        static int remaining = 0;
        remaining = step;
        setCrashPointHandler([] {
            if (remaining-- == 0)
                raise(SIGKILL);
        });
        work();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
}
#endif
