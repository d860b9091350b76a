// What the game keeps for quick reading, computed afresh beside what it keeps, and then put back as it was.
#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/totals.h"
#include "setup/consistency.h"
#include "state/map/facility_marks.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace Datacenter {
namespace {

using MapData::grid;

// Shared by the checks below: report raises it, and check_caches sets it to 0 before the first
// check, so a second run does not add to the first.
int findings = 0;

template <class... Args>
void report(std::string_view pattern, const Args&... args) {
    // One call counts as one finding, however much its message covers: an army with three stale
    // figures adds 1, and so does a message about 40 tiles.
    ++findings;
    Log::warning("cache: {0}", strFormat(pattern, args...));
}

/// The names of the members in which two tuples differ.
template <class Tuple, std::size_t... I>
std::string differences(const Tuple& a, const Tuple& b, std::span<const char* const> names,
                        std::index_sequence<I...>) {
    std::string text;
    ((std::get<I>(a) != std::get<I>(b) ? void(text += std::string(text.empty() ? "" : ", ") + names[I])
                                       : void()),
     ...);
    return text;
}

// Builds the index sequence 0 to sizeof...(T) - 1 that the overload above unfolds.
template <class... T>
std::string differences(const std::tuple<T...>& a, const std::tuple<T...>& b,
                        std::span<const char* const> names) {
    return differences(a, b, names, std::index_sequence_for<T...>{});
}

// Paired by position with the tuple of attributesOf: a figure added, dropped or moved there must
// change here too, or the log names the wrong one. The last name, "officers", stands for herolist.
constexpr const char* kAttributes[] = {"name",     "atk_l",    "atk_w", "def_l",    "def_w",
                                       "yidong_l", "yidong_w", "zhi",   "devspeed", "officers"};
// Paired by position with the tuple of totalsOf, in the same way.
constexpr const char* kTotals[] = {"heros", "citys",    "armys",     "s_gold",   "s_food",   "s_soldier",
                                   "s_wp",  "s_goldin", "s_goldout", "s_foodin", "s_foodout"};

// std::tuple without reference wrappers holds copies of the members, so the result does not change
// when the army is worked out again.
auto attributesOf(const DataArmy& army) {
    return std::tuple(army.armyName, army.atk_l, army.atk_w, army.def_l, army.def_w, army.yidong_l,
                      army.yidong_w, army.zhi, army.devspeed, army.herolist);
}

// Each army is worked out in place, compared with a copy taken before, and then overwritten with
// that copy. Afterwards the marks on the map are counted against the number of armies.
void checkArmies() {
    for (DataArmy* army : getArmys()) {
        const TileData* tile = army->tile();
        // An army without a tile is reported too, with -1 in place of the mark.
        if (!tile || tile->armyid != army->id)
            report("{0} stands on a tile marked for army {1}", army->DebugName(), tile ? tile->armyid : -1);

        // The whole record is copied, not just the compared figures, because the calculation
        // writes into the live army and the copy is what restores it.
        const DataArmy kept = *army;
        DataHelper::calcArmyAttr(*army);
        // A figure that a script wrote stands until the game works the figures out again.
        for (std::size_t i = 0; i < kScriptFigures.size(); ++i)
            if ((kept.scriptFigures & (1u << i)) != 0) (*army).*kScriptFigures[i] = kept.*kScriptFigures[i];
        // Bit i of scriptFigures belongs to kScriptFigures[i]. With bit 2 set, the kept value of
        // figure 2 has just been laid over the fresh one, so both sides agree and a scripted
        // figure is not reported as stale.
        if (attributesOf(kept) != attributesOf(*army)) {
            report("{0} of {1} are stale", differences(attributesOf(kept), attributesOf(*army), kAttributes),
                   army->DebugName());
        }
        *army = kept;
    }
    // The loop above looks only at tiles on which armies stand. A mark left behind elsewhere shows
    // up in this count: 6 marked tiles for 5 armies means one too many. An armyid of 0 means no
    // army.
    const auto marked =
        std::ranges::count_if(grid.tiles, [](const TileData& tile) { return tile.armyid != 0; });
    if (marked != std::ssize(getArmys()))
        report("{0} tiles are marked for {1} armies", marked, getArmys().size());
}

// The index of what stands on each tile names what the tiles' marks name.
void checkOccupants() {
    // Wrong tiles are gathered into one number, so that a badly outdated index gives one log line
    // instead of one for each tile.
    int differing = 0;
    for (std::size_t i = 0; i < grid.tiles.size(); ++i) {
        const TileData& tile = grid.tiles[i];
        const Occupants& occupants = grid.occupants[i];
        // A mark of 0 expects a null pointer in the index, so an occupant indexed on an unmarked
        // tile counts as a difference as well.
        const DataArmy* army = tile.armyid == 0 ? nullptr : getArmy(tile.armyid);
        const DataSheshi* sheshi = tile.sheshiid == 0 ? nullptr : getSheshi(tile.sheshiid);
        // The condition adds 0 or 1, so a tile with both a wrong army and a wrong facility counts
        // once.
        differing += occupants.army != army || occupants.sheshi != sheshi;
    }
    if (differing > 0) report("{0} tiles are indexed with others than stand on them", differing);
}

// Length and order matter: the same two entries in swapped order count as different.
bool sameBufs(const std::vector<TileBuf>& a, const std::vector<TileBuf>& b) {
    return std::ranges::equal(
        a, b, [](const TileBuf& x, const TileBuf& y) { return x.group == y.group && x.sheshi == y.sheshi; });
}

// The marks are rebuilt on the live grid, compared with the copies, and the copies are put back.
// All four copies must be taken before the first change to the grid.
void checkFacilityMarks() {
    const std::vector<TileData> kept = grid.tiles;
    const std::vector<Occupants> occupants = grid.occupants;
    const MapGrid::AreaLists areas = grid.arealist;
    const MapGrid::AreaLists movable = grid.area_movable_list;
    // The rebuild starts from empty lists, so an old entry that it does not produce again shows up
    // as a difference.
    for (TileData& tile : grid.tiles) tile.bufs.clear();
    MapData::updateAfterStoryLoaded();

    int differing = 0;
    // Old and new tiles are paired by index, which relies on the rebuild leaving the number and
    // order of the tiles as they were.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const TileData& was = kept[i];
        const TileData& is = grid.tiles[i];
        differing += was.sheshiid != is.sheshiid || was.buf_gucang != is.buf_gucang ||
                     was.buf_zaobichang != is.buf_zaobichang || was.buf_reflection != is.buf_reflection ||
                     !sameBufs(was.bufs, is.bufs);
    }
    if (differing > 0) report("{0} tiles bear stale marks of facilities", differing);
    if (areas != grid.arealist || movable != grid.area_movable_list)
        report("the lists of area tiles are stale");

    // The occupants are put back along with the rest although they are not compared here;
    // checkOccupants looks at them.
    grid.tiles = kept;
    grid.occupants = occupants;
    grid.arealist = areas;
    grid.area_movable_list = movable;
}

// Takes the Holdings part, so the same function serves forces and legions. Keep the order in step
// with kTotals.
auto totalsOf(const Holdings& holdings) {
    return std::tuple(holdings.heros, holdings.citys, holdings.armys, holdings.s_gold, holdings.s_food,
                      holdings.s_soldier, holdings.s_wp, holdings.s_goldin, holdings.s_goldout,
                      holdings.s_foodin, holdings.s_foodout);
}

// `group` points to the live record, while the other members are copies of what it held before the
// refresh. `legions` follows the order of the force's subgroups, by which it is compared and
// written back.
struct Kept {
    DataGroup* group;
    Holdings totals;
    std::vector<Holdings> legions;
    Table<int, int> facilities;
};

// These two tables are only put back, not compared.
struct KeptCounts {
    DataCity* city;
    Table<int, int> all, completed;
};

struct KeptIncome {
    DataBuilding* building;
    int goldincome, foodincome, goldoutcome, foodoutcome;
};

// A force that is marked dirty is waiting for its refresh, and is rightly out of date. Its totals are put
// back too, so that the check leaves the game to read what it would have read without it.
void checkTotals() {
    std::vector<Kept> kept;
    for (DataGroup* group : getGroups()) {
        // Initialising `totals` from *group copies just its Holdings part; the facility counts lie
        // outside that part and are copied separately. The legions are cut down to Holdings in the
        // same way.
        Kept& entry = kept.emplace_back(Kept{group, *group, {}, group->s_sheshicount});
        for (const DataSubGroup* legion : group->subgroups) entry.legions.push_back(*legion);
    }
    std::vector<KeptIncome> incomes;
    for (DataBuilding* building : getBuildings())
        incomes.push_back({building, building->goldincome, building->foodincome, building->goldoutcome,
                           building->foodoutcome});
    std::vector<KeptCounts> counts;
    for (DataCity* city : getCitys())
        counts.push_back({city, city->s_sheshicount_all, city->s_sheshicount_comp});
    // Read before updateMetadata, so that it tells which forces were waiting for a refresh at that
    // point. The marks stand in the order of getGroups, as `kept` does, so dirty[k] belongs to
    // kept[k].
    const std::vector<bool> dirty = [] {
        std::vector<bool> marks;
        for (const DataGroup* group : getGroups()) marks.push_back(group->dirty);
        return marks;
    }();

    // From here until the loops at the end have run, the live records hold fresh figures. Whatever
    // this call changes and the game reads has to be copied above and restored below.
    DataHelper::updateMetadata(true);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Kept& entry = kept[k];
        // Skips only the comparison, for the force and its legions alike; the restoring loop
        // further down still covers them.
        if (dirty[k]) continue;
        if (totalsOf(entry.totals) != totalsOf(*entry.group)) {
            report("{0} of {1} are stale",
                   differences(totalsOf(entry.totals), totalsOf(*entry.group), kTotals),
                   entry.group->DebugName());
        }
        // A force and its legions are reported separately, so one wrong figure in a legion can
        // give two findings if it also spoils the force's total.
        for (std::size_t i = 0; i < entry.legions.size(); ++i) {
            const DataSubGroup& legion = *entry.group->subgroups[i];
            if (totalsOf(entry.legions[i]) != totalsOf(legion)) {
                report("{0} of {1} are stale",
                       differences(totalsOf(entry.legions[i]), totalsOf(legion), kTotals),
                       legion.DebugName());
            }
        }
    }

    for (const Kept& entry : kept) {
        // The cast limits the assignment to the Holdings part. Members of the force outside it are
        // not touched here, which is why s_sheshicount and `dirty` have lines of their own.
        static_cast<Holdings&>(*entry.group) = entry.totals;
        entry.group->s_sheshicount = entry.facilities;
        for (std::size_t i = 0; i < entry.legions.size(); ++i)
            static_cast<Holdings&>(*entry.group->subgroups[i]) = entry.legions[i];
    }
    for (const KeptIncome& income : incomes) {
        income.building->goldincome = income.goldincome;
        income.building->foodincome = income.foodincome;
        income.building->goldoutcome = income.goldoutcome;
        income.building->foodoutcome = income.foodoutcome;
    }
    for (const KeptCounts& count : counts) {
        count.city->s_sheshicount_all = count.all;
        count.city->s_sheshicount_comp = count.completed;
    }
    std::size_t i = 0;
    // Gives back the marks by position, so it needs getGroups to yield the same forces in the same
    // order as when they were read.
    for (DataGroup* group : getGroups()) group->dirty = dirty[i++];
}

// For each city it counts the DEV facilities whose area is that city, and compares the number with
// the length of the city's own list. Only the numbers are compared, not the entries.
void checkFacilityLists() {
    for (const DataCity* city : getCitys()) {
        const auto listed = std::ranges::count_if(getSheshis(), [&](const DataSheshi* sheshi) {
            return sheshi->area == city && sheshi->sheshiinfo->classs == CONST::SHESHICLASS::DEV;
        });
        if (listed != std::ssize(city->neizhengSheshilist))
            report("{0} lists {1} of its {2} facilities", city->DebugName(), city->neizhengSheshilist.size(),
                   listed);
    }
}

}  // namespace

// Each check that changes live records restores them before it returns, so the next one starts
// from what the game really keeps. The result is the number of messages logged, 0 when nothing
// differs.
int check_caches() {
    findings = 0;
    checkArmies();
    checkOccupants();
    checkFacilityMarks();
    checkTotals();
    checkFacilityLists();
    return findings;
}

}  // namespace Datacenter
