// What a fuzzer of the game needs before its first run, as every test gets it: an empty data folder of its
// own, default settings, seeded generators and virtual time.
#pragma once

#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "support/temp_dir.h"

inline void prepareGameProcess() {
    static const TempDir folder;  // removed when the fuzzer ends
    Log::setConsoleLevel(Log::Level::Error);
    Platform::setDataDir(folder.path());
    Preference::Retrieve();
    Rng::seedAll(1);
    tasks::setVirtualTime(true);
}
