/*
 * Runs functions as fibers that pause inside an ordinary call and go on in a later frame. Starting
 * one runs it at once up to its first pause; after that either the frame loop resumes it, or a
 * cancellation does, with a flag set that makes the pause throw. All of it shares one scheduler
 * without a lock, so tasks are started, waited for and cancelled on the main thread. The
 * scheduler's list owns a task until its fiber has finished, while handles refer to it weakly.
 */
#include "base/tasks.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <future>
#include <ranges>
#include <thread>
#include <vector>

#include <pthread.h>

#include "base/fiber.h"
#include "base/log.h"
#include "base/scoped.h"

namespace tasks {

struct TaskState {
    TaskState(Scope* owner, std::function<void()> body) : scope(owner), fiber(std::move(body)) {}

    Scope* scope;  // null once the scope has let go of it
    Fiber fiber;
    bool running = false;  // it is executing, or has resumed the task that is
    bool cancelled = false;
    std::int64_t waitingSinceFrame = 0;

    // The runtime keeps one exception state per thread, so a task must leave it as it found it.
    int unwindingAtResume = 0;
    std::exception_ptr handledAtResume;
};

namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;
using TaskPtr = std::shared_ptr<TaskState>;

constexpr auto kFrameBudget = 15ms;
constexpr auto kQuickWork = 2ms;  // background work this short is not worth losing a frame for

struct Scheduler {
    std::vector<TaskPtr> live;  // oldest first
    TaskState* current = nullptr;
    double now = 0;
    float deltaTime = 0;
    std::int64_t frame = 0;
    bool virtualTime = false;
    WallClock::time_point frameStart = WallClock::now();
    double backgroundWait = 0;
};

/// Never destroyed: a scope with static storage may close at any point of the program's exit.
Scheduler& scheduler() {
    static Scheduler* const instance = std::make_unique<Scheduler>().release();
    return *instance;
}

thread_local bool t_insideTask = false;

// Resumes nest when a task starts or cancels another, so the values set here hold only for the
// inner block. `task` must not refer to an element of `live`, which the erase below shifts; the
// callers pass copies of their own.
void resume(const TaskPtr& task) {
    {
        const ScopedValue current(scheduler().current, task.get());
        const ScopedValue inside(t_insideTask, true);
        const ScopedValue stackBottom(detail::t_stackBottom, task->fiber.stackBottom());
        const ScopedValue running(task->running, true);
        task->unwindingAtResume = std::uncaught_exceptions();
        task->handledAtResume = std::current_exception();
        task->fiber.resume();
    }
    if (task->fiber.finished()) std::erase(scheduler().live, task);
}

// Resuming lets the pause in `nextFrame` return and throw. A running task cannot be resumed, so it
// only gets the flag.
void cancelTask(const TaskPtr& task) {
    task->cancelled = true;
    if (!task->running && !task->fiber.finished()) resume(task);
}

void throwIfCancelled() {
    if (inTask() && scheduler().current->cancelled) throw Cancelled{};
}

/// Unwinding a task can start others, so this goes on until none that matches is left.
void cancelAll(const std::function<bool(const TaskState&)>& matches) {
    for (;;) {
        const auto newestFirst = scheduler().live | std::views::reverse;
        const auto found =
            std::ranges::find_if(newestFirst, [&](const TaskPtr& t) { return t->scope && matches(*t); });
        if (found == newestFirst.end()) return;
        const TaskPtr task = *found;  // NOLINT(performance-unnecessary-copy-initialization): keeps it alive
        // Stops the task from matching again, so the loop ends even if the task is running and
        // stays in the list. It also keeps the task from starting more through `tasks::start`.
        task->scope = nullptr;
        cancelTask(task);
    }
}

void runLogged(const std::function<void()>& body) {
    try {
        body();
    } catch (const Cancelled&) {
        // Unwound, as asked.
    } catch (const std::exception& error) {
        Log::error("unhandled exception in a task: {0}", error.what());
    }
}

bool frameIsSpent() { return WallClock::now() - scheduler().frameStart >= kFrameBudget; }

const void* threadStackBottom() {
    pthread_attr_t attributes;
    void* bottom = nullptr;
    std::size_t size = 0;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstack(&attributes, &bottom, &size);
    pthread_attr_destroy(&attributes);
    return bottom;
}

}  // namespace

bool Task::done() const {
    const TaskPtr task = m_state.lock();
    return !task || task->fiber.finished();
}

void Task::wait() const {
    until([handle = *this] { return handle.done(); });
}

void Task::cancel() const {
    if (const TaskPtr task = m_state.lock()) cancelTask(task);
}

Task Scope::start(std::function<void()> body) {
    const auto task = std::make_shared<TaskState>(this, [body = std::move(body)] { runLogged(body); });
    // Listed before it runs, so that tasks which the body starts come after it, and a close during
    // its first stretch finds it.
    scheduler().live.push_back(task);
    resume(task);
    return Task(task);
}

void Scope::close() {
    cancelAll([this](const TaskState& task) { return task.scope == this; });
}

int Scope::taskCount() const {
    return static_cast<int>(std::ranges::count(scheduler().live, this, &TaskState::scope));
}

Scope& application() {
    static Scope scope;
    return scope;
}

Scope& scene() {
    static Scope scope;
    return scope;
}

Task start(std::function<void()> body) {
    if (!inTask()) return scene().start(std::move(body));
    Scope* scope = scheduler().current->scope;
    return scope ? scope->start(std::move(body)) : Task();  // a closed scope takes no more work
}

void nextFrame() {
    if (!inTask()) throw std::logic_error("only a task can wait");
    TaskState& task = *scheduler().current;
    // Compared with the values at resume, not with zero: a task started by a destructor during
    // unwinding begins with a count of 1, and may wait as long as it is still 1.
    assert(std::uncaught_exceptions() == task.unwindingAtResume && "a destructor must not wait");
    assert(std::current_exception() == task.handledAtResume && "a catch block must not wait");

    throwIfCancelled();
    task.waitingSinceFrame = frameCount();
    task.fiber.pause();
    throwIfCancelled();
}

void delay(float seconds) {
    constexpr double kRoundingSlack = 1e-5;
    // The slack makes up for float steps: three frames of 0.1f add up to 0.3000000045, but 0.3f is
    // 0.3000000119, so without it `delay(0.3f)` from clock 0 would take a fourth frame.
    const double end = now() + seconds - kRoundingSlack;
    until([end] { return now() >= end; });
}

void until(const std::function<bool()>& condition) {
    // Needed when the condition already holds, as no `nextFrame` would then notice the
    // cancellation.
    throwIfCancelled();
    while (!condition()) nextFrame();
}

void breathe() {
    throwIfCancelled();
    if (inTask() && !virtualTime() && frameIsSpent()) nextFrame();
}

void inBackgroundStoppable(const std::function<void(std::stop_token)>& work) {
    throwIfCancelled();
    std::packaged_task<void(std::stop_token)> job(work);
    std::future<void> result = job.get_future();
    // On leaving, by return or by `Cancelled`, its destructor requests a stop and joins, so `work`
    // may refer to the caller's locals. A cancelled task therefore blocks here until the work
    // returns.
    const std::jthread thread(std::move(job));
    if (inTask() && !virtualTime()) {
        if (!frameIsSpent()) result.wait_for(kQuickWork);
        until([&] { return result.wait_for(0s) == std::future_status::ready; });
    } else if (inTask()) {
        const WallClock::time_point began = WallClock::now();
        result.wait();
        scheduler().backgroundWait += std::chrono::duration<double>(WallClock::now() - began).count();
    }
    // Outside a task this is where the caller blocks. It also rethrows what the work threw.
    result.get();
}

bool inTask() { return t_insideTask; }

namespace detail {

thread_local constinit const void* t_stackBottom = nullptr;

const void* settleThreadStackBottom() { return t_stackBottom = threadStackBottom(); }

}  // namespace detail

double now() { return scheduler().now; }
float deltaTime() { return scheduler().deltaTime; }
std::int64_t frameCount() { return scheduler().frame; }

void setVirtualTime(bool on) { scheduler().virtualTime = on; }
double backgroundWaitSeconds() { return scheduler().backgroundWait; }
bool virtualTime() { return scheduler().virtualTime; }

void runFrame(float seconds) {
    // The calling task is itself in `live` and would be resumed while it runs.
    if (inTask()) throw std::logic_error("a task cannot run the main loop");
    Scheduler& state = scheduler();
    state.now += seconds;
    state.deltaTime = seconds;
    state.frameStart = WallClock::now();
    ++state.frame;
    // Goes through a copy, because resumed tasks add to `live` and erase from it. An earlier task
    // may have cancelled a later one in the copy, hence the check for finished ones.
    for (const TaskPtr& task : std::vector(state.live))
        if (!task->fiber.finished() && task->waitingSinceFrame < state.frame) resume(task);
}

void run(const std::function<void()>& body, double limitSeconds) {
    const ScopedValue inVirtualTime(scheduler().virtualTime, true);
    std::exception_ptr failure;
    const Task task = scene().start([&] {
        try {
            body();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    });
    // The task refers to this function's locals, so it has to be unwound before they go, also when
    // the time limit throws.
    const Finally unwind([&] { task.cancel(); });

    const double limit = now() + limitSeconds;
    while (!task.done()) {
        // From clock 0 with a limit of 1, 30 frames of `kVirtualFrameSeconds` add up to just over
        // 1, and a body that still waits then ends here.
        if (now() > limit) throw std::runtime_error("the task is still waiting at its time limit");
        runFrame(kVirtualFrameSeconds);
    }
    if (failure) std::rethrow_exception(failure);
}

void closeAll() {
    cancelAll([](const TaskState&) { return true; });
}

int taskCount() { return static_cast<int>(scheduler().live.size()); }

}  // namespace tasks
