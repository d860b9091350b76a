/*
 * Keeps the troops, stores and links of cities, gates and harbours within their rules, and answers
 * questions about their heroes, neighbours and facilities. Limits are virtual: a gate or harbour
 * gains room from its owner's technology, while a city's depend only on the city. Setters clamp
 * against the current limit, so the owner, and for a city its cityinfo, must be linked before
 * troops are set. Changes to soldiers, gold, food, weapons or public order mark the owning force
 * dirty; morale and bingyi do not.
 */
#include "state/records/building.h"

#include <algorithm>

#include "base/format.h"
#include "state/records/basic_rules.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"

namespace {

namespace Limit = Cfg::BUILDING;

// The totals of a force count its buildings' troops and stores, and its cities' income, which public order
// sets.
void store(int& field, int value, DataGroup* owner) {
    // An unchanged value returns early, so it does not make the force dirty.
    if (field == value) return;
    field = value;
    if (owner) owner->dirty = true;
}

// Without an owner there is no extra room. A gate holds 50000 soldiers, or 50000 + 30000 = 80000
// once its owner has the technology.
int extension(const DataBuilding& building, int room) {
    return building.group && building.group->hasTech(CONST::TECHID::KUOZHANGANGGUAN) ? room : 0;
}

}  // namespace

std::string YuanjunInfo::ToString() const {
    return strFormat("yunjuaninfo:gid={0},srcid={1},tarid={2},tr={3}", groupid, sourceid, targetid,
                     timeremain);
}

DataCity* DataBuilding::asCity() { return dynamic_cast<DataCity*>(this); }
const DataCity* DataBuilding::asCity() const { return dynamic_cast<const DataCity*>(this); }

int DataBuilding::MaxGold() const { return Limit::HS_MAX_GOLD + extension(*this, Limit::HS_EXT_GOLD); }
int DataBuilding::MaxFood() const { return Limit::HS_MAX_FOOD + extension(*this, Limit::HS_EXT_FOOD); }
int DataBuilding::MaxSoldier() const {
    return Limit::HS_MAX_SOLDIER + extension(*this, Limit::HS_EXT_SOLDIER);
}
int DataBuilding::MaxQili() const { return DataHelper::calcMaxQili(group); }

// Set the owner before filling the stores: 70000 soldiers given to an ownerless gate are cut to
// 50000.
void DataBuilding::setGroup(DataGroup* value) {
    setLink(group, groupid, value);
    if (sheshi) sheshi->setGroup(value);
}

void DataBuilding::setSubGroup(DataSubGroup* value) { setLink(subgroup, subgroupid, value); }
void DataBuilding::setTaishou(DataHero* hero) { setLink(taishou, taishouid, hero); }
void DataBuilding::setSoldier(int value) { store(soldier, std::clamp(value, 0, MaxSoldier()), group); }
void DataBuilding::setGold(int value) { store(gold, std::clamp(value, 0, MaxGold()), group); }
void DataBuilding::setFood(int value) { store(food, std::clamp(value, 0, MaxFood()), group); }
void DataBuilding::setStock(CONST::WEAPON weapon, int count) {
    // The second test matters when the count equals what stockOf returns for a missing weapon: the
    // entry must still be created.
    if (stockOf(weapon) == count && weapons.contains(weapon)) return;
    weapons[weapon] = count;
    if (group) group->dirty = true;
}
void DataBuilding::setQili(int value) { qili = std::clamp(value, 0, MaxQili()); }

void DataBuilding::reset() {
    setGroup(nullptr);
    setSubGroup(nullptr);
    setTaishou(nullptr);
    // The owner link is already cleared, so these are plain writes that bypass the setters.
    soldier = gold = food = qili = 0;
    // Entries are set to zero rather than erased, so that supported weapons stay present in the
    // table.
    for (CONST::WEAPON weapon : DataHelper::supportWeapon) weapons[weapon] = 0;
}

std::string DataBuilding::Name() const { return buildingfix ? shownIn(buildingfix->names) : ""; }

std::string DataBuilding::NameUI() const { return colored(Cfg::COLORS::SHESHI, Name()); }

std::string DataBuilding::DebugName() const { return std::to_string(id) + Name(); }

HeroList DataBuilding::getWorkHero() const {
    HeroList heroes;
    heroes.reserve(herolist.size());
    for (const auto& [heroid, hero] : herolist) heroes.push_back(hero);
    return heroes;
}

HeroList DataBuilding::getFreeHero() const {
    HeroList heroes = getWorkHero();
    // Filters the copy made by getWorkHero; herolist itself is untouched.
    std::erase_if(heroes, [](const DataHero* hero) { return !hero->isFree(); });
    return heroes;
}

int DataBuilding::getFreeHeroCount() const { return static_cast<int>(getFreeHero().size()); }

HeroList DataBuilding::getHeroInSheshi() const {
    HeroList heroes = getWorkHero();
    heroes.insert(heroes.end(), zaiyeherolist.begin(), zaiyeherolist.end());
    heroes.insert(heroes.end(), fululist.begin(), fululist.end());
    return heroes;
}

int DataBuilding::stockOf(CONST::WEAPON weapon) const { return weapons.valueOr(weapon); }

bool DataBuilding::inSb(const DataSubGroup& legion) const {
    return groupid == legion.groupid && subgroupid == legion.id;
}

// Looks at serving heroes only, not at free heroes or captives staying here.
bool DataBuilding::hasSkill(CONST::SKILLID skill) const {
    for (const auto& [heroid, hero] : herolist) {
        if (hero->hasSkill(skill)) return true;
    }
    return false;
}

int DataCity::MaxGold() const { return Limit::CITY_MAX_GOLD; }
int DataCity::MaxFood() const { return Limit::CITY_MAX_FOOD; }

int DataCity::MaxSoldier() const {
    return hasSpecAttr(CONST::CITYSPEC::DADUSHI) ? Limit::CITY_BIGCITY_MAX_SOLDIER : Limit::CITY_MAX_SOLDIER;
}

void DataCity::setZhian(int value) { store(zhian, std::clamp(value, 0, Cfg::CITY::MAX_ZHIAN), group); }
void DataCity::setBingyi(int value) { bingyi = std::max(value, 0); }

// Public order, the food price and the merchant months keep their values.
void DataCity::reset() {
    bingyi = 0;
    DataBuilding::reset();
}

// The city's specialities are bits of one number: a mask of 6 contains 4, a mask of 3 does not.
// Needs cityinfo, and so does MaxSoldier.
bool DataCity::hasSpecAttr(CONST::CITYSPEC spec) const {
    return (cityinfo->spec & static_cast<int>(spec)) != 0;
}

bool DataCity::isNbOf(const DataCity& city) const {
    return std::ranges::any_of(nbslist, [&](const DataCity* neighbour) { return neighbour->id == city.id; });
}

bool DataCity::isFrontLine() const {
    return std::ranges::any_of(nbslist, [this](const DataCity* neighbour) {
        // Ownerless neighbours do not count as a front.
        return neighbour->groupid != CONST::GROUP::ID_INVALID && neighbour->groupid != groupid;
    });
}

int DataCity::getSpecSheshiCount(int type, QUERY_SHESHI_COMPLETE comp) const {
    using enum QUERY_SHESHI_COMPLETE;
    return static_cast<int>(std::ranges::count_if(neizhengSheshilist, [=](const DataSheshi* facility) {
        // ALL skips the completion test; otherwise the flag must be true for COMPLETED and false
        // for the remaining choice.
        return facility->type == type && (comp == ALL || facility->comp == (comp == COMPLETED));
    }));
}

DataSheshi* DataCity::getSpecSheshi(int type, QUERY_NEIZHENG_SHESHI_STATE state) const {
    const bool wantBusy = state == QUERY_NEIZHENG_SHESHI_STATE::WORK;
    for (DataSheshi* facility : neizhengSheshilist) {
        // Either an assigned task or the used flag makes a facility busy.
        const bool busy = facility->assoTask || facility->used;
        if (facility->type == type && facility->comp && busy == wantBusy) return facility;
    }
    return nullptr;
}
