/*
 * Picks the command that an army with a target gives this turn. selectBestTarget turns the order
 * into destination tiles, filters them, sorts them by distance, gathers candidates tile by tile
 * until the sample is full, and takes the one with the highest Metric. An enemy army or a fire on
 * the way can replace the whole list of tiles. Routes are left to the calling thread, while
 * workers may plan tiles ahead and score candidates through Help. Plans and candidates keep the
 * order of the destinations, so the choice does not depend on which thread did the work.
 */
#include "ai/search/target_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ai/config.h"
#include "ai/graph/ai_building.h"
#include "ai/graph/ai_map.h"
#include "ai/search/help_meter.h"
#include "ai/search/options.h"
#include "ai/search/scoring.h"
#include "ai/trace.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "base/worker_pool.h"
#include "ports/script.h"
#include "rules/formulas/map_objects.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/map/movement.h"
#include "state/map/paths.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

using namespace GET_OBJ_OPTION;
using CONST::ARMYDELEGATE;
using CONST::GROUPRELATION;
using Tiles = std::vector<GridXY>;

// Bounds for the sample taken from the commander's Tong: 30 becomes 50, 80 stays 80, and 120
// becomes 100.
constexpr int kSmallestSample = 50;
constexpr int kLargestSample = 100;
// A search takes a tenth of a millisecond, about as long as it takes to wake a few threads.
constexpr int kHelpers = 3;
constexpr std::size_t kCacheLine = 64;

struct Destinations {
    Tiles tiles{};
    bool distant = false;  // the army is still on its way there, and takes the first that will do
    const DataSheshi* approach = nullptr;  // whatever bars the way to this comes first
};

GROUPRELATION relationTo(const DataArmy& army, int groupid) {
    return DataHelper::getGroupRelation(army.groupid, groupid);
}

// SAME_SIDE does not count as a treaty, so an order to attack is not dropped here when the target
// belongs to the army's own side.
bool isUnderTreaty(const DataArmy& army, const DataSheshi& sheshi) {
    const GROUPRELATION relation = relationTo(army, sheshi.groupid);
    return relation == GROUPRELATION::ALLIED || relation == GROUPRELATION::STOPWAR;
}

// None when the order leaves nothing to search for.
std::optional<Destinations> toDefend(const DataArmy& army, const AIBuilding& place) {
    const GROUPRELATION relation = relationTo(army, place.building->groupid);
    if (relation != GROUPRELATION::SAME_SIDE && relation != GROUPRELATION::ALLIED) return std::nullopt;
    // Inside the range, both sides' buildings and armies are worth a look, and no approach is set,
    // so selectBestTarget skips the check for blocks. From outside, only enemy armies matter, and
    // one candidate will do.
    if (contains(place.defend_range, army.cxy))
        return Destinations{
            DataHelper::getObjXyInList(place.defend_range, army.groupid, MYSIDE | ENEMY | SHESHI | ARMY)};
    return Destinations{DataHelper::getObjXyInList(place.defend_range, army.groupid, ENEMY | ARMY), true,
                        &place.sheshi()};
}

std::optional<Destinations> toConquer(const DataArmy& army, const AIBuilding& place) {
    if (isUnderTreaty(army, place.sheshi())) return std::nullopt;
    const bool distant = !contains(place.defend_range, army.cxy);
    // From afar the army's own side and armies in general are left out, and they join once it
    // stands in the range. Robbers never get the EMPTY tiles. Unlike in toDefend, the approach is
    // set in both cases.
    const int options = ENEMY | SHESHI | (distant ? 0 : MYSIDE | ARMY) | (army.isRobber() ? 0 : EMPTY);
    return Destinations{DataHelper::getObjXyInList(place.defend_range, army.groupid, options), distant,
                        &place.sheshi()};
}

std::optional<Destinations> destinationsOf(const DataArmy& army) {
    // The same id is looked up in all three ways before the kind of order is known, so each case
    // has to test the pointer that it uses.
    const AIBuilding* place = AIMap::getAIBuilding(army.targetid);
    const DataArmy* enemy = Datacenter::getArmy(army.targetid);
    const DataSheshi* sheshi = Datacenter::getSheshi(army.targetid);
    switch (army.delegateType) {
        case ARMYDELEGATE::DEFEND_AREA: return place ? toDefend(army, *place) : std::nullopt;
        case ARMYDELEGATE::ATTACK_AREA: return place ? toConquer(army, *place) : std::nullopt;
        case ARMYDELEGATE::ATTACK_ARMY:
            // Stricter than for a sheshi: only a relation of ENEMY will do, where ATTACK_SHESHI
            // refuses nothing but a treaty.
            if (!enemy || relationTo(army, enemy->groupid) != GROUPRELATION::ENEMY) return std::nullopt;
            return Destinations{{enemy->cxy}};
        case ARMYDELEGATE::ATTACK_SHESHI:
            if (!sheshi || isUnderTreaty(army, *sheshi)) return std::nullopt;
            return Destinations{sheshi->range1};
        // Other orders give an empty list and not nullopt; selectBestTarget answers both with
        // TARGET_NOT_EXIST.
        default: return Destinations{};
    }
}

void traceTiles(std::string_view title, std::span<const GridXY> tiles) {
    if (!Dbg::AIArmyDelegatelog.on()) return;
    std::string text(title);
    for (const GridXY xy : tiles) text += xy.ToString() + "\n";
    Dbg::AIArmyDelegatelog(text);
}

// The best first.
void printAobjList(const std::string& prefix, const Candidates& candidates) {
    if (!Dbg::AIArmyDelegatelog.on()) return;
    // The caller's order must stay, so a copy is sorted. The sort is stable, which puts the
    // candidate that selectBestTarget picks among equals at the top.
    Candidates sorted = candidates;
    std::ranges::stable_sort(sorted, std::greater<>(), &ANALYSISOBJ::Metric);
    std::string text = prefix + "\n";
    for (std::size_t index = 0; index < sorted.size(); ++index)
        text += strFormat("{0},{1}\n", index + 1, sorted[index].ToString());
    Dbg::AIArmyDelegatelog(text);
}

// A script's rules can only be asked on the main thread, and the first tile is usually enough for one sample.
bool inParallel(const SelectTargetParam& param, std::size_t tiles) {
    // Passing these tests only makes a search fit for help; evaluate then asks the meter whether
    // help pays.
    return tiles > 1 && param.samp_num > 1 && AI::usesThreads() && !ports::script().hasScript() &&
           Platform::detectProcessorCount() > 2;
}

HelpMeter& helpMeter() {
    static HelpMeter meter;  // the searches run on the main thread
    return meter;
}

// The candidates of the destinations in their order, up to the first after which there are enough.
class Collection {
public:
    Collection(int sample, std::size_t destinations)
        : m_sample(sample), m_found(destinations), m_enough(destinations) {}

    // The limit starts as the number of destinations, so this one test ends the loop both at the
    // end of the list and once the sample is full.
    bool isWanted(std::size_t index) const { return index < m_enough; }
    std::size_t needed() const { return m_enough; }

    // The destinations come in order. What is stored stays where it is until `all`.
    Candidates& store(std::size_t index, Candidates found) {
        // The outer vector got its full size in the constructor and each slot is filled once,
        // which keeps the pointers taken by Help::hand valid.
        m_found[index] = std::move(found);
        m_count += countOf(m_found[index]);
        // A destination is never cut short. With a sample of 50 and finds of 20, 20 and 15, the
        // limit becomes 3 and all 55 are kept.
        if (m_count >= m_sample) m_enough = index + 1;
        return m_found[index];
    }

    // Moves the candidates out of their slots, so it may run only after the workers have finished
    // scoring them in place.
    Candidates all() && {
        Candidates found;
        for (Candidates& options : std::span(m_found).first(m_enough))
            std::ranges::move(options, std::back_inserter(found));
        return found;
    }

private:
    const int m_sample;
    std::vector<Candidates> m_found;
    int m_count = 0;
    std::size_t m_enough;  // destinations from here on are not needed
};

// What the workers do for a search while it lists its destinations in order: they plan the next few
// destinations, and score the candidates that it hands them. Neither depends on who does it; the routes,
// which one walk of the ways gives in order, are left to the search.
class Help {
public:
    Help(const SelectTargetParam& listing, std::span<const GridXY> tiles)
        : m_listing(listing), m_tiles(tiles), m_plans(tiles.size()), m_planned(tiles.size()) {}

    // The plan of the destination that the search comes to, if a worker has made it; none will begin it now.
    const TargetPlan* planOf(std::size_t index) {
        // Only a hint for how far ahead planNext may go; no other data hangs on it, so relaxed
        // order is enough.
        m_listed.store(index, std::memory_order_relaxed);
        std::size_t next = m_nextPlan.load(std::memory_order_relaxed);
        // Takes this destination away from the workers unless one has claimed it already. At index
        // 4, a next plan of 4 becomes 5, while one of 6 is left alone. A failed exchange reloads
        // the value of next.
        while (next <= index &&
               !m_nextPlan.compare_exchange_weak(next, index + 1, std::memory_order_relaxed)) {
        }
        // Acquire pairs with the release in planNext, so a plan is seen whole or not at all. If a
        // worker is still busy with it, the search goes on without the plan and does not wait.
        return m_planned[index].load(std::memory_order_acquire) ? &m_plans[index] : nullptr;
    }

    void hand(Candidates& found) {
        for (ANALYSISOBJ& candidate : found) {
            if (isScoredWhenFound(candidate)) continue;
            // Only the searching thread writes this counter, so it can read its own value back
            // relaxed.
            const std::size_t handed = m_handed.load(std::memory_order_relaxed);
            // Slots are not used twice, so once all are filled the searching thread scores the
            // rest itself.
            if (handed == m_waiting.size()) {
                score(candidate);
                continue;
            }
            m_waiting[handed] = &candidate;
            // Release comes after the pointer is stored: a worker that sees the new count also
            // sees the pointer and the finished candidate behind it.
            m_handed.store(handed + 1, std::memory_order_release);
        }
    }

    // Nothing more will be handed.
    void close() { m_closed.store(true, std::memory_order_release); }

    // Until nothing is left once the search is closed.
    void help() {
        for (;;) {
            // Read before looking for work. Closing follows the last hand, so a true value here
            // means that scoreNext sees the final count. Read afterwards, it could let a worker
            // leave while candidates handed over in between are still unscored.
            const bool closed = m_closed.load(std::memory_order_acquire);
            // Scoring goes before planning, and after the close no new plan is begun, since the
            // search would not use it.
            if (scoreNext() || (!closed && planNext())) continue;
            if (closed) return;
            WorkerPool::pause();
        }
    }

private:
    static constexpr std::size_t kPlansAhead = 3;

    bool planNext() {
        std::size_t next = m_nextPlan.load(std::memory_order_relaxed);
        // While destination 4 is being listed, plans up to number 7 may be started and number 8
        // has to wait. This limits the work wasted when the sample fills early.
        if (next >= m_tiles.size() || next > m_listed.load(std::memory_order_relaxed) + kPlansAhead)
            return false;
        // Only the thread whose exchange succeeds writes this plan and its flag.
        if (m_nextPlan.compare_exchange_weak(next, next + 1, std::memory_order_relaxed)) {
            m_plans[next] = planTarget(m_listing, m_tiles[next]);
            m_planned[next].store(true, std::memory_order_release);
        }
        // True also when the claim failed, to another thread or by chance as the weak exchange
        // allows: it tells help to try again at once, not that a plan was made.
        return true;
    }

    bool scoreNext() {
        std::size_t next = m_taken.load(std::memory_order_relaxed);
        if (next >= m_handed.load(std::memory_order_acquire)) return false;
        // The claim makes sure that each candidate is scored by one worker. As in planNext, losing
        // it still returns true.
        if (m_taken.compare_exchange_weak(next, next + 1, std::memory_order_relaxed)) score(*m_waiting[next]);
        return true;
    }

    void score(ANALYSISOBJ& candidate) const {
        scoreCandidate(m_listing.darmy, m_listing.scene_idx, candidate);
    }

    // Held by reference, like the tiles by span, so both must outlive this object; in evaluate the
    // listing is declared before it.
    const SelectTargetParam& m_listing;
    const std::span<const GridXY> m_tiles;
    std::vector<TargetPlan> m_plans;
    std::vector<std::atomic<bool>> m_planned;
    std::array<ANALYSISOBJ*, 2048> m_waiting{};
    // The search writes the first three and the workers the last two, each group on cache lines of its own.
    alignas(kCacheLine) std::atomic<std::size_t> m_handed = 0;
    std::atomic<bool> m_closed = false;
    std::atomic<std::size_t> m_listed = 0;
    alignas(kCacheLine) std::atomic<std::size_t> m_taken = 0;
    std::atomic<std::size_t> m_nextPlan = 0;
};

// The destinations are listed in order on the calling thread, with the help of the workers if it pays.
Candidates evaluate(const SelectTargetParam& param, std::span<const GridXY> tiles) {
    Collection collection(param.samp_num, tiles.size());
    const bool parallel = inParallel(param, tiles.size());
    const bool helped = parallel && helpMeter().pays();
    // A copy, because scoreLater has to differ from the caller's. It is set only when there are
    // helpers, as nobody else would score the candidates left for later.
    SelectTargetParam listing = param;
    listing.scoreLater = helped;
    std::optional<Help> help;
    if (helped) help.emplace(listing, tiles);
    const auto list = [&] {
        // Closes also when the listing throws; otherwise the workers would go round in help
        // without end.
        const Finally closes([&] {
            if (help) help->close();
        });
        for (std::size_t index = 0; collection.isWanted(index); ++index) {
            const TargetPlan* plan = help ? help->planOf(index) : nullptr;
            Candidates& found = collection.store(index, testTargetByMultiThread(listing, tiles[index], plan));
            if (help) help->hand(found);
        }
    };
    const auto start = Misc::StartTime();
    if (helped) WorkerPool::shared().alongside(list, [&] { help->help(); }, kHelpers);
    else list();
    // Times with and without help are noted apart, along with the number of destinations used.
    // Searches that are unfit for help are not noted, as they say nothing about the choice.
    if (helped) helpMeter().noteHelped(Misc::DeltaTime(start), collection.needed());
    else if (parallel) helpMeter().noteAlone(Misc::DeltaTime(start), collection.needed());
    // The candidates are moved from here on, which relies on alongside returning only when the
    // helpers are done.
    return std::move(collection).all();
}

Tiles placesToAssault(const DataArmy& army, const DataSheshi& dest) {
    // A city is taken to reach 2 tiles out from its centre and anything else 1, so the range is
    // asked with 3 and 2, or with 2 and 1.
    const int walls = dest.type == CONST::SHESHITYPE::CITY ? 2 : 1;
    return filtered(MapData::getRangeEx(dest.xy, walls + 1, walls),
                    [&](GridXY xy) { return stayableForAttack(xy, army); });
}

// An army takes a harbour from the element by which it comes.
Tiles byElement(const DataArmy& army, const DataSheshi& dest, Tiles places) {
    // Other kinds of building, and the army's own home, keep all their places.
    if (dest.type != CONST::SHESHITYPE::HARBOR || dest.id == army.sheshiid) return places;

    const ABLink* road = AIMap::getABLink(dest.id, army.sheshiid);
    // The link between home and harbour decides if there is one; without it, what counts is
    // whether the army is on water now.
    const bool byWater = road ? road->hasAttr(ABLINKATTR::WATER) : !army.onLand();
    return filtered(places, [=](GridXY xy) { return MapData::getTile(xy)->kindOfWater() == byWater; });
}

}  // namespace

BestTargetResult selectBestTarget(DataArmy& army) {
    tasks::breathe();
    PathCache paths(army);
    std::optional<Destinations> found = destinationsOf(army);
    if (!found) return {};
    Destinations& destinations = *found;
    Tiles& tiles = destinations.tiles;
    traceTiles("destxylist before filter:", tiles);
    const AreaFilter filter(army);
    filter.filterTestXyList(tiles);
    // This comes after the filter, so the blocking tile is not put through filterTestXyList. It
    // becomes the only destination of the search.
    if (const auto block = destinations.approach ? checkBlocks(army, *destinations.approach) : std::nullopt)
        tiles = {*block};
    if (tiles.empty()) {
        trace(Dbg::AIArmyDelegatelog, "destxylist.count=0");
        return {};
    }
    // Order matters here: evaluate stops at a full sample, so the farther tiles may never be
    // looked at.
    sortAscending(tiles, [&](GridXY xy) { return xy.distanceFrom(army.cxy); });
    traceTiles("destxylist:", tiles);

    const AIBuilding* home = AIMap::getAIBuilding(army.sheshiid);
    // Needs at least one hero in the army, the first being its commander.
    const int sample = keepWithin(army.herolist.front()->Tong(), kSmallestSample, kLargestSample);
    const auto start = Misc::StartTime();
    const Candidates candidates = evaluate({.darmy = army,
                                            .scene_idx = home ? home->state : AI_BUILDING_STATE::COMMON,
                                            .samp_num = destinations.distant ? 1 : sample,
                                            .filter = filter,
                                            .paths = paths},
                                           tiles);
    trace(Dbg::PathCalclog, "{0} select target {1} from {2}, cost time:{3} with max bg threading:{4}", army,
          candidates.size(), tiles.size(), Misc::DeltaTime(start), Platform::detectProcessorCount() - 1);
    if (candidates.empty()) {
        trace(Dbg::AIArmyDelegatelog, "no ao ?..");
        // There were tiles to deal with, but no command came out for them, unlike the earlier
        // exits, where there was no target at all.
        return {.resulttype = BestTargetResultType::TARGET_NOT_REACH};
    }
    printAobjList(army.DebugName(), candidates);
    // Among equal scores the first found wins, which is the one for the nearer tile.
    return {.target = *std::ranges::max_element(candidates, {}, &ANALYSISOBJ::Metric)};
}

std::optional<GridXY> checkBlocks(const DataArmy& army, const DataSheshi& dest) {
    const Tiles around = placesToAssault(army, dest);
    if (around.empty()) return std::nullopt;
    const Tiles places = byElement(army, dest, around);
    if (places.empty()) {
        Log::warning("原来是这个问题啊！calc_dest_xy==null");
        return std::nullopt;
    }
    // Relies on the risk already written to the tiles, and on the list not being empty, which was
    // tested above. The first of equally risky places is taken.
    const GridXY goal = std::ranges::min(places, {}, [](GridXY xy) { return MapData::getTile(xy)->risk; });
    // Fires and enemy armies are ignored on purpose: a path that went round them would never show
    // what stands in the way.
    const auto path =
        MapData::calcL2Path({.source = army.cxy,
                             .dest = goal,
                             .darmy = &army,
                             .options = CALCL2OPTION::IGNORE_FIRE | CALCL2OPTION::IGNORE_ENEMY_ARMY});
    trace(Dbg::PathCalclog, "detect block:{0}->{1}", army.cxy, goal);
    if (!path || path->empty()) {
        trace(Dbg::PathCalclog, "no way?");
        return std::nullopt;
    }
    Tiles blocks;
    for (const GridXY xy : *path) {
        const DataArmy* other = DataHelper::getArmyAtTile(xy);
        // Only armies at war with this one count. A tile with both an enemy and a fire is listed
        // twice, which does no harm as only the first entry is returned.
        if (other && relationTo(army, other->groupid) == GROUPRELATION::ENEMY) blocks.push_back(xy);
        if (MapData::getTile(xy)->burning()) blocks.push_back(xy);
    }
    if (blocks.empty()) return std::nullopt;
    trace(Dbg::PathCalclog, "block list={0}", GridXY::PrintGridList(blocks));
    return blocks.front();
}

}  // namespace AIHelper
