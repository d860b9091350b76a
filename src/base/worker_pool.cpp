#include "base/worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

#include "base/platform.h"

namespace {

/// One call of `forEach`. Whoever works on it takes the next index until none is left.
class Batch {
public:
    Batch(int count, const std::function<void(int)>& job)
        : m_job(job), m_failures(count), m_unfinished(count) {}

    void work() {
        for (int i = m_next++; i < std::ssize(m_failures); i = m_next++) {
            try {
                m_job(i);
            } catch (const std::exception&) {
                m_failures[i] = std::current_exception();
            }
            if (--m_unfinished == 0) m_unfinished.notify_all();
        }
    }

    void finish() {
        for (int left = m_unfinished; left > 0; left = m_unfinished) m_unfinished.wait(left);
        for (const std::exception_ptr& failure : m_failures)
            if (failure) std::rethrow_exception(failure);
    }

private:
    const std::function<void(int)>& m_job;
    std::vector<std::exception_ptr> m_failures;
    std::atomic<int> m_next = 0;
    std::atomic<int> m_unfinished;
};

}  // namespace

struct WorkerPool::Threads {
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [&] { return !batches.empty(); })) {
            const std::shared_ptr<Batch> batch = batches.front();
            lock.unlock();
            batch->work();
            lock.lock();
            std::erase(batches, batch);
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<Batch>> batches;
    std::vector<std::jthread> workers;
};

WorkerPool::WorkerPool(const std::string& name, int workers) : m_threads(std::make_unique<Threads>()) {
    for (int i = 0; i < workers; ++i) {
        std::jthread& worker = m_threads->workers.emplace_back(
            [threads = m_threads.get()](const std::stop_token& stop) { threads->serve(stop); });
        pthread_setname_np(worker.native_handle(), name.c_str());
    }
}

WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool("AI_HELPER", Platform::facts().processorCount - 1);
    return pool;
}

void WorkerPool::forEach(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    const auto batch = std::make_shared<Batch>(count, job);
    if (count > 1 && !m_threads->workers.empty()) {
        const std::lock_guard lock(m_threads->mutex);
        m_threads->batches.push_back(batch);
        m_threads->wake.notify_all();
    }
    batch->work();
    batch->finish();
}
