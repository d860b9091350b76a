// The application log. Any thread may write to it. The game's channels are in dbg.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"

namespace Log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

/// Without arguments the text is written as it stands; with them it is a pattern for strFormat.
template <class... Args>
void format(Level level, std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) write(level, text);
    else write(level, strFormat(text, args...));
}

void info(std::string_view text, const auto&... args) { Log::format(Level::Info, text, args...); }
void warning(std::string_view text, const auto&... args) { Log::format(Level::Warning, text, args...); }
void error(std::string_view text, const auto&... args) { Log::format(Level::Error, text, args...); }

/// Lines of this level and above go to standard error; warnings at first.
void setConsoleLevel(Level level);

/// How many error lines this process has written.
int errorCount();

/// Hears every line for as long as it lives, on the thread that writes it, one line at a time.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback m_callback;
};

/// Keeps the lines written while it lives.
class Capture {
public:
    Capture();

    bool contains(std::string_view text) const;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Listener m_listener;
};

}  // namespace Log
