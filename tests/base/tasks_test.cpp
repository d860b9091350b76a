/*
 * Checks the cooperative tasks and the worker pool. A task runs inside start() until its first
 * wait, and from then on runFrame() resumes it; run() drives frames until its task has ended.
 * Cancelling unwinds a task from the wait it stands in, so its destructors run. WorkerPool is
 * tested apart from that: forEach() spreads numbered jobs, and alongside() runs a lead together
 * with helpers, for which Handout plays the shared work.
 */
#include "base/tasks.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/scoped.h"
#include "base/worker_pool.h"

using testing::ElementsAre;

namespace {

// The condition never holds, so a task in here ends by being cancelled or by the limit given to
// run().
void waitForEver() {
    tasks::until([] { return false; });
}

TEST(Tasks, RunToTheirFirstWaitAndAllResumeAtTheNextFrame) {
    std::string trace;
    for (const char name : {'a', 'b'}) {
        // The name is captured by value, as the loop variable is gone when the task resumes in
        // runFrame().
        tasks::start([&trace, name] {
            trace += name;
            tasks::nextFrame();
            trace += name;
        });
    }
    EXPECT_EQ(trace, "ab");
    tasks::runFrame(0.1f);
    EXPECT_EQ(trace, "abab");
    EXPECT_EQ(tasks::taskCount(), 0);
}

TEST(Tasks, DelayFollowsTheInjectedClock) {
    const auto before = tasks::frameCount();
    tasks::run([] { tasks::delay(2); });
    // Two seconds make 60 frames, so a frame of virtual time lasts 1/30 of a second, whatever the
    // real clock says.
    EXPECT_EQ(tasks::frameCount() - before, 60);
}

TEST(Tasks, TheStackLeftIsThatOfTheTaskRunningNow) {
    constexpr std::size_t kTaskStack = (4 << 20) + (64 << 10);  // some 4 MB, and the frames that begin it
    const std::size_t onThread = tasks::stackLeft();
    std::size_t outer = 0;
    std::size_t afterInner = 0;
    std::size_t inner = 0;
    tasks::run([&] {
        outer = tasks::stackLeft();
        // The inner task has a stack of its own, so running it must leave the figure of the outer
        // one as it was.
        tasks::start([&] { inner = tasks::stackLeft(); }).wait();
        afterInner = tasks::stackLeft();
    });
    EXPECT_GT(outer, 0U);
    EXPECT_LT(outer, kTaskStack);
    EXPECT_GT(inner, 0U);
    EXPECT_LT(inner, kTaskStack);
    EXPECT_EQ(afterInner, outer);
    EXPECT_EQ(tasks::stackLeft(), onThread);
    EXPECT_NE(onThread, outer);
}

TEST(Tasks, AMillionWaitsThatFinishAtOnceUseNoStack) {
    tasks::run([] {
        const std::size_t before = tasks::stackLeft();
        for (int i = 0; i < 1'000'000; ++i) tasks::until([] { return true; });
        for (int i = 0; i < 1000; ++i) tasks::start([] {}).wait();
        // Measured at the same depth as before, so any frame left behind by a wait would show as a
        // smaller number.
        EXPECT_EQ(tasks::stackLeft(), before);
    });
}

TEST(Tasks, ClosingAScopeUnwindsNestedTasksPastErrorHandlers) {
    std::vector<std::string> unwound;
    tasks::Scope scope;
    scope.start([&] {
        const Finally note([&] { unwound.push_back("outer"); });
        const tasks::Task inner = tasks::start([&] {
            const Finally note([&] { unwound.push_back("inner"); });
            // The cancellation passes this handler because tasks::Cancelled is not a
            // std::exception. If it were caught here, "caught" would be in the list and the task
            // would go on after being cancelled.
            try {
                waitForEver();
            } catch (const std::exception&) {
                unwound.push_back("caught");
            }
        });
        inner.wait();
        unwound.push_back("went on");
    });
    // Started outside the scope, so closing the scope must leave it waiting.
    const tasks::Task bystander = tasks::start(waitForEver);

    scope.close();
    EXPECT_THAT(unwound, ElementsAre("inner", "outer"));
    EXPECT_FALSE(bystander.done());
}

TEST(Tasks, ATaskThatClosesItsOwnScopeEndsAtItsNextWait) {
    std::string trace;
    tasks::run([&] {
        // close() returns to the task that called it, as it can't unwind the stack it runs on from
        // outside; the cancellation strikes at nextFrame().
        tasks::scene().close();
        trace += "closed";
        tasks::nextFrame();
        trace += " and went on";
    });
    EXPECT_EQ(trace, "closed");
}

TEST(Tasks, AnExceptionIsLoggedAndTheOthersGoOn) {
    const Log::Capture log;
    tasks::start([] {
        tasks::nextFrame();
        throw std::runtime_error("boom");
    });
    // Started after the failing task and due in the same frame, so it finishes only if the
    // exception does not break off that frame.
    const tasks::Task other = tasks::start(tasks::nextFrame);
    tasks::runFrame(0.1f);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("boom")));
    EXPECT_TRUE(other.done());
}

TEST(Tasks, RunReportsFailuresAndEndlessWaits) {
    EXPECT_THROW(tasks::run([] { throw std::invalid_argument("bad"); }), std::invalid_argument);
    // The second argument limits the wait. A task given up in this way must also be removed, which
    // the count of zero confirms.
    EXPECT_THROW(tasks::run(waitForEver, 1), std::runtime_error);
    EXPECT_EQ(tasks::taskCount(), 0);
}

TEST(Tasks, BackgroundWorkReturnsItsResultOrItsError) {
    tasks::run([] {
        EXPECT_NE(tasks::inBackground([] { return std::this_thread::get_id(); }), std::this_thread::get_id());
        EXPECT_THROW(tasks::inBackground([] { throw std::range_error("far"); }), std::range_error);
    });
}

TEST(Tasks, VirtualTimeCountsTheWaitForBackgroundWorkThatTakesNoFrame) {
    const double before = tasks::backgroundWaitSeconds();
    const std::int64_t frame = tasks::frameCount();
    tasks::run(
        [] { tasks::inBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }); });
    EXPECT_EQ(tasks::frameCount(), frame);
    // sleep_for() sleeps at least the time asked, so 0.02 is a sure lower bound.
    EXPECT_GE(tasks::backgroundWaitSeconds() - before, 0.02);
}

TEST(Tasks, CancellingStopsAndJoinsBackgroundWork) {
    // In virtual time the wait for background work takes no frame, so start() would not return
    // here: the work runs until it is stopped, and the stop comes after start().
    tasks::setVirtualTime(false);
    bool stopped = false;
    const tasks::Task task = tasks::start([&] {
        tasks::inBackgroundStoppable([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            stopped = true;
        });
    });
    task.cancel();
    // A plain bool is enough, because cancel() joins the thread before it returns and the write
    // therefore comes before this read.
    EXPECT_TRUE(stopped);
}

// Workers that may always spin and help: these tests are of what the pool does, not of what it costs.
constexpr double kAlwaysAtHand = 1000;

TEST(WorkerPool, AWorkerIsAtHandForItsShareOfTheTimeThatPasses) {
    using std::chrono::microseconds;
    using Clock = WorkerAllowance::Clock;
    struct Step {
        int micros;
        bool atHand;
        int leftMicros;
    };
    const struct {
        const char* name;
        double share;
        std::vector<Step> steps;
    } cases[] = {
        {"it starts with the most, and spends it spinning", 0.1, {{1000, true, 1100}, {1300, true, -70}}},
        {"asleep it earns its share, up to the most",
         0.1,
         {{1900, true, 290}, {5000, false, 790}, {1000000, false, 2000}}},
        {"needed work earns as sleep does", 0.5, {{3000, true, 500}, {1000, false, 1000}}},
        {"without a share it spins once and never again", 0, {{2000, true, 0}, {1000000, false, 0}}},
    };
    // The balance starts at its most, 2000 microseconds. Time at hand costs its length less the
    // share: at 0.1, 1000 leaves 2000 - 1000 + 100 = 1100, and 1300 more leaves -70. Time not at
    // hand earns the share: 5000 adds 500, and a whole second is cut at 2000.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Clock::time_point now{};
        WorkerAllowance allowance(test.share, now);
        for (const Step& step : test.steps) {
            // Time moves by hand, so the test neither sleeps nor depends on the speed of the
            // machine.
            now += microseconds(step.micros);
            allowance.pass(now, step.atHand);
            EXPECT_NEAR(allowance.leftTime().count() * 1e6, step.leftMicros, 0.01);
            EXPECT_EQ(allowance.left(), step.leftMicros > 0);
        }
    }
}

TEST(WorkerPool, RunsEveryJobOnceAndReportsTheFirstFailure) {
    WorkerPool pool("test", 3, kAlwaysAtHand);
    std::vector<int> runs(1000);
    const auto job = [&](int i) {
        ++runs[i];
        // Jobs 7, 407 and 807 fail. The one reported must be that of the lowest number, whichever
        // thread fails first, and the other jobs must still run.
        if (i % 400 == 7) throw std::runtime_error(std::to_string(i));
    };
    EXPECT_THAT([&] { pool.forEach(1000, job); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("7")));
    EXPECT_THAT(runs, testing::Each(1));
}

// The lead hands out numbers one by one; the helpers take each once, also those handed after they began.
class Handout {
public:
    void hand(int count) {
        // The count is a total from the start, not an addition, and it must stay within the 5000
        // slots of runs. The release store pairs with the acquire load in help().
        for (int i = 0; i < count; ++i) m_handed.store(i + 1, std::memory_order_release);
    }
    void close() { m_closed = true; }

    void help() {
        for (;;) {
            // Read before the count of numbers handed out. In the opposite order, a helper could
            // see an old count, then the lead could hand out more and close, and the helper would
            // leave with numbers still untaken.
            const bool closed = m_closed;
            int next = m_taken;
            if (next < m_handed.load(std::memory_order_acquire)) {
                // The exchange fails if another helper was faster, and the weak form may also fail
                // for no reason; either way the loop looks again.
                if (m_taken.compare_exchange_weak(next, next + 1)) ++runs[static_cast<std::size_t>(next)];
            } else if (closed) {
                return;
            }
        }
    }

    // How often each number was taken, of the first `count`.
    std::vector<int> taken(std::size_t count) const {
        // The iterators convert each atomic to an int by loading it, as a vector of atomics can't
        // be copied.
        return {runs.begin(), runs.begin() + std::ptrdiff_t(count)};
    }

    std::vector<std::atomic<int>> runs = std::vector<std::atomic<int>>(5000);

private:
    std::atomic<int> m_handed = 0;
    std::atomic<int> m_taken = 0;
    std::atomic<bool> m_closed = false;
};

TEST(WorkerPool, HelpersTakeWhatTheLeadHandsOutWhileItGoesOn) {
    WorkerPool pool("test", 3, kAlwaysAtHand);
    Handout handout;
    pool.alongside(
        [&] {
            handout.hand(1);
            while (handout.runs[0] == 0) std::this_thread::yield();  // taken by a worker, as the lead waits
            handout.hand(5000);
            handout.close();
        },
        [&] { handout.help(); }, 2);
    EXPECT_THAT(handout.taken(5000), testing::Each(1));
}

TEST(WorkerPool, TheLeadHelpsItselfWithoutWorkersAndItsFailureComesFirst) {
    WorkerPool idle("test", 0, kAlwaysAtHand);
    Handout alone;
    // With no worker the help runs on the lead's thread after the lead has returned. The lead must
    // have closed the handout by then, or help() would never end.
    idle.alongside([&] { alone.hand(100), alone.close(); }, [&] { alone.help(); }, 2);
    EXPECT_THAT(alone.taken(100), testing::Each(1));

    WorkerPool pool("test", 3, kAlwaysAtHand);
    Handout failing;
    const auto lead = [&] {
        // Closes on the way out of the exception too; without it the helpers would spin for ever
        // and alongside() could not return.
        const Finally closes([&] { failing.close(); });
        failing.hand(100);
        throw std::runtime_error("lead");
    };
    const auto help = [&] {
        failing.help();
        throw std::runtime_error("help");
    };
    EXPECT_THAT([&] { pool.alongside(lead, help, 3); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("lead")));
    EXPECT_THAT(failing.taken(100), testing::Each(1));

    // A lead unwound by a cancelled task, which is no error, still leaves only once every helper is done.
    Handout cancelled;
    std::atomic<int> helped = 0;
    const auto cancelledLead = [&] {
        const Finally closes([&] { cancelled.close(); });
        cancelled.hand(100);
        throw tasks::Cancelled{};
    };
    const auto slowHelp = [&] {
        cancelled.help();
        // Keeps the helpers busy after the lead has been unwound, so that a pool that did not wait
        // for them would show fewer than 3.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++helped;
    };
    EXPECT_THROW(pool.alongside(cancelledLead, slowHelp, 3), tasks::Cancelled);
    EXPECT_EQ(helped, 3);
    EXPECT_THAT(cancelled.taken(100), testing::Each(1));
}

}  // namespace
