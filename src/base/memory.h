// How the process's allocator holds memory: set once at start, and its free pages given back when much has
// just been let go of.
#pragma once

namespace Memory {

/// Settings for buffers of megabytes decoded on many threads (see memory.cpp). Safe to call more than once.
void keepLean();
/// Gives the pages that the allocator holds free back to the system: after a screen or a load has let go of
/// much, and before much is read on top of what other threads have just freed.
void giveBackFree();

}  // namespace Memory
