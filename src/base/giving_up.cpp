#include "base/giving_up.h"

#include "base/scoped.h"
#include "base/tasks.h"

namespace tasks {

bool unlessGivenUp(std::function<void()> work, const std::function<bool()>& giveUp) {
    const Task task = start(std::move(work));
    const Finally stop([&task] { task.cancel(); });  // it may use what the caller is about to drop
    until([&] { return task.done() || giveUp(); });
    return task.done();
}

}  // namespace tasks
