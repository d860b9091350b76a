// The script world of the host's tests, with what the tests of the record objects and the story ask of it:
//
//     world.addCity(3, {14, 14}, 1);
//     open();
//     EXPECT_EQ(run("Story.GetHero(1).loyalty = 300; Story.GetHero(1).loyalty;"), "255");
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "script/host/proxies/story.h"
#include "script/host/script_world.h"

class RecordsTest : public testing::Test {
protected:
    /// Starts the game and opens its script context, with a main script or none.
    void open(const std::string& main = {});
    /// Saves the game, loads it and opens a new context, as opening the map again does.
    void saveAndReload();

    /// The text of the value of the script's last statement, or "error: " and the message. `run` is where
    /// nothing can wait, as in a rule hook; `runAsync` where members may wait, as in an event handler.
    std::string run(const std::string& source);
    std::string runAsync(const std::string& source);

    /// Whether a line of the script log holds the text.
    bool logged(const std::string& text) const;
    KELO_STUB::ProxyStory& story() const;

    ScriptWorld world;
};
