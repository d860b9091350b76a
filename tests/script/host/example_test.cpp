// The example scenario of the scripting guide, played through its hooks: the banner opens every door to
// recruiters once it has been raised, and wins the realm on the third raising.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ports/script.h"
#include "script_world.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"

namespace {

std::string exampleFile(const std::string& name) {
    std::ifstream file(std::string(MERIDOX_EXAMPLES_DIR) + "/banner/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Example, TheBannerOpensRecruitmentAndWinsOnTheThirdRaising) {
    ScriptWorld world;
    world.open(exampleFile("main.js"));
    Datacenter::curGame->story->isMyStory = true;  // its panel comes from the data folder
    GameDB::writeTextFile("ui.json", exampleFile("ui.json"));
    ports::ScriptPort& script = ports::script();
    world.run([&] { script.Handle_OnStoryStart(); });
    const char* tally = "var t = UI.GetWidget('tally/board/count').text; t";
    EXPECT_EQ(world.text(tally), "Banners raised: 0 of 3");
    EXPECT_EQ(script.Handle_CalcRecuitRate(1, 3), -1.f);  // the game's own chance
    EXPECT_EQ(script.Handle_CheckGameEnd(), -1);

    world.eval("raiseBanner()");
    EXPECT_EQ(script.Handle_CalcRecuitRate(1, 3), 1.f);
    world.eval("raiseBanner(); raiseBanner()");
    EXPECT_EQ(world.text(tally), "Banners raised: 3 of 3");
    EXPECT_EQ(script.Handle_CheckGameEnd(), 1);
    EXPECT_FALSE(world.log.contains("Error"));
}

}  // namespace
