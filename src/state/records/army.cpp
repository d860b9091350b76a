/*
 * Keeps an army's record consistent as it changes and answers questions about its heroes, tactics
 * and ground. Troops, gold, food, morale and bad turns go through setters that clamp them, with
 * the limits for troops and morale worked out afresh by DataHelper at each call. The heroes are
 * held twice, as pointers and as ids, and setHerolist and removeHero change both lists together.
 * Questions about the ground look up the tile under cxy each time, so they follow the army as it
 * moves.
 */
#include "state/records/army.h"

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/basic_rules.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"

using CONST::ZHANFAID;

namespace {

// The smaller comes first: the master, then by the rank of the office, its troops, and merit.
auto precedence(const DataHero* hero) {
    const int rank = hero->guanzhiInfo ? hero->guanzhiInfo->jw : 0;
    const int troops = hero->guanzhiInfo ? hero->guanzhiInfo->soldier : 0;
    // False sorts before true, so the master leads and heroes of rank 0, or without an office,
    // come after all ranked ones: ranks 0, 3 and 1 end up as 1, 3, 0. Troops and merit are negated
    // so that more comes first.
    return std::tuple(!hero->isMaster(), rank == 0, rank, -troops, -hero->exp);
}

}  // namespace

std::string TransResource::ToString() const {
    std::string text;
    for (const auto& [weapon, count] : weapons) text += strFormat("{0}={1},", weapon, count);
    return text;
}

void DataArmy::setGroup(DataGroup* value) { setLink(group, groupid, value); }
void DataArmy::setSubGroup(DataSubGroup* value) { setLink(subgroup, subgroupid, value); }
void DataArmy::setSheshi(DataSheshi* value) { setLink(sheshi, sheshiid, value); }
// The limit depends on the heroes held at the moment of the call. Changing them does not clamp the
// troops again, so set the heroes first.
void DataArmy::setSoldier(int value) { soldier = std::clamp(value, 0, MaxSoldier()); }
void DataArmy::setGold(int value) { gold = std::clamp(value, 0, Cfg::ARMY::MAX_GOLD); }
void DataArmy::setFood(int value) { food = std::clamp(value, 0, Cfg::ARMY::MAX_FOOD); }
void DataArmy::setQili(int value) { qili = std::clamp(value, 0, MaxQili()); }
void DataArmy::setBadcount(int value) { badcounts = std::clamp(value, 0, kMaxBadTurns); }

void DataArmy::setFlag(ARMY_FLAG flag, bool on) {
    const int bits = static_cast<int>(flag);
    // With flags 5, switching off bit 4 leaves 1, and switching it on again gives 5; other bits
    // are untouched.
    eventflag = on ? eventflag | bits : eventflag & ~bits;
}

int DataArmy::MaxSoldier() const { return DataHelper::calcMaxSoldierByHerolist(herolist); }
int DataArmy::MaxQili() const { return DataHelper::calcMaxQili(group); }
bool DataArmy::inSb(const DataSubGroup& legion) const {
    return groupid == legion.groupid && subgroupid == legion.id;
}
bool DataArmy::isRobber() const { return group && group->isRobber(); }

std::string DataArmy::NameUI() const { return colored(Cfg::COLORS::HERO, armyName); }

std::string DataArmy::DebugInfo() const {
    return strFormat("{0}:delegate={1},target={2},dxy={3}", DebugName(), delegateType, targetid,
                     dxy.ToString());
}

void DataArmy::DebugDelegateInfo() const { Log::info("{0}", DebugInfo()); }

void DataArmy::setHerolist(HeroList heroes) {
    herolist = std::move(heroes);
    heroidlist.clear();
    for (const DataHero* hero : herolist) heroidlist.push_back(hero->id);
}

// The sort is stable, so heroes with equal keys keep their present order.
void DataArmy::SortHero() { std::ranges::stable_sort(herolist, {}, precedence); }

// Only the army's own two entries go. The hero is handed back alive, and one who is not in the
// army changes nothing.
DataHero& DataArmy::removeHero(DataHero& hero) {
    std::erase(heroidlist, hero.id);
    std::erase(herolist, &hero);
    return hero;
}

bool DataArmy::hasHero(int heroid) const { return contains(heroidlist, heroid); }

// Also true for an army without heroes.
bool DataArmy::allMale() const { return std::ranges::all_of(herolist, &DataHero::Male); }

bool DataArmy::hasSkill(CONST::SKILLID skill) const { return DataHelper::heroListHasSkill(herolist, skill); }

HeroList DataArmy::whoSkill(CONST::SKILLID skill) const {
    HeroList skilled = herolist;
    // Unlike hasSkill, this does not ask whether the hero isWork(), so it can list a hero whom
    // hasSkill does not count.
    std::erase_if(skilled, [=](const DataHero* hero) { return !hero->hasSkill(skill); });
    return skilled;
}

DataHero* DataArmy::getTopHero(CONST::HERO5W attribute) const {
    if (attribute < CONST::HERO5W::TONG || attribute > CONST::HERO5W::MEI)
        Log::error(" invalid branch :{0}", attribute);
    // On an empty list max_element returns the end, which must not be dereferenced.
    if (herolist.empty()) return nullptr;
    return *std::ranges::max_element(herolist, {},
                                     [=](const DataHero* hero) { return hero->attribute(attribute); });
}

int DataArmy::calcPkScore() const {
    int score = 0;
    for (const DataHero* hero : herolist) score += hero->CalcPkScore();
    return score;
}

TileData* DataArmy::tile() const { return MapData::getTile(cxy); }

bool DataArmy::onLand() const {
    const TileData* ground = tile();
    // Without a tile the army counts as on land, so CurAtk, CurDef and the like use the land
    // figures.
    return !ground || ground->kindOfLand();
}

int DataArmy::ZhanfaId2ZhanfaIdx(ZHANFAID tactic) const {
    // ID_INVALID also marks empty slots; without this check it would match the first of them.
    if (tactic == ZHANFAID::ID_INVALID) return -1;
    for (int slot = 0; slot < std::ssize(zhanfaId_l); ++slot) {
        if (zhanfaId_l[slot] == tactic || zhanfaId_w[slot] == tactic) return slot;
    }
    return -1;
}

std::vector<ZHANFAID> DataArmy::getAllZhanfaId() const {
    std::vector<ZHANFAID> tactics(zhanfaId_l.begin(), zhanfaId_l.end());
    tactics.insert(tactics.end(), zhanfaId_w.begin(), zhanfaId_w.end());
    // Drops the empty slots. A tactic held on both land and water stays in the list twice.
    std::erase(tactics, ZHANFAID::ID_INVALID);
    return tactics;
}
