/*
 * Lists the kinds of facility that can be built, judges whether a tile can take one, and turns the
 * officers' government into building and repair speed. The number of turns is derived from the
 * building speed, so a change to the speed changes both. Building and repair share one helper that
 * sorts the values and pads them, which spares them special cases for too few officers.
 */
#include "rules/formulas/construction.h"

#include <algorithm>
#include <functional>

#include "base/numeric.h"
#include "state/map/map_data.h"
#include "state/map/ranges.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {
namespace {

constexpr int kLeastBuildSpeed = 50;
constexpr int kMaxBuildXuns = 9;

std::vector<const SheshiInfo*> buildableKinds(CONST::SHESHICLASS classs) {
    return Datacenter::getSheshiInfos(
        [=](const SheshiInfo& kind) { return kind.active && kind.classs == classs; });
}

std::vector<int> idsOf(const std::vector<const SheshiInfo*>& kinds) {
    std::vector<int> ids;
    ids.reserve(kinds.size());
    for (const SheshiInfo* kind : kinds) ids.push_back(kind->id);
    return ids;
}

// The first `count` government values in the given order, with 0 for each officer too few.
std::vector<int> governmentValues(const HeroList& heroes, auto order, std::size_t count) {
    std::vector<int> values;
    for (const DataHero* hero : heroes) values.push_back(hero->Zheng());
    std::ranges::sort(values, order);
    // The zeros are added after sorting, so in ascending order they stand behind the real values
    // and a missing officer is not taken for the weakest.
    values.resize(count);
    return values;
}

int computerBuildBonus(const DataGroup* group) {
    if (!group || group->isplayer) return 0;
    // The difficulty enters by its numeric value, so renumbering that enum would change the speed.
    return 2 * group->groupfix->level + toInt(Datacenter::curGame->setting.diff);
}

}  // namespace

std::vector<const SheshiInfo*> getSupportNeizhengSheshiList() {
    return buildableKinds(CONST::SHESHICLASS::DEV);
}

std::vector<const SheshiInfo*> getSupportJunshiSheshiList() {
    return buildableKinds(CONST::SHESHICLASS::JUNSHISHESHI);
}

std::vector<int> getSupportNeizhengSheshiIdList() { return idsOf(getSupportNeizhengSheshiList()); }

std::vector<int> getSupporJunshiSheshiIdList() { return idsOf(getSupportJunshiSheshiList()); }

bool isTechSupport(CONST::TECHID tech) {
    // Relies on the order of the enum: a technique placed outside these two ends is reported as
    // unsupported.
    return tech >= CONST::TECHID::QIANG_L1 && tech <= CONST::TECHID::ZHANGWORENXIN;
}

bool isSheshiCanBuildAt(const SheshiInfo& kind, GridXY xy) {
    const TileData* tile = MapData::getTile(xy);
    // A null tile is refused like an occupied or burning one.
    if (!tile || tile->sheshiid != 0 || tile->armyid != 0 || tile->burning()) return false;
    if (tile->buf_reflection > 0 || !kind.CanSetOnTerrain(tile->terrain)) return false;
    // A single reflecting tile within the kind's own `range3` rules the place out.
    return std::ranges::none_of(MapData::getRange(xy, kind.range3, true),
                                [](GridXY near) { return MapData::getTile(near)->Reflect(); });
}

// The weakest of the builders sets the pace.
int calcSheshiBuildSpeed(const HeroList& heroes) {
    // With more than three builders only the three weakest count. Values of 80, 90 and 100 give
    // 120 + 95 = 215, and a lone officer of 80 gives 120.
    const std::vector<int> values = governmentValues(heroes, std::less{}, 3);
    const int speed =
        std::max(ceilToInt(1.5f * values[0] + 0.5f * (values[1] + values[2])), kLeastBuildSpeed);
    // The computer's bonus comes on top of the minimum. The first officer's group stands for all
    // of them, and an empty list has none to ask.
    return heroes.empty() ? speed : speed + computerBuildBonus(heroes.front()->group);
}

int calcSheshiBuildXuns(const SheshiInfo& kind, const HeroList& heroes) {
    // The cast keeps the fraction, so that a part of a turn counts as a whole one: 1000 durability
    // at speed 215 is 4.65, hence 5 turns. Even the largest facility is put at no more than 9.
    return keepWithin(ceilToInt(static_cast<float>(kind.hp) / calcSheshiBuildSpeed(heroes)), 1,
                      kMaxBuildXuns);
}

int calcBuildingHpRecovery(const DataBuilding& building) {
    if (!building.group || !building.taishou) return 0;
    HeroList others = building.getWorkHero();
    // The governor counts in full below, so he must not appear among the helpers as well.
    std::erase(others, building.taishou);
    const std::vector<int> helpers = governmentValues(others, std::greater{}, 2);
    // A governor of 80 with helpers of 70 and 61 repairs 80 + 131 / 2 = 145.
    const int repair = building.taishou->Zheng() + (helpers[0] + helpers[1]) / 2;
    if (!building.group->hasTech(CONST::TECHID::PEIXUNGONGBING)) return repair;
    return toInt(repair * Cfg::TECH_EFFECT::FANGYU_PEIXUNGONGBING_HP_RECOVER_MUL);
}

}  // namespace DataHelper
