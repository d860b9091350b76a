// The realm in which commands are tested, and a player who gives them through the menus.
#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "ports/menu.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "ports/windowless/command_answers.h"
#include "ports/windowless/windowless.h"
#include "support/world.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The positions pressed in a menu.
using Press = std::vector<int>;

namespace press {
inline const Press kDevelop{0, 0}, kConscript{0, 2}, kProduce{0, 3}, kPatrol{0, 4}, kTrade{0, 5},
    kResearch{0, 6};
inline const Press kDrill{1, 0}, kMarch{1, 1}, kTransport{1, 2};
inline const Press kMove{2, 0}, kSummon{2, 1}, kSearch{2, 2}, kRecruit{2, 3}, kReward{2, 4}, kTreasure{2, 5};
inline const Press kGift{3, 0}, kAlly{3, 1}, kBreakAlliance{3, 2}, kCeaseFire{3, 3}, kAskAid{3, 6};
inline const Press kRivalry{4, 0}, kRevolt{4, 1}, kRumour{4, 2};
inline const Press kLegions{5, 0}, kAdviser{5, 1}, kOffices{5, 2}, kBrothers{5, 3}, kMarriage{5, 4};
inline const Press kExile{5, 5}, kCaptives{5, 8};
inline const Press kStandBy{0}, kAttack{1}, kDuel{4}, kBuild{6}, kWithdraw{8};  // an army's
}  // namespace press

/// A scenario's script that rewrites every menu, and whose own entries call `onCall`.
struct MenuScript : ports::ScriptPort {
    bool hasScript() const override { return true; }
    void Handle_ModityArmyMenu(Menu& menu, const DataArmy&) override { edit(menu); }
    void Handle_ModityFacilityMenu(Menu& menu, const DataSheshi&) override { edit(menu); }
    void Handle_ModitySysMenu(Menu& menu) override { edit(menu); }
    bool CallArmyMenu(const ui_dynmenu_cell&, const DataArmy&) override { return onCall(); }
    bool CallFacilityMenu(const ui_dynmenu_cell&, const DataSheshi&) override { return onCall(); }
    bool CallSysMenu(const ui_dynmenu_cell&) override { return onCall(); }

    void addEntry(std::function<bool()> function);

    std::function<void(Menu&)> edit = [](Menu&) {};
    std::function<bool()> onCall;
    ports::Plug<ports::ScriptPort> plug{*this};
};

/// The player's force 1 holds city 1 at (5, 8) with heroes 1, 2 and 5. Force 2 holds city 2 at (24, 8) with
/// heroes 3 and 4.
class Commands : public testing::Test {
protected:
    Commands();
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    /// Through the building's menu. The dialog's answer is lined up first.
    bool command(const Press& entry, ports::DialogAnswer answer = {}, int buildingid = 1);
    /// Taps these tiles and presses these entries, and then cancels.
    bool order(int armyid, const std::vector<std::optional<GridXY>>& taps,
               const std::vector<Press>& entries = {});
    /// A scenario event that waits for the trigger, and then has hero 1 say the words.
    void addEvent(int id, const std::string& trigger, const std::string& words);

    std::string saved() const;
    static std::vector<std::string> shown(std::string_view what) { return ports::transcript().texts(what); }
    static const ui_dynmenu_cell& at(const Menu& menu, const Press& entry);

    World world{30, 30};
    Log::Capture log;
};
