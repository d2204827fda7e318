#pragma once
// Sets the time scripts may run for while it lives, and sets the one before back afterwards.

#include "variables/script.h"

#include <chrono>

class ScriptTimeLimit
{
public:
    // For tests that look at what scripts do, not at their limit: on a busy machine (sanitizer
    // builds, tests in parallel) PHP alone may take longer than the second to start up.
    static constexpr std::chrono::milliseconds lenient{std::chrono::seconds(30)};

    explicit ScriptTimeLimit(std::chrono::milliseconds limit = lenient)
        : m_before(Script::timeLimit())
    {
        Script::setTimeLimit(limit);
    }
    ~ScriptTimeLimit() { Script::setTimeLimit(m_before); }
    ScriptTimeLimit(const ScriptTimeLimit&) = delete;
    ScriptTimeLimit& operator=(const ScriptTimeLimit&) = delete;

private:
    std::chrono::milliseconds m_before;
};
