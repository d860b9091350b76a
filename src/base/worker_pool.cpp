#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

#include "base/platform.h"
#include "base/scoped.h"

namespace {

/// One call of `forEach`. Whoever works on it takes the next index until none is left.
class Batch {
public:
    Batch(int count, const std::function<void(int)>& job, int helpers, bool optional)
        : m_job(job), m_failures(count), m_unfinished(count), m_seats(helpers), m_optional(optional) {}

    /// Whether a worker may help: the caller says how many should.
    bool join() { return m_seats.fetch_sub(1) > 0; }

    /// Whether the caller would do without the workers the jobs that they leave, as in `alongside`.
    bool optional() const { return m_optional; }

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

    // The last jobs are usually over before the caller could be woken.
    void wait() {
        for (int spin = 0; spin < kPatience && m_unfinished > 0; ++spin) std::this_thread::yield();
        for (int left = m_unfinished; left > 0; left = m_unfinished) m_unfinished.wait(left);
    }

    void finish() {
        wait();
        for (const std::exception_ptr& failure : m_failures)
            if (failure) std::rethrow_exception(failure);
    }

private:
    static constexpr int kPatience = 100;

    const std::function<void(int)>& m_job;
    std::vector<std::exception_ptr> m_failures;
    std::atomic<int> m_next = 0;
    std::atomic<int> m_unfinished;
    std::atomic<int> m_seats;
    const bool m_optional;
};

using Clock = WorkerAllowance::Clock;

}  // namespace

struct WorkerPool::Threads {
    // Hands a batch to the workers, and wakes as many as it wants of those not looking out already.
    void post(const std::shared_ptr<Batch>& batch, int wanted);

    void serve(const std::stop_token& stop) {
        WorkerAllowance allowance(shareEach);
        while (const std::shared_ptr<Batch> batch = next(stop, allowance)) {
            const bool optional = batch->optional();
            if ((!optional || allowance.left()) && batch->join()) batch->work();
            allowance.pass(Clock::now(), optional);
            const std::scoped_lock lock(mutex);
            std::erase(batches, batch);
            queued = !batches.empty();
        }
    }

    // A worker that has just helped looks out for the next batch a while before it sleeps, as long as its
    // allowance lasts: the computer's searches follow each other closely, and each is over in less time than
    // a sleeping thread takes to wake; waking the workers would also hold up the search that wants them by a
    // third of its time. It spins rather than yield at every turn, which took time from the thread it helps,
    // and yields now and then.
    std::shared_ptr<Batch> next(const std::stop_token& stop, WorkerAllowance& allowance) {
        ++lookingOut;
        int round = 0;
        for (const auto until = Clock::now() + kLookout;
             allowance.left() && Clock::now() < until && !stop.stop_requested();
             allowance.pass(Clock::now(), true)) {
            if (queued) {
                const std::scoped_lock lock(mutex);
                if (!batches.empty()) {
                    --lookingOut;
                    allowance.pass(Clock::now(), true);
                    return batches.front();
                }
            }
            for (int i = 0; i < kPausesARound; ++i) WorkerPool::pause();
            if (++round % kRoundsAYield == 0) std::this_thread::yield();
        }
        std::unique_lock lock(mutex);
        --lookingOut;
        ++sleeping;
        const bool woken = wake.wait(lock, stop, [&] { return !batches.empty(); });
        --sleeping;
        allowance.pass(Clock::now(), false);
        return woken ? batches.front() : nullptr;
    }

    static constexpr std::chrono::microseconds kLookout{10000};
    static constexpr int kPausesARound = 64;
    static constexpr int kRoundsAYield = 50;

    double shareEach = 0;  // of the pool's share at hand; set before any worker starts

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<Batch>> batches;
    std::atomic<bool> queued = false;
    std::atomic<int> lookingOut = 0;
    int sleeping = 0;
    std::vector<std::jthread> workers;
};

WorkerPool::WorkerPool(const std::string& name, int workers, double shareAtHand)
    : m_threads(std::make_unique<Threads>()) {
    if (workers > 0) m_threads->shareEach = shareAtHand / workers;
    for (int i = 0; i < workers; ++i) {
        std::jthread& worker = m_threads->workers.emplace_back(
            [threads = m_threads.get()](const std::stop_token& stop) { threads->serve(stop); });
        pthread_setname_np(worker.native_handle(), name.c_str());
    }
}

WorkerPool::~WorkerPool() = default;

void WorkerAllowance::pass(Clock::time_point now, bool atHand) {
    const std::chrono::duration<double> passed = now - m_since;
    m_since = now;
    m_left = std::min(m_left + passed * m_share - (atHand ? passed : passed.zero()), kMost);
}

void WorkerPool::pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool("AI_HELPER", Platform::facts().processorCount - 1);
    return pool;
}

void WorkerPool::Threads::post(const std::shared_ptr<Batch>& batch, int wanted) {
    if (wanted <= 0) return;
    const std::lock_guard lock(mutex);
    batches.push_back(batch);
    queued = true;
    const int toWake = std::min(wanted - lookingOut, sleeping);
    if (toWake >= std::ssize(workers)) wake.notify_all();
    else
        for (int i = 0; i < toWake; ++i) wake.notify_one();
}

int WorkerPool::helpersFor(int helpers) const {
    const int workers = static_cast<int>(m_threads->workers.size());
    return helpers == kEveryWorker ? workers : std::min(helpers, workers);
}

void WorkerPool::forEach(int count, const std::function<void(int)>& job, int helpers) {
    if (count <= 0) return;
    const int wanted = std::min(count - 1, helpersFor(helpers));
    const auto batch = std::make_shared<Batch>(count, job, wanted, false);
    m_threads->post(batch, wanted);
    batch->work();
    batch->finish();
}

// The workers' part is a batch of one job for each helper wanted; what the caller finds untaken after its own
// part, it runs itself, so that it never waits for a worker that has not woken yet.
void WorkerPool::alongside(const std::function<void()>& lead, const std::function<void()>& help,
                           int helpers) {
    const int wanted = std::max(helpersFor(helpers), 0);
    const std::function<void(int)> job = [&](int) { help(); };
    const auto batch = std::make_shared<Batch>(wanted, job, wanted, true);
    m_threads->post(batch, wanted);
    std::exception_ptr failure;
    {
        // Also when the lead is unwound by what is no error, such as a cancelled task, `help` and what it
        // uses outlive the workers.
        const Finally joins([&] {
            batch->work();
            batch->wait();
        });
        try {
            lead();
            help();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    if (!failure) return batch->finish();
    try {
        batch->finish();
    } catch (const std::exception&) {
        // the caller's comes first
    }
    std::rethrow_exception(failure);
}
