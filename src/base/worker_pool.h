// Threads that share out read-only work: path searches, the scoring of targets and terrain meshes.
#pragma once

#include <functional>
#include <memory>
#include <string>

class WorkerPool {
public:
    WorkerPool(const std::string& name, int workers);
    ~WorkerPool();

    /// The pool "AI_HELPER", with one worker fewer than the device has cores.
    static WorkerPool& shared();

    /// Calls `job(i)` for every i below `count`, on the caller and up to `helpers` of the workers, and
    /// returns when all are done. Jobs must not wait or draw from the shared generators. The first job's
    /// exception, by index, is rethrown. Short jobs gain from fewer helpers: each must be woken.
    void forEach(int count, const std::function<void(int)>& job, int helpers = kEveryWorker);

    /// Calls `lead()` and then `help()` on the caller while up to `helpers` of the workers call `help()`, and
    /// returns when all are done: the lead hands out work as it goes, and whoever helps takes it. `help` must
    /// return once `lead` has returned and nothing is left. The caller's exception comes first, then the
    /// workers' as by `forEach`; whatever unwinds the caller, the workers are done first.
    void alongside(const std::function<void()>& lead, const std::function<void()>& help, int helpers);

    static constexpr int kEveryWorker = -1;

    /// Tells the processor that the caller spins, waiting for another thread.
    static void pause();

private:
    struct Threads;

    int helpersFor(int helpers) const;

    std::unique_ptr<Threads> m_threads;
};
