// On phones an error on the big map ends the program, after offering to report it. Elsewhere it is only
// logged.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "base/log.h"
#include "base/tasks.h"

/// Listens to the log for as long as it lives. Only the first error is acted on.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

private:
    void hear(Log::Level level, std::string_view line);
    std::optional<std::string> firstError();

    std::mutex m_mutex;  // any thread may log
    std::optional<std::string> m_firstError;
    std::optional<Log::Listener> m_listener;
};
