/*
 * Turns the candidate that the target search has chosen into an attack or a stratagem. giveCommand
 * separates the two, and a plain MOVE needs nothing more. Both sides list the possible targets
 * afresh from where the army now stands and act only if the chosen one is among them. Six
 * stratagems share the kRuses table, and the other three have branches of their own.
 */
#include "ai/armies/orders.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "combat/attack/army_attack.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/attack_targets.h"
#include "combat/targets/stratagem_targets.h"
#include "rules/formulas/attack_chances.h"
#include "rules/tally.h"
#include "state/map/hex.h"
#include "state/map/tile.h"
#include "state/records/army.h"

namespace AIHelper {
namespace {

using CONST::L2CMD;

/// A stratagem that is aimed at an army.
struct Ruse {
    L2CMD command;
    TargetList (*check)(const DataArmy&, std::span<const GridXY>);
    // Points to a member, so each row names which list of tiles its check receives; the areas
    // themselves are worked out per army in playStratagem.
    std::vector<GridXY> ArmyCmd::StratagemAreas::* area;
    void (*play)(DataArmy&, DataArmy&);
};

using Areas = ArmyCmd::StratagemAreas;

constexpr std::array kRuses{
    Ruse{L2CMD::WEIBAO, ArmyCmd::checkWeibao, &Areas::wiles, BattleHelper::doWeibao},
    Ruse{L2CMD::RAOLUAN, ArmyCmd::checkRaoluan, &Areas::wiles, BattleHelper::doRaoluan},
    Ruse{L2CMD::NEIHONG, ArmyCmd::checkNeihong, &Areas::wiles, BattleHelper::doNeihong},
    Ruse{L2CMD::ZHENJING, ArmyCmd::checkZhenjing, &Areas::wiles, BattleHelper::doZhenjing},
    Ruse{L2CMD::FUBING, ArmyCmd::checkFubing, &Areas::wiles, BattleHelper::doFubing},
    Ruse{L2CMD::YAOSHU, ArmyCmd::checkYaoshu, &Areas::magic, BattleHelper::doYaoshu},
};

bool containTargetXy(const TargetList& targets, GridXY xy) {
    return std::ranges::find(targets, xy, &TargetInfo::pos) != targets.end();
}

TargetList attackTargets(const DataArmy& army, const ANALYSISOBJ& chosen) {
    if (chosen.L2cmd == L2CMD::ZHANFA) {
        const int slot = army.ZhanfaId2ZhanfaIdx(chosen.ZhanfaId);
        // An empty list makes attack do nothing, so an army without this skill loses only its
        // command.
        if (slot < 0) {
            Log::error("invalid branch");
            return {};
        }
        return ArmyCmd::checkZhanfa(army, slot, *army.tile(), army.cxy);
    }
    // Only the normal attack is held to a neighbouring tile here; for other commands checkGongji
    // alone decides.
    const bool outOfReach =
        chosen.L2cmd == L2CMD::ATTACK_NORMAL && !MapData::isHexNeighor(army.cxy, chosen.TargetPos);
    return outOfReach ? TargetList{} : ArmyCmd::checkGongji(army);
}

void attack(DataArmy& army, const ANALYSISOBJ& chosen) {
    if (!DataHelper::findObjInTiList(attackTargets(army, chosen), chosen.Target)) return;
    BattleHelper::doArmyAttack(army, chosen.Target, chosen.TargetPos, chosen.ZhanfaId,
                               chosen.L2cmd == L2CMD::ATTACK_ARCH);
}

void playStratagem(DataArmy& army, const ANALYSISOBJ& chosen) {
    const Areas areas = ArmyCmd::stratagemAreas(army);
    const GridXY xy = chosen.TargetPos;
    if (chosen.L2cmd == L2CMD::HUOJI) {
        if (containTargetXy(ArmyCmd::checkHuoji(army, army.cxy), xy)) BattleHelper::doHuoji(army, xy);
    } else if (chosen.L2cmd == L2CMD::MIEHUO) {
        if (containTargetXy(ArmyCmd::checkMiehuo(army, areas.dousing), xy)) BattleHelper::doMiehuo(army, xy);
    } else if (chosen.L2cmd == L2CMD::LUOLEI) {
        const TargetList targets = ArmyCmd::checkLuolei(army, areas.magic);
        // Strikes at the position in the fresh list, not at chosen.TargetPos.
        if (const TargetInfo* entry = DataHelper::findObjInTiList(targets, chosen.Target))
            BattleHelper::doLuolei(army, entry->pos);
    } else if (const auto ruse = std::ranges::find(kRuses, chosen.L2cmd, &Ruse::command);
               ruse != kRuses.end()) {
        // The match in the list comes first, and only then is the target taken as an army.
        if (DataHelper::findObjInTiList(ruse->check(army, areas.*ruse->area), chosen.Target))
            ruse->play(army, *chosen.Target.army());
    } else {
        Log::warning("un-controlled cmd:{0}", chosen.L2cmd);
    }
}

}  // namespace

void giveCommand(DataArmy& army, const ANALYSISOBJ& chosen) {
    if (chosen.isAttack()) attack(army, chosen);
    else if (chosen.L2cmd != L2CMD::MOVE) {
        // Counted before the targets are checked, so a stratagem that proves impossible is in the
        // tally too.
        ++Tally::stratagems;
        playStratagem(army, chosen);
    }
}

}  // namespace AIHelper
