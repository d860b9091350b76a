/*
 * Runs a test's scripts in its world and turns what comes of them into text to compare. Both ways
 * of running go through one helper, so a script exception becomes "error: " and its message
 * instead of ending the test. A test opens the world first, and reloading opens it again.
 */
#include "script/host/proxies/records_world.h"

#include "script/runtime/values/conversions.h"
#include "script/runtime/values/errors.h"

namespace {

std::string outcomeOf(const std::function<script::Value()>& action) {
    try {
        return script::utf8Of(action());
    } catch (const script::KeloScriptException& failure) {
        return std::string("error: ") + failure.what();
    }
}

}  // namespace

void RecordsTest::open(const std::string& main) { world.open(main); }

void RecordsTest::saveAndReload() {
    world.saveAndReload();
    world.open();
}

std::string RecordsTest::run(const std::string& source) {
    return outcomeOf([&] { return world.context().Srm().Run(source, "test.js"); });
}

// The exception is caught inside the function handed to the world, so it never has to pass through
// world.run.
std::string RecordsTest::runAsync(const std::string& source) {
    return world.run(
        [&] { return outcomeOf([&] { return world.context().Srm().RunAsync(source, "test.js"); }); });
}

bool RecordsTest::logged(const std::string& text) const {
    for (const std::string& line : world.log.infos)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

KELO_STUB::ProxyStory& RecordsTest::story() const {
    return static_cast<KELO_STUB::ProxyStory&>(world.context().PStory());
}
