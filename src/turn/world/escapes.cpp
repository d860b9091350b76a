/*
 * Counts another turn for every captive, then lets them try their luck, the longest held first,
 * until three have broken out. An escape finds a refuge, moves the captive there and tells the
 * player if his force or his first legion is involved.
 */
#include "turn/world/escapes.h"

#include "ai/decisions/homecoming.h"
#include "base/dbg.h"
#include "base/lists.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/wandering.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/world/difficulty.h"

namespace TurnLoop {
namespace {

// After four turns the chance is 0.1 in the first entry and 0.16 in the last. It reaches 1 after
// 40 and 25 turns.
constexpr ByDifficulty<float> kChancePerTurnHeld{0.025f, 0.03f, 0.035f, 0.04f};
constexpr int kMostEscapes = 3;

// A captive carried along by an army is held by its legion, otherwise by that of the building he
// is in. Null if neither applies.
const DataSubGroup* jailerOf(const DataHero& captive) {
    if (captive.curarmy) return captive.curarmy->subgroup;
    const DataBuilding* jail = captive.cursheshi ? captive.cursheshi->building : nullptr;
    return jail ? jail->subgroup : nullptr;
}

// Null when he has nowhere to go.
DataBuilding* refugeOf(const DataHero& captive) {
    // A captive who still belongs to a force returns to one of its buildings. One without a force
    // wanders off as free heroes do, or else goes home.
    if (captive.group)
        return AIHelper::selectBackBuilding(captive, captive.sheshi ? captive.sheshi->tile()->cityid : 0);
    DataBuilding* city = DataHelper::calcZaiyeHeroMove(captive);
    return city ? city : LogicHelper::homeOf(captive);
}

// A captive whose force holds no building stays where he is, though his escape counts among the turn's.
void escape(DataHero& captive, float chance) {
    Dbg::TurnLog("{0} escaped ", captive.DebugName());
    DataBuilding* refuge = refugeOf(captive);
    const bool serving = captive.group != nullptr;
    // Settled before the move, because jailerOf goes by where he is now.
    const bool concernsPlayer =
        LogicHelper::isPlayerForce(captive.group) || LogicHelper::isPlayerLegion1(jailerOf(captive));

    if (refuge) {
        LogicHelper::heroLeave(captive, false, serving && refuge->subgroupid != captive.subgroupid);
        LogicHelper::heroJoin(captive, *refuge,
                              serving ? LogicHelper::servingStateOf(captive) : CONST::HEROSTATE::ZAIYE);
    }
    captive.acted = true;
    Dbg::TurnLog("escaped! fulu={0} to={1} st={2} esc_r={3}", captive.DebugName(),
                 captive.sheshi ? captive.sheshi->DebugName() : std::string("null"), captive.state, chance);
    if (concernsPlayer) LogicHelper::say(captive, "TALK.FULU_ESCAPED");
}

}  // namespace

void updateFuluEscapePerXun() {
    HeroList captives = Datacenter::getHeros(&DataHero::isFulu);
    for (DataHero* captive : captives) ++captive->fulu_xuns;
    // The order matters because of the limit: those held longest draw before the places run out.
    sortDescending(captives, &DataHero::fulu_xuns);

    // An unknown difficulty gets the first entry, the lowest chance.
    const float perTurn = atPresentDifficulty(kChancePerTurnHeld, kChancePerTurnHeld.front());
    int breakouts = 0;
    for (DataHero* captive : captives) {
        const float chance = perTurn * captive->fulu_xuns;
        if (!DataHelper::isSucc(chance)) continue;
        escape(*captive, chance);
        if (++breakouts == kMostEscapes) break;
    }
}

}  // namespace TurnLoop
