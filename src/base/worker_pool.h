// Threads that share out read-only work: path searches, the scoring of targets and terrain meshes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// What a worker may spend of the processor on being at hand, rather than on work that the caller could not
/// do without it: it earns a share of the time that passes, and spends the time that it spins looking out for
/// work or helps where the caller would do without it. So the workers together take at most that share more
/// of the processor than the caller alone, however busy the machine is and whether or not their help pays.
class WorkerAllowance {
public:
    using Clock = std::chrono::steady_clock;
    /// A worker that has slept long may spin no longer than this at once.
    static constexpr std::chrono::duration<double> kMost = std::chrono::milliseconds(2);

    explicit WorkerAllowance(double share, Clock::time_point now = Clock::now())
        : m_share(share), m_since(now) {}

    /// Counts the time since the last call as spent at hand, or else as asleep or at needed work.
    void pass(Clock::time_point now, bool atHand);
    bool left() const { return m_left > m_left.zero(); }
    std::chrono::duration<double> leftTime() const { return m_left; }

private:
    double m_share;
    Clock::time_point m_since;
    std::chrono::duration<double> m_left = kMost;
};

class WorkerPool {
public:
    /// Of the time that passes, the share of one processor that all the workers together may be at hand.
    static constexpr double kShareAtHand = 0.2;

    WorkerPool(const std::string& name, int workers, double shareAtHand = kShareAtHand);
    ~WorkerPool();

    /// The pool "AI_HELPER", with one worker fewer than the device has cores.
    static WorkerPool& shared();

    /// Calls `job(i)` for every i below `count`, on the caller and up to `helpers` of the workers, and
    /// returns when all are done. Jobs must not wait or draw from the shared generators. The first job's
    /// exception, by index, is rethrown. Short jobs gain from fewer helpers: each must be woken.
    void forEach(int count, const std::function<void(int)>& job, int helpers = kEveryWorker);

    /// Calls `lead()` and then `help()` on the caller while up to `helpers` of the workers call `help()`, and
    /// returns when all are done: the lead hands out work as it goes, and whoever helps takes it. `help` must
    /// return once `lead` has returned and nothing is left. A worker whose allowance is spent leaves its part
    /// to the caller. The caller's exception comes first, then the workers' as by `forEach`; whatever unwinds
    /// the caller, the workers are done first.
    void alongside(const std::function<void()>& lead, const std::function<void()>& help, int helpers);

    static constexpr int kEveryWorker = -1;

    /// Tells the processor that the caller spins, waiting for another thread.
    static void pause();

private:
    struct Threads;

    int helpersFor(int helpers) const;

    std::unique_ptr<Threads> m_threads;
};
