// The timers behind setTimeout and setInterval, shared by all engines and driven by the frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace script {

/// Comes into being with the first timer and lives in the current scene: when that closes, its timers are
/// gone and ids begin at 1 again.
class KeloTimerHost {
public:
    static inline KeloTimerHost* Inst = nullptr;
    static KeloTimerHost& Ensure();

    /// Gives the timer's id. The callback runs in a later frame, at most once in each, and must not wait.
    std::int64_t Schedule(const void* owner, int milliseconds, bool forever, std::function<void()> callback);
    /// For intervals as well. Whether there was such a timer.
    bool ClearTimeout(std::int64_t id) { return m_timers.erase(id) > 0; }
    void ClearOwnedBy(const void* owner);
    void Clear();
    bool empty() const { return m_timers.empty(); }
    std::size_t size() const { return m_timers.size(); }

    /// Called after each frame's timers, with the frame's length in seconds.
    std::function<void(float)> DelegateUpdate;

    /// In real time, due times are read in seconds on this clock, which goes on while no frame runs: after
    /// a pause, every timer that fell due meanwhile fires in the first frame. A steady clock, so that setting
    /// the device's clock back, or summer time ending, holds no timer back. In virtual time they are read on
    /// the frames' clock.
    static std::function<double()> RealClock;

private:
    struct TimerCallback {
        const void* owner;
        bool forever;
        int time;             // in milliseconds
        double next_timeout;  // in seconds, on the timers' clock
        std::function<void()> callback;
    };

    void Update();

    std::map<std::int64_t, TimerCallback> m_timers;  // by id, and so in the order of their making
    std::int64_t m_lastId = 0;
};

}  // namespace script
