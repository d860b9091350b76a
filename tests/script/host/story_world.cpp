/*
 * Sets up a script engine with a Story over the test world, without the full script context.
 * start() or saveAndReload() makes the pair, the follower passes record changes on to the Story,
 * and run() turns results and script errors into text.
 */
#include "script/host/story_world.h"

#include "base/dbg.h"
#include "base/tasks.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/errors.h"

StoryTest::StoryTest() { Dbg::Inst.ks_switch = true; }

StoryTest::~StoryTest() {
    // The follower holds a plain pointer, so it is cleared before the Story goes. The Story was
    // made on the engine and is let go before it.
    m_follower.story = nullptr;
    story = nullptr;
    engine.reset();
    Dbg::Inst.ks_switch = false;
}

void StoryTest::start() {
    world.start();
    makeStory();
}

void StoryTest::saveAndReload() {
    // The Story writes its data into the records first, or the world's save would miss it.
    story->SaveData();
    m_follower.story = nullptr;
    story = nullptr;
    engine.reset();
    world.saveAndReload();
    makeStory();
}

void StoryTest::makeStory() {
    engine = std::make_unique<script::ScriptRunningMachine>(script::CoreFeatures::FullFeatures);
    story = script::make<KELO_STUB::ProxyStory>(*engine, Datacenter::curGame);
    story->Init();
    story->LoadData();
    engine->SetGlobalVariable("Story", story);
    // Set last, so record changes reach the Story only once it is loaded.
    m_follower.story = story.get();
}

namespace {

std::string outcomeOf(const std::function<script::Value()>& action) {
    try {
        return script::utf8Of(action());
    } catch (const script::KeloScriptException& failure) {
        // Only script errors become text; another exception passes through and fails the test.
        return std::string("error: ") + failure.what();
    }
}

}  // namespace

std::string StoryTest::run(const std::string& source) {
    return outcomeOf([&] { return engine->Run(source, "test.js"); });
}

std::string StoryTest::runAsync(const std::string& source) {
    // Errors are caught inside the task, so they come back as text too.
    return world.run([&] { return outcomeOf([&] { return engine->RunAsync(source, "test.js"); }); });
}

std::vector<std::string> StoryTest::scriptLog() const {
    std::vector<std::string> lines;
    constexpr std::string_view kPrefix = "<color=#ffff00>[KS]</color>: ";
    for (const std::string& line : m_log->infos)
        if (line.starts_with(kPrefix)) lines.push_back(line.substr(kPrefix.size()));
    return lines;
}

bool StoryTest::logged(const std::string& text) const {
    for (const std::string& line : scriptLog())
        if (line.find(text) != std::string::npos) return true;
    return false;
}
