/*
 * Turns what the army can do right now into a menu. The target lists on the army are refilled
 * first, and the entries for attacks, duels, building and repair can then be pressed when their
 * list has something in it. Tactics and stratagems come from two constant tables that pair a
 * handler with the list it aims at, and each table becomes a submenu. An entry that does not apply
 * is hidden but still takes its place, and a greyed one carries the reason shown to the player.
 */
#include "commands/army/menu.h"

#include <algorithm>

#include "base/translate.h"
#include "combat/targets/attack_targets.h"
#include "commands/army/handlers.h"
#include "commands/army/target_lists.h"
#include "commands/menu_flow.h"
#include "rules/formulas/attack_chances.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

namespace ArmyCmd {
namespace {

using Command = bool (*)(DataArmy&);
using Targets = TargetList DataArmy::*;

// Pairs a handler with a pointer to a member of DataArmy, so that one table serves every army:
// `army.*targets` reads the list of the army at hand.
struct Tactic {
    Command command;
    Targets targets;
};

// The position of a row is also the index into CurZhanfaInfo() and CurZhanfaId(), so the rows must
// stay in the order of the army's slots.
constexpr Tactic kTacticSlots[] = {
    {cmdZhanfa1, &DataArmy::pre_zhanfa1},
    {cmdZhanfa2, &DataArmy::pre_zhanfa2},
    {cmdZhanfa3, &DataArmy::pre_zhanfa3},
};

struct Stratagem {
    const char* key;
    Command command;
    Targets targets;
    // The base cost. Without `isKnown` it goes through calcQiliBySkill before it is shown or
    // compared; with it, this number is the price.
    int morale;
    bool (*isKnown)(const DataArmy&) = nullptr;  // only magic has to be learnt, and no skill cheapens it
};

constexpr Stratagem kStratagems[] = {
    {"JILUE.HUOJI", cmdHuoji, &DataArmy::pre_huoji, Cfg::ARMY::QILI_HUOJI},
    {"JILUE.MIEHUO", cmdMiehuo, &DataArmy::pre_miehuo, Cfg::ARMY::QILI_MIEHUO},
    {"JILUE.RAOLUAN", cmdRaoluan, &DataArmy::pre_raoluan, Cfg::ARMY::QILI_RAOLUAN},
    {"JILUE.WEIBAO", cmdWeibao, &DataArmy::pre_weibao, Cfg::ARMY::QILI_WEIBAO},
    {"JILUE.ZHENJING", cmdZhenjing, &DataArmy::pre_zhenjing, Cfg::ARMY::QILI_ZHENJING},
    {"JILUE.FUBING", cmdFubing, &DataArmy::pre_fubing, Cfg::ARMY::QILI_FUBING},
    {"JILUE.NEIHONG", cmdNeihong, &DataArmy::pre_neihong, Cfg::ARMY::QILI_NEIHONG},
    {"JILUE.YAOSHU", cmdYaoshu, &DataArmy::pre_yaoshu, Cfg::ARMY::QILI_YAOSHU, knowsSorcery},
    {"JILUE.LUOLEI", cmdLuolei, &DataArmy::pre_luolei, Cfg::ARMY::QILI_LUOLEI, knowsThunder},
};

/// `whyNot` is what the player is told of the entry while it is greyed.
ui_dynmenu_cell entry(std::string name, Command command, bool possible, const std::string& whyNot,
                      bool shown = true) {
    // The reason is dropped when the entry can be pressed, so callers may work it out without
    // asking first whether it is needed.
    return {.name = std::move(name),
            .active = shown,
            .interactable = possible,
            .cb = MenuFlow::callback(command),
            .whyNot = possible ? std::string() : whyNot};
}

/// Greyed when none of its entries can be pressed, and then says why of all of them at once.
ui_dynmenu_cell submenu(std::string name, Menu entries, const std::string& whyNot) {
    // Must be read before the entries are moved into the cell below. An empty submenu would come
    // out greyed.
    const bool anyPossible = std::ranges::any_of(entries, &ui_dynmenu_cell::interactable);
    return {.name = std::move(name),
            .interactable = anyPossible,
            .l2 = std::move(entries),
            .whyNot = anyPossible ? std::string() : whyNot};
}

std::string tooLittleMorale(int cost, int morale) {
    return Translate::StrFormat("WHYNOT.MORALE", cost, morale);
}

/// Of what the army knows, when no tactic or no stratagem can be used: what stands in the way of all of them.
std::string whyNoneOf(const DataArmy& army, const std::vector<int>& costs, const char* noTarget) {
    // With no costs at all, all_of would be true, hence the first test. With costs of 10 and 15, a
    // morale of 8 gives the morale reason, but a morale of 12 pays for one of them and the missing
    // targets are blamed.
    if (!costs.empty() && std::ranges::all_of(costs, [&](int cost) { return army.qili < cost; }))
        return Translate::StrFormat("WHYNOT.MORALE_ALL", army.qili);
    return Translate::Str(noTarget);
}

Menu tactics(const DataArmy& army) {
    // The terrain is looked at only for an army on land.
    const bool barred = army.onLand() && groundForbidsTactics(army, army.tile()->terrain);
    Menu menu;
    for (const auto& [command, targets] : kTacticSlots) {
        // One entry is pushed in each round, so the size of the menu counts the slots 0, 1, 2.
        // Skipping a slot would shift those after it.
        const std::size_t slot = menu.size();
        const ZhanfaInfo* tactic = army.CurZhanfaInfo()[slot];
        const bool known = army.CurZhanfaId()[slot] != CONST::ZHANFAID::ID_INVALID;
        // The first obstacle wins: the ground, then morale, then the lack of a target. A slot may
        // have no tactic, so the pointer is tested before its cost is read.
        const std::string why = barred                             ? Translate::Str("WHYNOT.ZHANFA_GROUND")
                                : tactic && army.qili < tactic->sp ? tooLittleMorale(tactic->sp, army.qili)
                                                                   : Translate::Str("WHYNOT.ZHANFA");
        menu.push_back(entry(tactic ? tactic->Name() : "0", command, !(army.*targets).empty(), why, known));
    }
    return menu;
}

// Asks in the same order as tactics(), but for the army as a whole: no tactic known comes before
// the ground, and the ground before morale and targets.
std::string whyNoTactic(const DataArmy& army) {
    std::vector<int> costs;
    for (std::size_t slot = 0; slot < std::size(kTacticSlots); ++slot) {
        const ZhanfaInfo* tactic = army.CurZhanfaInfo()[slot];
        if (tactic && army.CurZhanfaId()[slot] != CONST::ZHANFAID::ID_INVALID) costs.push_back(tactic->sp);
    }
    if (costs.empty()) return Translate::Str("WHYNOT.NO_ZHANFA");
    if (army.onLand() && groundForbidsTactics(army, army.tile()->terrain))
        return Translate::Str("WHYNOT.ZHANFA_GROUND");
    return whyNoneOf(army, costs, "WHYNOT.ZHANFA_ALL");
}

// Only the player reads the costs: a computer force's army keeps the plain names.
Menu stratagems(const DataArmy& army) {
    const bool priced = army.group && army.group->isplayer;
    Menu menu;
    for (const auto& [key, command, targets, morale, isKnown] : kStratagems) {
        // whyNoStratagem() works out the price by the same rule. The two must agree, or the
        // submenu's reason would contradict those of its entries.
        const int cost = isKnown ? morale : DataHelper::calcQiliBySkill(army, morale);
        const bool known = !isKnown || isKnown(army);
        std::string name = priced ? Translate::StrFormat(key, cost) : Translate::Str(key);
        // Morale is named before targets. One stratagem has a reason of its own, and its row is
        // recognised by its handler.
        const std::string why = army.qili < cost       ? tooLittleMorale(cost, army.qili)
                                : command == cmdFubing ? Translate::Str("WHYNOT.FUBING")
                                                       : Translate::Str("WHYNOT.JILUE");
        menu.push_back(entry(std::move(name), command, !(army.*targets).empty(), why, known));
    }
    return menu;
}

std::string whyNoStratagem(const DataArmy& army) {
    std::vector<int> costs;
    for (const auto& [key, command, targets, morale, isKnown] : kStratagems) {
        // Magic that the army does not know is left out, since its price would otherwise count in
        // the test whether everything is too dear.
        if (!isKnown || isKnown(army))
            costs.push_back(isKnown ? morale : DataHelper::calcQiliBySkill(army, morale));
    }
    return whyNoneOf(army, costs, "WHYNOT.JILUE_ALL");
}

}  // namespace

Menu getArmyMenu(DataArmy& army, bool afterMove) {
    using Translate::Str;
    // Has to come before the entries are built, because their tests for empty lists read what it
    // fills.
    fillTargetLists(army);
    const bool duelsAllowed = Datacenter::curGame->story->cfg.allowcmdpk;
    // The order must match `Entry` in menu.h. A new command needs a place in both.
    return {
        entry(Str("COMMON.DAIMING"), cmdDaiming, true, {}),
        entry(Str("COMMON.GONGJI"), cmdGongji, !army.pre_gongji.empty(), Str("WHYNOT.GONGJI"),
              army.canNormalAttack()),
        entry(Str("COMMON.QIGONG"), cmdQigong, !army.pre_qigong.empty(), Str("WHYNOT.QIGONG"),
              army.canNormalAttack()),
        submenu(Str("COMMON.ZHANFA"), tactics(army), whyNoTactic(army)),
        entry(Str("COMMON.DANTIAO"), cmdDantiao, !army.pre_dantiao.empty(), Str("WHYNOT.DANTIAO"),
              duelsAllowed),
        submenu(Str("COMMON.JILUE"), stratagems(army), whyNoStratagem(army)),
        entry(Str("COMMON.SHEZHI"), cmdShezhi, !army.pre_shezhi.empty(),
              Str(army.canShezhi ? "WHYNOT.SHEZHI" : "WHYNOT.SHEZHI_GOLD")),
        entry(Str("COMMON.XIUBU"), cmdXiubu, !army.pre_xiubu.empty(), Str("WHYNOT.XIUBU")),
        entry(Str("COMMON.TUIQUE"), cmdTuique, !afterMove, Str("WHYNOT.TUIQUE")),
    };
}

}  // namespace ArmyCmd
