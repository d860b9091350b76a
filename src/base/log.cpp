/*
 * Sends a line to standard error, if its level is high enough, and to the registered listeners.
 * One mutex guards the list of callbacks and is held through the whole delivery, so threads that
 * log at the same time take turns.
 */
#include "base/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Log {
namespace {

std::atomic<Level> g_consoleLevel = Level::Warning;
std::atomic<int> g_errorCount = 0;

struct Audience {
    std::recursive_mutex mutex;  // a listener may log
    std::vector<const Listener::Callback*> callbacks;
};

// Built on first use, before any Listener is complete, so that a Listener of static duration is
// destroyed first.
Audience& audience() {
    static Audience instance;
    return instance;
}

void print(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void write(Level level, std::string_view line) {
    // Counted whatever the console level is.
    if (level == Level::Error) ++g_errorCount;
    const std::lock_guard lock(audience().mutex);
    if (level >= g_consoleLevel) print(level, line);
    // By position, because a listener may add or remove another.
    for (std::size_t i = 0; i < audience().callbacks.size(); ++i) (*audience().callbacks[i])(level, line);
}

void setConsoleLevel(Level level) { g_consoleLevel = level; }

int errorCount() { return g_errorCount; }

Listener::Listener(Callback callback) : m_callback(std::move(callback)) {
    const std::lock_guard lock(audience().mutex);
    audience().callbacks.push_back(&m_callback);
}

// Waits for a write on another thread to end, so that no callback is called after its Listener is
// gone.
Listener::~Listener() {
    const std::lock_guard lock(audience().mutex);
    std::erase(audience().callbacks, &m_callback);
}

// `m_listener` is declared last, so the three lists exist before the first line can arrive and
// outlast the registration.
Capture::Capture()
    : m_listener([this](Level level, std::string_view line) {
          (level == Level::Error ? errors : level == Level::Warning ? warnings : infos).emplace_back(line);
      }) {}

bool Capture::contains(std::string_view text) const {
    const auto hasText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return std::ranges::any_of(infos, hasText) || std::ranges::any_of(warnings, hasText) ||
           std::ranges::any_of(errors, hasText);
}

}  // namespace Log
