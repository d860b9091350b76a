#include "script/runtime/timers.h"

#include <algorithm>
#include <chrono>

#include "base/local_time.h"
#include "base/log.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "script/runtime/values/host_error.h"

namespace script {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
/// Of one engine. Each due timer costs the frame a call, and a script whose timers set two more each would
/// otherwise keep the frames ever longer.
constexpr std::ptrdiff_t kMaxTimers = 1'000;

double clockNow() { return tasks::virtualTime() ? tasks::now() : KeloTimerHost::RealClock(); }

double dueAfter(int milliseconds) { return clockNow() + milliseconds / kMillisecondsPerSecond; }

/// The local time now, in whole milliseconds since the start of the year 1, as the log gives a timer's times.
std::int64_t localMillisecondsNow() { return LocalTime::now().ticks / 10'000; }

}  // namespace

std::function<double()> KeloTimerHost::RealClock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
};

KeloTimerHost& KeloTimerHost::Ensure() {
    if (Inst) return *Inst;
    tasks::scene().start([] {
        KeloTimerHost host;
        const ScopedValue live(Inst, &host);
        for (;;) {
            tasks::nextFrame();
            host.Update();
        }
    });
    return *Inst;
}

std::int64_t KeloTimerHost::Schedule(const void* owner, int milliseconds, bool forever,
                                     std::function<void()> callback) {
    const auto owned = [owner](const auto& entry) { return entry.second.owner == owner; };
    if (std::ranges::count_if(m_timers, owned) >= kMaxTimers) throw HostError("There are too many timers.");
    const double due = dueAfter(milliseconds);
    m_timers.emplace(++m_lastId, TimerCallback{owner, forever, milliseconds, due, std::move(callback)});
    const std::int64_t now = localMillisecondsNow();
    Log::info("id:{0},forever:{1},time:{2},next:{3},now:{4}", m_lastId, forever, milliseconds,
              now + milliseconds, now);
    return m_lastId;
}

void KeloTimerHost::ClearOwnedBy(const void* owner) {
    std::erase_if(m_timers, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void KeloTimerHost::Clear() {
    m_timers.clear();
    DelegateUpdate = {};
}

/// A callback may add and cancel timers at will. Those that it adds wait for the next frame, or one that
/// re-arms itself without delay would never let the frame end.
void KeloTimerHost::Update() {
    const std::int64_t newest = m_lastId;
    for (auto next = m_timers.begin(); next != m_timers.end() && next->first <= newest;) {
        const std::int64_t id = next->first;
        TimerCallback& timer = next->second;
        if (clockNow() > timer.next_timeout) {
            const bool forever = timer.forever;
            const std::function<void()> callback = timer.callback;
            callback();  // which may cancel it, or destroy its engine and so its timers
            if (!forever) m_timers.erase(id);
            else if (const auto again = m_timers.find(id); again != m_timers.end())
                again->second.next_timeout = dueAfter(again->second.time);
        }
        next = m_timers.upper_bound(id);
    }
    if (DelegateUpdate) DelegateUpdate(tasks::deltaTime());
}

}  // namespace script
