/*
 * Decides a contest by the health left to its two heroes, and settles the throw of a hidden
 * weapon.
 */
#include "combat/contest.h"

#include "base/lists.h"
#include "base/random.h"
#include "rules/formulas/chance.h"
#include "state/records/hero.h"
#include "state/records/item.h"

namespace Contest {
namespace {

constexpr float kClumsyChance = 0.3f;
constexpr float kDeftChance = 0.7f;

}  // namespace

std::optional<ports::Side> checkWin(const DataHero& a, const DataHero& b) {
    if (a.hp < 1) return ports::Side::B;
    if (b.hp < 1) return ports::Side::A;
    return {};
}

bool throwHiddenWeapon(const HiddenWeapons& kinds, const DataHero& thrower, DataHero& target, Talk talk) {
    const auto weapons = filtered(thrower.items, [&](const DataItem* item) {
        return item->hasAttr(kinds.clumsy) || item->hasAttr(kinds.deft);
    });
    // Leaves before the draw below, which needs at least one weapon.
    if (weapons.empty()) return false;

    const DataItem& weapon = *DataHelper::randomOneInList(weapons);
    // An item with both attributes counts as clumsy, for the chance as well as the damage. A hit
    // for 20 on a hero with 50 health passes 30 to setHp.
    const bool clumsy = weapon.hasAttr(kinds.clumsy);
    talk(thrower, kinds.throwKey);
    const bool hit = DataHelper::isSucc(clumsy ? kClumsyChance : kDeftChance);
    talk(target, hit ? kinds.hitKey : kinds.missKey);
    if (hit) target.setHp(target.hp - weapon.getAttrVal(clumsy ? kinds.clumsy : kinds.deft));
    return true;
}

}  // namespace Contest
