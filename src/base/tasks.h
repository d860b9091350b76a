// Tasks: code on the main thread that can wait, with a plain call, for a later frame.
//
// A task that is cancelled is unwound from its wait by `Cancelled`. So hold every flag and pooled object in a
// guard (scoped.h), never `catch (...)`, and never wait inside a catch block or a destructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace tasks {

/// Unwinds a cancelled task. It is no std::exception, so that error handling lets it pass.
struct Cancelled {};

struct TaskState;

/// A handle on a started task. Dropping it leaves the task running; an empty handle counts as done.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : m_state(std::move(state)) {}

    bool done() const;
    void wait() const;
    /// Unwinds the task now; if it is the caller, or is in the middle of starting the caller, at its next
    /// wait.
    void cancel() const;

private:
    std::weak_ptr<TaskState> m_state;
};

/// Owns tasks. Declare it after what its tasks use, so that it closes before that is destroyed.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { close(); }

    /// Runs `body` up to its first wait. An exception that leaves it is logged as an error.
    Task start(std::function<void()> body);
    /// Cancels all its tasks, newest first. New ones can be started afterwards.
    void close();
    int taskCount() const;
};

/// Lasts as long as the process.
Scope& application();
/// Is closed at every change of scene.
Scope& scene();
/// Starts a task in the scope of the calling task, or outside any task in `scene()`.
Task start(std::function<void()> body);

// Waits. All but `breathe` and `inBackground` need a task to be called from.

void nextFrame();
void delay(float seconds);
/// Asks at once, and then once a frame.
void until(const std::function<bool()>& condition);
/// Keeps the screen alive during long work: waits a frame only when this one's time is spent.
void breathe();
/// Runs `work` on another thread and waits for it. Cancelling the task asks the work to stop, and joins it.
void inBackgroundStoppable(const std::function<void(std::stop_token)>& work);

/// Runs `work` on another thread, waits, and returns its result or throws its exception.
template <class Work>
auto inBackground(Work work) {
    if constexpr (std::is_void_v<decltype(work())>) {
        inBackgroundStoppable([&](const std::stop_token&) { work(); });
    } else {
        std::optional<decltype(work())> result;
        inBackgroundStoppable([&](const std::stop_token&) { result.emplace(work()); });
        return std::move(*result);
    }
}

bool inTask();

namespace detail {
/// The lowest address of the stack that the calling thread runs on now, its task's or its own; null until it
/// is first asked for outside a task.
extern thread_local constinit const void* t_stackBottom;
const void* settleThreadStackBottom();
}  // namespace detail

/// The bytes left on the calling task's stack, or outside a task on the thread's. Scripts ask at every call.
[[gnu::always_inline]] inline std::size_t stackLeft() {
    const void* bottom = detail::t_stackBottom;
    if (!bottom) [[unlikely]]
        bottom = detail::settleThreadStackBottom();
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) -
           reinterpret_cast<std::uintptr_t>(bottom);
}

// The clock. It is only ever moved by `runFrame`, so whoever drives the frames decides what time is.

/// Seconds since the first frame.
double now();
/// The length of the current frame in seconds.
float deltaTime();
std::int64_t frameCount();

/// In virtual time nothing depends on the wall clock: `breathe` never waits and background work takes no
/// frame.
void setVirtualTime(bool on);
bool virtualTime();
/// The wall-clock seconds that tasks have waited, in virtual time, for work in the background. In real time
/// the frames would have gone on meanwhile; a benchmark that steps virtual frames tells that time apart by
/// this.
double backgroundWaitSeconds();

/// Advances the clock and resumes every waiting task once, oldest first. For the main loop.
void runFrame(float seconds);

inline constexpr float kVirtualFrameSeconds = 1.0f / 30;

/// The main loop of a program without a window: runs `body` in `scene()`, in virtual time, until it ends or
/// is cancelled. Throws what `body` throws, and std::runtime_error when it still waits after `limitSeconds`.
void run(const std::function<void()>& body, double limitSeconds = 1e6);

/// Cancels the tasks of every scope. Call it before the program ends.
void closeAll();
int taskCount();

}  // namespace tasks

namespace AwaitHelper {

inline void WaitNextFrame() { tasks::nextFrame(); }

}  // namespace AwaitHelper
