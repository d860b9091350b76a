/*
 * Lets scripts change the game's menus and checks what comes back. A hook gets the menu as a
 * script array, edits it in place and answers yes to have the edits taken over; the result is read
 * back into menu cells, with defaults for what is missing or of the wrong kind. Most tests set a
 * hook and compare offered() with the usual system menu, and two go on to run the added entries
 * through MenuFlow.
 */
#include <gtest/gtest.h>

#include "commands/menu_flow.h"
#include "commands/system_menu.h"
#include "ports/menu.h"
#include "ports/script.h"
#include "script_world.h"

namespace {

class ScriptMenus : public testing::Test {
protected:
    /// Opens the game with a system menu hook whose body is `edit`, given the menu as `m`.
    void hook(const std::string& edit) {
        // The text of edit is pasted into the function body as it stands, so it has to bring its
        // own return. picked is a global for callbacks to leave a trace in.
        world.open("var picked = null; RegGameHandler({ModifySysMenu: function(m) { " + edit + " }});");
    }
    Menu offered() {
        // Starts from a fresh system menu at each call, so edits from an earlier call do not pile
        // up.
        Menu menu = BigMapCmd::getSysMenu();
        ports::script().Handle_ModitySysMenu(menu);
        return menu;
    }

    ScriptWorld world;
};

TEST_F(ScriptMenus, AScriptAddsAnEntryWhoseCommandIsAFunction) {
    hook(R"(m.push({id: 99, name: "Omens", active: true, interactable: true,
                    callback: function() { picked = __args__.length; return true; }});
            return true;)");
    const Menu usual = BigMapCmd::getSysMenu();
    const Menu menu = offered();
    ASSERT_EQ(menu.size(), usual.size() + 1);
    const ui_dynmenu_cell& added = menu.back();
    EXPECT_EQ(added.id, 99);
    EXPECT_EQ(added.name, "Omens");
    ASSERT_TRUE(added.jscb);
    // The system menu has no army to pass on, so the callback sees no arguments and picked becomes
    // 0. Its true comes back as the result of the command.
    EXPECT_TRUE(world.run([&] { return MenuFlow::run(added, {}); }));
    EXPECT_EQ(world.text("picked"), "0");
}

TEST_F(ScriptMenus, AnUntouchedMenuComesBackTheSame) {
    hook("return true;");
    const Menu usual = BigMapCmd::getSysMenu();
    const Menu menu = offered();
    ASSERT_EQ(menu.size(), usual.size());
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].id, usual[i].id);
        EXPECT_EQ(menu[i].name, usual[i].name);
        EXPECT_EQ(menu[i].active, usual[i].active);
        EXPECT_EQ(menu[i].color, usual[i].color);
        // Functions cannot be compared, so this only checks that an entry which had a built-in
        // command still has one after the trip through the script.
        EXPECT_EQ(static_cast<bool>(menu[i].cb), static_cast<bool>(usual[i].cb));
        EXPECT_EQ(menu[i].l2.size(), usual[i].l2.size());
    }
}

TEST_F(ScriptMenus, OnlyTheGivenArrayAndAYesCount) {
    // The array returned here is neither taken as a new menu nor counted as a yes, so the menu
    // keeps its size.
    hook("return [];");
    const std::size_t usual = BigMapCmd::getSysMenu().size();
    EXPECT_EQ(offered().size(), usual);
    world.eval("RegGameHandler({ModifySysMenu: function(m) { m.splice(0, m.length); return 1; }})");
    EXPECT_EQ(offered().size(), 0u);
    // The script empties its array as before, but answers no. The game's menu is unharmed, so the
    // edits must not touch it before the answer is known.
    world.eval("RegGameHandler({ModifySysMenu: function(m) { m.splice(0, m.length); return false; }})");
    EXPECT_EQ(offered().size(), usual);
}

TEST_F(ScriptMenus, WhatAScriptLeavesOutTakesTheSafeSide) {
    // Six values are pushed and five cells come back: the 7 is no object and is dropped. Of the
    // others, a colour without its # turns white, an entry with children loses its callback, and
    // an id, name or flag of the wrong kind falls back to 0, an empty name or false.
    hook(R"(m.splice(0, m.length);
            m.push({id: 1});
            m.push({id: 2, name: "Red", active: true, interactable: true, color: "#FF0000"});
            m.push({id: 3, name: "Plain", color: "FF0000", callback: 5});
            m.push({id: 4, children: [{id: 41, name: "Inner"}], callback: function() { return true; }});
            m.push(7);
            m.push({id: "x", name: {}, active: "maybe"});
            return true;)");
    const Menu menu = offered();
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_FALSE(menu[0].active);
    EXPECT_FALSE(menu[0].interactable);
    EXPECT_EQ(menu[0].name, "");
    EXPECT_EQ(menu[1].color, (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_EQ(menu[2].color, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_FALSE(menu[2].runnable());
    ASSERT_EQ(menu[3].l2.size(), 1u);
    EXPECT_EQ(menu[3].l2[0].name, "Inner");
    EXPECT_FALSE(menu[3].jscb);
    EXPECT_EQ(menu[4].id, 0);
    EXPECT_FALSE(menu[4].active);
}

TEST_F(ScriptMenus, NestingIsBounded) {
    // Builds 200 levels around the innermost entry, far more than are read back.
    hook(R"(var deep = {id: 1, name: "deep"};
            for (var i = 0; i < 200; i++) deep = {id: 1, children: [deep]};
            m.push(deep);
            return true;)");
    const Menu menu = offered();
    int depth = 0;
    // Follows the first child down until a cell has none, counting one for each level below the
    // top.
    for (const ui_dynmenu_cell* cell = &menu.back(); !cell->l2.empty(); cell = &cell->l2.front()) ++depth;
    EXPECT_LE(depth, 8);
}

TEST_F(ScriptMenus, AnArmyCommandThatAnswersNothingIsCancelled) {
    world.open(R"(RegGameHandler({ModifyArmyMenu: function(id, m) {
        m.push({id: 90, name: "Quiet", active: true, interactable: true, callback: function(armyid) { picked = armyid; }});
        m.push({id: 91, name: "Loud", active: true, interactable: true, callback: function(armyid) { return true; }});
        return true;
    }}); var picked = 0;)");
    Menu menu;
    ports::script().Handle_ModityArmyMenu(menu, world.army(2));
    ASSERT_EQ(menu.size(), 2u);
    // The callback does run, as picked shows, but it returns nothing, and that counts as
    // cancelled. Only an explicit yes, as from the second entry, makes the command succeed.
    EXPECT_FALSE(world.run([&] { return MenuFlow::run(menu[0], &world.army(2)); }));
    EXPECT_EQ(world.text("picked"), "2");
    EXPECT_TRUE(world.run([&] { return MenuFlow::run(menu[1], &world.army(2)); }));
}

}  // namespace
