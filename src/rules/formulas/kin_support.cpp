/*
 * Looks for a relative who can help an army and returns the rate of the help together with the
 * helper. Brothers are sought in neighbouring armies of the same force, spouses inside the army
 * itself. Both searches refuse an army that already carries the flag for that kind of help.
 * Nothing here sets the flag or applies the rate: that is left to the caller.
 */
#include "rules/formulas/kin_support.h"

#include <algorithm>

#include "base/lists.h"
#include "base/random.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/map_objects.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/hero.h"

namespace DataHelper {

using CONST::ARMYSTATE;
using CONST::HEROHURTLEVEL;
using CONST::TERRAIN;

namespace {

constexpr int kFlaggingMorale = 60;
constexpr int kFlaggingHp = 70;

bool canBeHelped(const DataArmy& army, ARMY_FLAG helpedBefore) {
    const TERRAIN terrain = army.tile()->terrain;
    return army.state == ARMYSTATE::NORMAL && !army.hasFlag(helpedBefore) && terrain != TERRAIN::DUQUAN &&
           terrain != TERRAIN::ZHANDAO;
}

// Falls in a straight line with the distance in affinity: 1 at distance 0, 0.8 at 30 and 0.5 at
// 75.
float closeness(const DataHero& a, const DataHero& b) {
    return std::max(1 - static_cast<float>(calcLikeCycle(a, b)) / kAffinityCircle, 0.0f);
}

std::vector<DataArmy*> brothersBeside(const DataArmy& army) {
    constexpr int kOwnArmies = GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ARMY;
    std::vector<DataArmy*> brothers;
    for (const MapObject object : getObjInRange(army.xy(), army.groupid, 1, 1, kOwnArmies)) {
        // The query asks for ARMY without PAD, so each entry found holds an army and can be
        // dereferenced.
        DataArmy& other = *object.army();
        if (other.state != ARMYSTATE::NORMAL || other.herolist.empty()) continue;
        // The first hero of an army stands for it; brothers further down either list do not count.
        if (other.herolist.front()->brotherOf(army.heroidlist.front())) brothers.push_back(&other);
    }
    return brothers;
}

}  // namespace

BrotherSupport calcBrotherQiliUp(const DataArmy& army) {
    // Morale of exactly 60 still qualifies. The test for an empty list must come before the first
    // hero is used.
    if (army.herolist.empty() || army.qili > kFlaggingMorale) return {};
    if (!canBeHelped(army, ARMY_FLAG::BROTHER_QILI_UP)) return {};
    const std::vector<DataArmy*> brothers = brothersBeside(army);
    if (brothers.empty()) return {};

    DataArmy* brother = randomOneInList(brothers);
    // From 0.02 at distance 75 to 0.03 at distance 0.
    return {closeness(*army.herolist.front(), *brother->herolist.front()) * 0.02f + 0.01f, brother};
}

SpouseSupport calcWifeHpUp(const DataArmy& army) {
    if (!canBeHelped(army, ARMY_FLAG::WIFE_HP_UP)) return {};
    for (DataHero* hero : army.herolist) {
        if (hero->HurtLevel() == HEROHURTLEVEL::NONE || hero->hp > kFlaggingHp) continue;
        // Being found in the army also proves that the spouse exists before the pointer is
        // followed.
        if (!contains(army.herolist, hero->wi)) continue;
        const float rate = closeness(*hero, *hero->wi) * 0.03f + 0.03f;
        // Either of the two may be the wounded one, so the order of the fields does not tell the
        // caller whom to heal.
        return hero->Male() ? SpouseSupport{rate, hero, hero->wi} : SpouseSupport{rate, hero->wi, hero};
    }
    return {};
}

}  // namespace DataHelper
