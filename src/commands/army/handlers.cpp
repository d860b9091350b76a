/*
 * Carries out the commands of the army menu. The handlers take the targets already listed in the
 * army's `pre_` fields, let the player pick one, mark the army as having acted and pass the pick
 * to the battle code. They return false when the player backs out or no target is left, and the
 * turn is then not spent. Commands with a second choice, the duel and the building, use pickTarget
 * and mark the army themselves after that choice.
 */
#include "commands/army/handlers.h"

#include "ai/armies/delegation.h"
#include "base/lists.h"
#include "base/tasks.h"
#include "combat/attack/army_attack.h"
#include "combat/attack/joint_attack.h"
#include "combat/duel/duel.h"
#include "combat/duel/pk_param.h"
#include "combat/facilities/field_works.h"
#include "combat/losses.h"
#include "combat/stratagems/stratagems.h"
#include "commands/menu_flow.h"
#include "commands/mysteries.h"
#include "ports/command_dialogs.h"
#include "ports/controls.h"
#include "ports/script.h"
#include "rules/effects/duel_result.h"
#include "rules/effects/notices.h"
#include "rules/field/armies.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/duels.h"
#include "state/map/hex.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "turn/events/triggers.h"

namespace ArmyCmd {
namespace {

constexpr float kAttackDarkness = 0.3f;
constexpr float kFadeSeconds = 0.1f;

// The scenario's script gets its turn between the listing of the targets and the pick.
bool stillStands(const TargetInfo& entry) {
    if (const DataArmy* army = entry.target.army()) return !army->removed();
    // An entry without an object passes, as it must: fire and dousing are aimed at bare tiles as
    // well.
    return !entry.target.sheshi() || !entry.target.sheshi()->removed();
}

std::optional<TargetInfo> pickTarget(const TargetList& listed, INDICATORTYPE highlight) {
    // The filter runs before the tiles are taken, so that tiles and targets have the same order
    // and the index of the picked tile finds its entry.
    const TargetList targets = filtered(listed, stillStands);
    if (targets.empty()) return std::nullopt;

    const std::vector<GridXY> tiles = positionsOf(targets);
    const std::optional<GridXY> tile =
        ports::controls().pickTile(tiles, highlight, ports::TilePick::Highlighted);
    if (!tile) return std::nullopt;
    return targets.at(indexOf(tiles, *tile));
}

// The army's turn is spent only once its target is fixed.
std::optional<TargetInfo> commitTo(DataArmy& army, const TargetList& targets, INDICATORTYPE highlight) {
    std::optional<TargetInfo> picked = pickTarget(targets, highlight);
    // The army is marked before the caller starts the action, so it already counts as having acted
    // while that plays out.
    if (picked) LogicHelper::setArmyActed(army, true);
    return picked;
}

bool attack(DataArmy& army, CONST::ZHANFAID tactic, const TargetList& targets) {
    // The map is dark while the player picks and while the attack plays. There is no early return
    // before it is lit again, so backing out restores it too.
    ports::map().setMapDark(0, kAttackDarkness, kFadeSeconds);
    const std::optional<TargetInfo> picked = commitTo(army, targets, INDICATORTYPE::ATTACK);
    if (picked) {
        // Judged by the tile picked and before the attack starts, since armies may move in the
        // course of it.
        const bool ranged = !MapData::isHexNeighor(army.cxy, picked->pos);
        BattleHelper::doArmyAttack(army, picked->target, picked->pos, tactic, ranged);
    }
    ports::map().setMapDark(kAttackDarkness, 0, kFadeSeconds);
    return picked.has_value();
}

// For stratagems whose entries may hold no army, so that the position is all that is passed on.
bool castOnTile(DataArmy& army, const TargetList& targets, void (*stratagem)(DataArmy&, GridXY)) {
    const std::optional<TargetInfo> picked = commitTo(army, targets, INDICATORTYPE::JIMOU);
    if (picked) stratagem(army, picked->pos);
    return picked.has_value();
}

bool castOnArmy(DataArmy& army, const TargetList& targets, void (*stratagem)(DataArmy&, DataArmy&)) {
    const std::optional<TargetInfo> picked = commitTo(army, targets, INDICATORTYPE::JIMOU);
    // The lists given here must hold armies only, because the pick is dereferenced as one.
    if (picked) stratagem(army, *picked->target.army());
    return picked.has_value();
}

void refuseDuel(DataArmy& challenger, DataArmy& defender) {
    LogicHelper::say(*defender.herolist.front(), "PK.DENY");
    // The gain is cut to the room left. With a maximum of 100, a challenger at 97 gains 3 at most,
    // and one at 100 gains 0, so that no number is shown.
    const int gain = std::min(Cfg::PK::REQUEST_DENY_SOURCE_ADD_QILI, challenger.MaxQili() - challenger.qili);
    if (gain > 0) {
        challenger.setQili(challenger.qili + gain);
        BattleHelper::showChange(challenger.cxy, gain, CONST::FLYNUMBERTYPE::QILI);
    }
    if (defender.qili > 0) BattleHelper::loseMorale(defender, Cfg::PK::REQUEST_DENY_DEST_MINUS_QILI);
}

void fightDuel(const PkParam& duel) {
    LogicHelper::say(*duel.dest_hero, "PK.ACCEPT");
    // The duel must have ended before procPkRs deals with its outcome, from the same record.
    PKManager::StartPK(duel);
    LogicHelper::procPkRs(duel);
}

}  // namespace

bool cmdDaiming(DataArmy& army) {
    LogicHelper::setArmyActed(army, true);
    MysteryManager::checkAndPlay(army);
    // Each step may take the army off the field, so `removed` is asked again before the next one.
    // The script hears of the standby last, and only if the army is still there.
    if (!army.removed()) EventHelper::trigger(TRIGGER_TYPE::ENTER_XY, {&army});
    if (!army.removed()) EventHelper::trigger(TRIGGER_TYPE::ENTER_AREA, {&army});
    if (!army.removed()) ports::script().Handle_OnArmyAction(army.id, ports::StandbyAction{});
    tasks::nextFrame();
    return true;
}

bool cmdTuique(DataArmy& army) {
    // Target and destination are set before the delegate, as giveFarOrder does it. The army must
    // have a home facility, whose position is read here.
    army.targetid = army.sheshiid;
    army.dxy = army.sheshi->xy;
    LogicHelper::setArmyDelegate(army, CONST::ARMYDELEGATE::MOVE);
    AIHelper::armyDelegate(army);
    return true;
}

bool cmdGongji(DataArmy& army) { return attack(army, CONST::ZHANFAID::ID_INVALID, army.pre_gongji); }
// The slots count from 0 and the commands from 1, so slot 0 goes with `pre_zhanfa1`. The id and
// the list must come from the same slot.
bool cmdZhanfa1(DataArmy& army) { return attack(army, army.CurZhanfaId()[0], army.pre_zhanfa1); }
bool cmdZhanfa2(DataArmy& army) { return attack(army, army.CurZhanfaId()[1], army.pre_zhanfa2); }
bool cmdZhanfa3(DataArmy& army) { return attack(army, army.CurZhanfaId()[2], army.pre_zhanfa3); }

bool cmdQigong(DataArmy& army) {
    const std::optional<TargetInfo> picked = commitTo(army, army.pre_qigong, INDICATORTYPE::ATTACK);
    // The whole entry is passed along, because it also carries the `friends` who join the attack.
    if (picked) BattleHelper::doQigong(army, *picked->target.army(), *picked);
    return picked.has_value();
}

bool cmdDantiao(DataArmy& army) {
    const std::optional<TargetInfo> picked = pickTarget(army.pre_dantiao, INDICATORTYPE::ATTACK);
    if (!picked) return false;
    DataHero* challenger = MenuFlow::pickOne(Translate::Str("TITLE.SELECT_PK_HERO"), army.herolist);
    if (!challenger) return false;

    // Marked only now, when both the opponent and the challenger are chosen, so backing out of
    // either costs nothing.
    LogicHelper::setArmyActed(army, true);
    LogicHelper::say(*challenger, "PK.REQUEST");
    DataArmy& defender = *picked->target.army();
    // A null champion means that the defender refuses.
    DataHero* champion = DataHelper::calcAcceptPk(defender, *challenger);
    if (champion)
        fightDuel(
            {.source_army = &army, .dest_army = &defender, .source_hero = challenger, .dest_hero = champion});
    else refuseDuel(army, defender);

    // The script is told of a refusal as well, with a hero id of 0.
    const ports::DuelAction action{.destarmyid = defender.id, .destheroid = champion ? champion->id : 0};
    ports::script().Handle_OnArmyAction(army.id, action);
    return true;
}

bool cmdHuoji(DataArmy& army) { return castOnTile(army, army.pre_huoji, BattleHelper::doHuoji); }
bool cmdMiehuo(DataArmy& army) { return castOnTile(army, army.pre_miehuo, BattleHelper::doMiehuo); }
bool cmdRaoluan(DataArmy& army) { return castOnArmy(army, army.pre_raoluan, BattleHelper::doRaoluan); }
bool cmdWeibao(DataArmy& army) { return castOnArmy(army, army.pre_weibao, BattleHelper::doWeibao); }
bool cmdZhenjing(DataArmy& army) { return castOnArmy(army, army.pre_zhenjing, BattleHelper::doZhenjing); }
bool cmdFubing(DataArmy& army) { return castOnArmy(army, army.pre_fubing, BattleHelper::doFubing); }
bool cmdNeihong(DataArmy& army) { return castOnArmy(army, army.pre_neihong, BattleHelper::doNeihong); }
bool cmdYaoshu(DataArmy& army) { return castOnArmy(army, army.pre_yaoshu, BattleHelper::doYaoshu); }
// Aimed at a tile and not an army, because its list can contain facilities too.
bool cmdLuolei(DataArmy& army) { return castOnTile(army, army.pre_luolei, BattleHelper::doLuolei); }

bool cmdShezhi(DataArmy& army) {
    const std::optional<TargetInfo> site = pickTarget(army.pre_shezhi, INDICATORTYPE::JIMOU);
    if (!site) return false;

    std::vector<const SheshiInfo*> fitting;
    // These types went through the rule lookup when the sites were listed, where unknown ids are
    // dropped.
    for (const int type : site->associateTypes) fitting.push_back(Datacenter::getSheshiInfo(type));
    const std::optional<int> type =
        ports::commandDialogs().shezhi(army, fitting, DataHelper::getSupportJunshiSheshiList());
    // Closing the dialog without a type leaves the army free to act, since it is marked only
    // below.
    if (!type) return false;

    LogicHelper::setArmyActed(army, true);
    BattleHelper::doShezhi(army, *type, site->pos);
    return true;
}

bool cmdXiubu(DataArmy& army) {
    const std::optional<TargetInfo> picked = commitTo(army, army.pre_xiubu, INDICATORTYPE::JIMOU);
    if (picked) BattleHelper::doXiubu(army, *picked->target.sheshi());
    return picked.has_value();
}

// The order of the targets is kept, which pickTarget relies on to get from a tile back to its
// entry.
std::vector<GridXY> positionsOf(const TargetList& targets) {
    std::vector<GridXY> tiles;
    for (const TargetInfo& target : targets) tiles.push_back(target.pos);
    return tiles;
}

}  // namespace ArmyCmd
