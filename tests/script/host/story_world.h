// A small world with the Story of a script engine over it, for the tests of the objects that scripts see.
//
//     world.addTwoRealms();
//     start();
//     EXPECT_EQ(run("Story.GetHero(1).loyalty = 300; Story.GetHero(1).loyalty;"), "255");
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "base/log.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "script/host/proxies/story.h"
#include "script/runtime/machine.h"
#include "support/world.h"

/// Keeps the Story's tables in step with the records, as the script context does.
class StoryFollower final : public ports::ScriptPort {
public:
    KELO_STUB::ProxyStory* story = nullptr;

    bool hasScript() const override { return story != nullptr; }
    void AddGroup(DataGroup& group) override { story->AddGroup(group); }
    void UpdateGroup(DataGroup& group) override { story->UpdateGroup(group); }
    void DelGroup(int id) override { story->DelGroup(id); }
    void AddRelation(DataRelation& relation) override { story->AddRelation(relation); }
    void DelRelation(unsigned key) override { story->DelRelation(key); }
    void AddAllyGroup(DataAllyGroup& coalition) override { story->AddAllyGroup(coalition); }
    void DelAllyGroup(int id) override { story->DelAllyGroup(id); }
    void AddFacility(DataSheshi& sheshi) override { story->AddFacility(sheshi); }
    void DelFacility(int id) override { story->DelFacility(id); }
    void AddArmy(DataArmy& army) override { story->AddArmy(army); }
    void UpdateArmyInfo(DataArmy& army) override { story->UpdateArmyInfo(army); }
    void DelArmy(int id) override { story->DelArmy(id); }
    void UpdateHeroItems(int heroid) override { story->UpdateHeroItems(heroid); }
    void SaveData() override { story->SaveData(); }
};

class StoryTest : public testing::Test {
protected:
    StoryTest();
    ~StoryTest() override;

    /// Starts the world, and makes the engine and its Story.
    void start();
    /// Saves, loads and makes a new engine and Story, as opening the map again does.
    void saveAndReload();

    /// The text of the script's value, or "error: " and the message.
    std::string run(const std::string& source);
    /// The same where members may wait.
    std::string runAsync(const std::string& source);

    /// The lines that the script's log channel wrote.
    std::vector<std::string> scriptLog() const;
    bool logged(const std::string& text) const;

    World world;
    std::unique_ptr<script::ScriptRunningMachine> engine;
    script::Ref<KELO_STUB::ProxyStory> story;

private:
    void makeStory();

    StoryFollower m_follower;
    ports::Plug<ports::ScriptPort> m_plug{m_follower};
    std::unique_ptr<Log::Capture> m_log = std::make_unique<Log::Capture>();
};
