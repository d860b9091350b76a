/*
 * Starts each handler as a task, moving the callable into it.
 */
#include "engine/widgets/handlers.h"

#include "base/tasks.h"

namespace engine {

void runHandler(std::function<void()> handler) { tasks::start(std::move(handler)); }

}  // namespace engine
