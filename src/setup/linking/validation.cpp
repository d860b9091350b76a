/*
 * Walks the tables of a game and throws InvalidGame at the first demand that fails, so a caller
 * learns of one fault at a time. checkEach tests what records have in common, their ids, and then
 * hands each record to the check for its kind. The scenario and the map come first, then forces,
 * facilities and buildings, then heroes and armies, because later checks lean on earlier ones.
 * References to other records are looked up in the running game, so the game passed in must be
 * that one.
 */
#include "setup/linking/validation.h"

#include <set>

#include "base/format.h"
#include "base/numeric.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

using namespace CONST;

namespace Datacenter {
namespace {

// Ids of forces, facilities and armies are packed in pairs into 32 bits.
constexpr int kMaxLowHalf = 0xFFFF;
// One bit less than the low half keeps the packed number positive: 0x7FFF above 0xFFFF gives
// 2147483647, the largest int.
constexpr int kMaxHighHalf = 0x7FFF;
constexpr int kMaxId = std::numeric_limits<int>::max();
constexpr int kMaxYear = 9999;
constexpr int kMaxFacilityRange = 32;
constexpr int kMaxAttribute = DataHero::kMaxAttribute;

// Names a record, so that each demand on it fits one line.
struct Subject {
    const char* kind;
    int id;

    void must(bool holds, std::string_view otherwise) const {
        if (!holds) throw InvalidGame(strFormat("{0} {1}: {2}", kind, id, otherwise));
    }
    // Both bounds are allowed. Everything is compared as int, so enumerators and plain numbers can
    // be mixed, and the message is put together only after a value has failed.
    void within(const char* member, auto value, auto low, auto high) const {
        if (toInt(value) >= toInt(low) && toInt(value) <= toInt(high)) return;
        must(false, strFormat("{0} is {1}, not {2} to {3}", member, toInt(value), toInt(low), toInt(high)));
    }
};

template <class T>
void checkEach(const char* kind, const RecordTable<T>& table, int maxId, auto check) {
    for (const auto& [key, record] : table.entries()) {
        // The subject is named by its key, so a record with a wrong id is reported under the place
        // where it is listed.
        const Subject subject{kind, key};
        subject.must(record->id == key, "is listed under another id than its own");
        // The key equals the record's id by now, so this bounds both. Ids start at 1 because 0
        // stands for none.
        subject.within("id", key, 1, maxId);
        check(subject, *record);
    }
}

void checkScenario(const DataSave& game) {
    const DataStory& story = *game.story;
    const Subject scenario{"scenario", game.storyid};
    scenario.within("syear", story.info.syear, 0, kMaxYear);
    scenario.within("year", game.setting.year, 0, kMaxYear);
    scenario.within("month", game.setting.month, 1, kMonthsPerYear);
    // Months count from 1 but the parts of a month from 0, hence the different bounds.
    scenario.within("xun", game.setting.xun, 0, kXunsPerMonth - 1);
    scenario.within("diff", game.setting.diff, STORYDIFF::DIFF_1, STORYDIFF::DIFF_4);
    scenario.must(story.mapinfo.width == MapData::MapWidth() && story.mapinfo.height == MapData::MapHeight(),
                  "does not give the size of the map it is played on");
    // The list has one entry for each tile, so its length has to match the grid.
    scenario.must(game.map.status.size() == MapData::grid.tiles.size(),
                  "the list of fires does not fit the map");
    // Repairs and rules give this id to heroes without an office, so it must lead to a record.
    scenario.must(getGuanzhiInfo(GUANZHI::NONE), "its offices lack the record for having none");

    for (const auto& [type, info] : story.patch.sheshi) {
        const Subject kind{"facility kind", type};
        for (const int range : {info.range1, info.range2, info.range3})
            kind.within("a range", range, 0, kMaxFacilityRange);
        kind.must(info.hp >= 0, "has a negative durability");
    }
}

void checkForce(const Subject& force, const DataGroup& group) {
    std::set<int> numbers;
    for (const DataSubGroup* legion : group.subgroups) {
        force.must(legion->id >= SUBGROUP::ID_1, "has a legion without a number");
        // Legions 1, 2 and 2 fail at the third. Legions 2 and 3 without a 1 pass, since a repair
        // before linking gives the last of them that number.
        force.must(numbers.insert(legion->id).second, "has two legions of one number");
    }
    for (const TECHID tech : group.techs)
        force.must(tech == TECHID::INVALID || getTechInfo(tech), "has an unknown technology");
}

void checkFacility(const Subject& facility, const DataSheshi& sheshi) {
    const SheshiInfo* kind = getSheshiInfo(sheshi.type);
    // Has to come first, as the class of this kind is read below. In the same way the position is
    // tested before its tile is asked for.
    facility.must(kind, "is of an unknown type");
    facility.must(MapData::inMap(sheshi.xy), "stands off the map");

    const bool forBuilding = sheshi.standsForBuilding();
    facility.must(forBuilding == (kind->classs == SHESHICLASS::FIXED), "its class does not fit its type");
    facility.must(!forBuilding || getSheshiBuilding(sheshi.id), "stands for a building that does not exist");
    // Only a facility that neither stands for a building nor is of class DEV may lie outside the
    // area of a city.
    facility.must(sheshi.tile()->city || (!forBuilding && kind->classs != SHESHICLASS::DEV),
                  "lies in no city's area");
}

void checkBuilding(const Subject& place, const DataBuilding& building, const BuildingFix* fix) {
    place.must(fix, "has no rule record");
    const auto own = getSheshis([&](const DataSheshi& sheshi) {
        return sheshi.buildingid == building.id && sheshi.type == building.sheshiType();
    });
    // None and two are both refused. Together with the test in checkFacility this ties building
    // and facility to each other from both sides.
    place.must(own.size() == 1, "needs exactly one facility");
}

void checkHero(const Subject& officer, const DataHero& hero) {
    officer.must(hero.heroinfo != nullptr, "has no rule record");
    const DataGroup* force = getGroup(hero.groupid);
    // A home is demanded only under an active force that is not a bandit one. A hero whose force
    // does not exist passes here, because discharge frees him later.
    if (hero.isWork() && force && force->active && !curGame->story->findGroupFix(force->id)->robber) {
        officer.must(getSheshiBuilding(hero.sheshiid), "serves a force, but lives in no building");
    }

    const HeroInfo& info = *hero.heroinfo;
    // Base values and additions are bounded one by one, not by their sum, and negative ones are
    // allowed.
    for (const int value : {info.tong, info.wu, info.zhi, info.zheng, info.mei, hero.tong_add, hero.wu_add,
                            hero.zhi_add, hero.zheng_add, hero.mei_add}) {
        officer.within("an attribute", value, -kMaxAttribute, kMaxAttribute);
    }
}

void checkArmy(const Subject& troops, const DataArmy& army) {
    const DataGroup* force = getGroup(army.groupid);
    // Stricter than for heroes and buildings: an army has to have a force with at least one
    // legion.
    troops.must(force && !force->subgroups.empty(), "belongs to no force");
    troops.must(MapData::inMap(army.cxy), "stands off the map");
    // The four bounds from here on name the first and last enumerator allowed, so they depend on
    // the order in which the enumerators are declared.
    troops.within("wp_l", army.wp_l, WEAPON::JIAN, WEAPON::DOUJIAN);
    troops.within("wp_w", army.wp_w, WEAPON::JIAN, WEAPON::DOUJIAN);
    troops.within("type", army.type, ARMYTYPE::BATTLE, ARMYTYPE::TRANS);
    troops.within("dir", army.dir, MAP_DIR::UP, MAP_DIR::RIGHT_UP);
}

}  // namespace

void validateGame(const DataSave& game) {
    const DataStory& story = *game.story;
    const auto anyWillDo = [](const Subject&, const Record&) {};

    checkScenario(game);
    checkEach("force", game.groups, kMaxHighHalf, [&](const Subject& force, const DataGroup& group) {
        // checkHero reads this rule record of a hero's force without testing it, so forces must be
        // checked before heroes.
        force.must(story.findGroupFix(group.id) != nullptr, "has no rule record");
        checkForce(force, group);
    });
    checkEach("facility", game.sheshis, kMaxLowHalf, checkFacility);
    checkEach("city", game.citys, kMaxLowHalf, [](const Subject& place, const DataCity& city) {
        // Must precede the next line, which reads cityinfo: a city without a rule record is
        // refused in here.
        checkBuilding(place, city, city.cityinfo);
        place.must(getZhouInfo(city.cityinfo->zhouid), "lies in an unknown province");
    });
    checkEach("gate", game.stations, kMaxLowHalf, [&](const Subject& place, const DataStation& gate) {
        checkBuilding(place, gate, story.stationfix.find(gate.id));
    });
    checkEach("harbour", game.harbors, kMaxLowHalf, [&](const Subject& place, const DataHarbour& harbour) {
        checkBuilding(place, harbour, story.harborfix.find(harbour.id));
    });
    checkEach("hero", game.heros, kMaxId, checkHero);
    checkEach("army", game.armys, kMaxHighHalf, checkArmy);
    // Tasks, items and coalitions are tested for their ids alone.
    checkEach("task", game.tasks, kMaxId, anyWillDo);
    checkEach("item", game.items, kMaxId, anyWillDo);
    checkEach("coalition", game.allygroups, kMaxId, anyWillDo);
}

}  // namespace Datacenter
