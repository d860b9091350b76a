/*
 * Filters the game's records into the lists, and works out the limits and amounts, that the order
 * dialogs show. Nothing is stored here: lists are built anew at each call and point to records
 * owned elsewhere. Where two choices depend on each other, as with husband and wife or helper and
 * target, each function takes the other choice and reads null as not yet made, so the player can
 * begin with either.
 */
#include "ui/dialogs/candidates.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numeric.h"
#include "ports/script.h"
#include "rules/effects/treaties.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/trade.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

using CONST::GROUPRELATION;
using CONST::SKILLID;

namespace Candidates {
namespace {

constexpr int kMakers = 3;

// The first matching class decides. A weapon outside these classes gives SKILLID{}, which makersOf
// hands on as it is.
SKILLID skillFor(CONST::WEAPON weapon) {
    if (weapon == CONST::WEAPON::JUNMA) return SKILLID::FANGZHI;
    if (DataHelper::isLandBigWp(weapon)) return SKILLID::FAMING;
    if (DataHelper::isWaterBigWp(weapon)) return SKILLID::ZAOCHUAN;
    return DataHelper::isFootBigWp(weapon) ? SKILLID::NENGSHI : SKILLID{};
}

bool isInLegion1(const DataBuilding& building) { return building.subgroupid == CONST::SUBGROUP::ID_1; }

HeroList officersOf(const DataGroup& force) {
    return Datacenter::getHeros(
        [&](const DataHero& hero) { return hero.groupid == force.id && hero.isWork(); });
}

// Shared blood is no bar within one generation, but it is across generations. Hatred is asked of
// `brother` alone, so the order of the arguments matters.
bool couldSwearWith(const DataHero& brother, const DataHero& hero) {
    const bool acrossGenerations =
        hero.Blood() == brother.Blood() && hero.heroinfo->gen != brother.heroinfo->gen;
    return &hero != &brother && !hero.familyOf(brother) && !acrossGenerations && !brother.hateOf(hero);
}

// Looks at the stored id, not at whether the spouse lives; couldMarry has its own test for widows.
bool isSingle(const DataHero& hero) { return hero.wiid == CONST::HERO::ID_INVALID; }

// Does not ask whether the husband is single; husbands() sees to that. A widow is open to a man
// with RENQI and closed to others while her dead husband is still recorded.
bool couldMarry(const DataHero& husband, const DataHero& wife) {
    const bool takesWidow = wife.wi && wife.wi->isDead() && husband.hasSkill(SKILLID::RENQI);
    return (isSingle(wife) || takesWidow) && husband.Blood() != wife.Blood() && !husband.familyOf(wife);
}

}  // namespace

std::vector<const SheshiInfo*> facilitiesOf(const DataCity& city) {
    const auto scripted = ports::script().Handle_CalcCityBuildFacilityTypes(
        city.id, DataHelper::getSupportNeizhengSheshiIdList());
    // No answer from the script means the standard list. An empty answer is different: it offers
    // nothing, and kaifa then opens no dialog.
    if (!scripted) return DataHelper::getSupportNeizhengSheshiList();

    std::vector<const SheshiInfo*> kinds;
    for (const int type : *scripted)
        if (const SheshiInfo* kind = Datacenter::getSheshiInfo(type)) kinds.push_back(kind);
    return kinds;
}

bool canDevelop(const DataCity& city, const SheshiInfo& kind) {
    const auto tech = static_cast<CONST::TECHID>(kind.need);
    // A `need` of zero asks for no technology.
    if (tech != CONST::TECHID{} && !city.group->hasTech(tech)) return false;
    // A `maxnr` below 1 sets no limit. With a limit of 2, one standing facility leaves room for
    // another, and two do not.
    return city.gold >= kind.cost && (kind.maxnr < 1 || city.s_sheshicount_all.valueOr(kind.id) < kind.maxnr);
}

HeroList makersOf(const DataCity& city, CONST::WEAPON weapon) {
    return DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::ZHI, true, kMakers, skillFor(weapon));
}

// Starts from the food that all of the city's gold would buy, added to what is in store.
int mostFoodAfterTrade(const DataCity& city, float effect) {
    return keepWithin(city.MaxFood(), city.food,
                      city.food + DataHelper::calcBuyFood(city, city.gold, effect));
}

// `food` is the stock wanted after the trade, not the amount traded. With 1000 in store, 1500 buys
// 500 and 800 sells 200. Sales stop at the city's gold limit, but purchases have no floor here, so
// the caller should keep `food` within mostFoodAfterTrade.
int goldAfterTrade(const DataCity& city, int food, float effect) {
    if (food > city.food) return city.gold - DataHelper::calcBuyFoodNeed(city, food - city.food, effect);
    return std::min(city.gold + DataHelper::calcSellFood(city, city.food - food, effect), city.MaxGold());
}

// Draws on the whole force, not one building. Officers already at `to` are left out, and so are
// those whose own place has an enemy in range.
HeroList summonable(const DataBuilding& to) {
    return filtered(officersOf(*to.group), [&](const DataHero* hero) {
        return hero->isFree() && (isInLegion1(to) || !hero->isMaster()) && hero->sheshi != to.sheshi &&
               !hero->sheshi->is_enemy_in_range2;
    });
}

// Without a destination the ruler is still offered; destinations() then limits where he can go.
HeroList movable(const DataBuilding& from, const DataBuilding* to) {
    const bool rulerMayGo = !to || isInLegion1(*to);
    return filtered(from.getFreeHero(),
                    [&](const DataHero* hero) { return rulerMayGo || !hero->isMaster(); });
}

// The test for the ruler calls a method on each traveller, so the list must hold no null.
std::vector<DataBuilding*> destinations(const DataBuilding& from, const HeroList& travellers) {
    const bool withRuler = std::ranges::any_of(travellers, &DataHero::isMaster);
    return Datacenter::getBuildings([&](const DataBuilding& to) {
        return to.groupid == from.groupid && &to != &from && (!withRuler || isInLegion1(to));
    });
}

HeroList rewardable(const DataBuilding& building) {
    HeroList heroes = filtered(officersOf(*building.group), [](const DataHero* hero) {
        return !hero->isMaster() && hero->Zhong() < Cfg::HERO::MAX_UI_ZHONG && hero->isCurInSheshi();
    });
    // Loyalty decides first, and calcLikeCycle settles ties, lower first: (60, 9) comes before
    // (70, 2), but after (60, 3).
    sortAscending(heroes, [&](const DataHero* hero) {
        return std::pair(hero->Zhong(), DataHelper::calcLikeCycle(*hero, *building.group->master));
    });
    return heroes;
}

// The scarcer purse sets the limit, in whole rewards: gold for 7 and command points for 4 give 4.
// The points belong to the legion, so its other buildings draw on them too.
int mostRewards(const DataBuilding& building) {
    return std::min(building.gold / Cfg::GOLD::BAOJIANG, building.subgroup->mp / Cfg::MP::BAOJIANG);
}

// A `brid` equal to the hero's own id marks the head of a brotherhood, who may take in more. One
// who is sworn under another is left out.
HeroList elderBrothers(const DataGroup& force) {
    return filtered(officersOf(force), [](const DataHero* hero) {
        return hero->Male() && (hero->brid == CONST::HERO::ID_INVALID || hero->brid == hero->id);
    });
}

// Starts from elderBrothers and drops the heads, which leaves men with no brotherhood. Equal age
// is allowed. The elder and `other` drop out themselves, because couldSwearWith refuses a hero
// paired with himself.
HeroList youngerBrothers(const DataHero& elder, const DataHero* other) {
    return filtered(elderBrothers(*elder.group), [&](const DataHero* hero) {
        return hero->brid != hero->id && DataHelper::calcHeroAge(*hero) <= DataHelper::calcHeroAge(elder) &&
               couldSwearWith(elder, *hero) && (!other || couldSwearWith(*other, *hero));
    });
}

HeroList husbands(const DataGroup& force, const DataHero* wife) {
    return filtered(officersOf(force), [&](const DataHero* hero) {
        return hero->Male() && isSingle(*hero) && (!wife || couldMarry(*hero, *wife));
    });
}

// Until a husband is chosen, just the single women are listed. Widows can appear once he is known,
// since his skill decides.
HeroList wives(const DataGroup& force, const DataHero* husband) {
    return filtered(officersOf(force), [&](const DataHero* hero) {
        return !hero->Male() && (husband ? couldMarry(*husband, *hero) : isSingle(*hero));
    });
}

// The legion's own cities, plus those of legion 1 that it could be given. The city where the ruler
// stays is held back from other legions, but legion 1 itself still sees it, as inSb is tested
// first.
std::vector<DataCity*> citiesFor(const DataSubGroup& legion) {
    const DataCity* capital = legion.group->master->sheshi->area;
    return Datacenter::getCitys([&](const DataCity& city) {
        return city.groupid == legion.groupid &&
               (city.inSb(legion) || (isInLegion1(city) && &city != capital));
    });
}

// A place with no owner has no relation to anyone, so it is listed neither as enemy nor as ally.
// That is settled before the relation is looked up.
bool standsTo(int groupid, const DataBuilding& home, GROUPRELATION relation) {
    return groupid != CONST::GROUP::ID_INVALID &&
           DataHelper::getGroupRelation(groupid, home.groupid) == relation;
}

std::vector<DataGroup*> enemyForces(const DataBuilding& home, const DataGroup* except) {
    return Datacenter::getGroups([&](const DataGroup& force) {
        return &force != except && standsTo(force.id, home, GROUPRELATION::ENEMY);
    });
}

std::vector<DataBuilding*> enemyBuildings(const DataBuilding& home) {
    return Datacenter::getBuildings(
        [&](const DataBuilding& building) { return standsTo(building.groupid, home, GROUPRELATION::ENEMY); });
}

std::vector<DataCity*> governedEnemyCities(const DataBuilding& home) {
    return Datacenter::getCitys([&](const DataCity& city) {
        return city.taishou && standsTo(city.groupid, home, GROUPRELATION::ENEMY);
    });
}

// A part of a turn counts as a whole one: 1000 durability at a pace of 300 is 3.33, so 4 turns.
// The cast keeps the fraction for the rounding, and the test keeps a pace of 0 out of the
// division.
int fieldWorkTurns(const SheshiInfo& kind, const DataArmy& army) {
    return army.devspeed > 0 ? ceilToInt(static_cast<float>(kind.hp) / army.devspeed) : 0;
}

std::vector<DataBuilding*> reinforcementTargets(const DataBuilding& home, const DataBuilding* helper) {
    return filtered(enemyBuildings(home), [&](const DataBuilding* target) {
        return !helper || LogicHelper::checkCanYuanjunAttack(home, *helper, *target);
    });
}

std::vector<DataBuilding*> reinforcementHelpers(const DataBuilding& home, const DataBuilding* target) {
    return Datacenter::getBuildings([&](const DataBuilding& helper) {
        return helper.taishou && standsTo(helper.groupid, home, GROUPRELATION::ALLIED) &&
               (!target || LogicHelper::checkCanYuanjunAttack(home, helper, *target));
    });
}

}  // namespace Candidates
