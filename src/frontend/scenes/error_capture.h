// On phones an error on the big map ends the program, after offering to report it. Elsewhere it is only
// logged.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/tasks.h"

/// Listens to the log for as long as it lives. Each error offers a report of its own.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

private:
    void hear(Log::Level level, std::string_view line);
    bool hasHeard();
    std::vector<std::string> takeErrors();

    std::mutex m_mutex;                 // any thread may log
    std::vector<std::string> m_errors;  // heard and not yet offered
    std::optional<Log::Listener> m_listener;
};
