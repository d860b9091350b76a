/*
 * Lists what an army could do to one tile, and from which tiles it could do it. OptionLister sorts
 * the tile into one of three cases: a place free to occupy, an enemy, or something to aid. The
 * matching approaches go to a visitor, which either turns them into candidates at once or stores
 * them as a plan. Routes and scores come in when candidates are made, not when planning. A plan is
 * thus read back in the same order, with its checks in the same spots, and ends where a direct
 * listing would.
 */
#include "ai/search/options.h"

#include <algorithm>
#include <optional>

#include "ai/search/scoring.h"
#include "base/lists.h"
#include "combat/attack/reach.h"
#include "combat/targets/attack_targets.h"
#include "combat/targets/nearby.h"
#include "rules/formulas/attack_chances.h"
#include "rules/formulas/stratagem_chances.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/map/map_object.h"
#include "state/map/movement.h"
#include "state/map/ranges.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/rule_lookups.h"

namespace AIHelper {
namespace {

using CONST::ARMYSTATE;
using CONST::L2CMD;
using CONST::SKILLID;
using CONST::ZHANFAID;
using Tiles = std::vector<GridXY>;

// Both tactic lists of an army are indexed with slots 0 to 2, so they need at least this many
// entries.
constexpr int kTacticSlots = 3;

// The morale is the base cost, which calcQiliBySkill adjusts for the army; the range is worked out
// for the army when places are needed.
struct Stratagem {
    L2CMD command;
    int morale;
    int (*range)(const DataArmy&);
};

constexpr Stratagem kFire{L2CMD::HUOJI, Cfg::ARMY::QILI_HUOJI, DataHelper::calcHuojiRange};
constexpr Stratagem kDousing{L2CMD::MIEHUO, Cfg::ARMY::QILI_MIEHUO, DataHelper::calcMiehuoRange};
constexpr Stratagem kCalming{L2CMD::ZHENJING, Cfg::ARMY::QILI_ZHENJING, DataHelper::calcZhenjingRange};
constexpr Stratagem kConfusion{L2CMD::RAOLUAN, Cfg::ARMY::QILI_RAOLUAN, DataHelper::calcRaoluanRange};
constexpr Stratagem kFalseReport{L2CMD::WEIBAO, Cfg::ARMY::QILI_WEIBAO, DataHelper::calcWeibaoRange};
constexpr Stratagem kAmbush{L2CMD::FUBING, Cfg::ARMY::QILI_FUBING, DataHelper::calcFubingRange};
constexpr Stratagem kInfighting{L2CMD::NEIHONG, Cfg::ARMY::QILI_NEIHONG, DataHelper::calcNeihongRange};
constexpr Stratagem kSorcery{L2CMD::YAOSHU, Cfg::ARMY::QILI_YAOSHU, DataHelper::calcYaoshuRange};
constexpr Stratagem kThunder{L2CMD::LUOLEI, Cfg::ARMY::QILI_LUOLEI, DataHelper::calcLuoleiRange};

bool isLand(GridXY xy) { return MapData::getTile(xy)->kindOfLand(); }

constexpr ZHANFAID kNoTactic = ZHANFAID::ID_INVALID;

// The approaches to one tile come in order; a check ends them once the sample is full. Each approach's places
// are worked out only when they are needed, or all at once for a plan made ahead.
class OptionLister {
public:
    // Keeps references to the parameters, the army and the tile, so the lister must not outlive
    // them.
    OptionLister(const SelectTargetParam& param, GridXY xy)
        : m_param(param),
          m_army(param.darmy),
          m_xy(xy),
          m_tile(*MapData::getTile(xy)),
          m_target(DataHelper::getObjAtTile(xy)) {}

    // Good for one call, as it hands its candidates away.
    Candidates list(const TargetPlan* plan) {
        if (plan) {
            for (const Approach& approach : *plan) {
                // Wraps the stored tiles in a call, so that take treats planned and fresh
                // approaches alike.
                const auto places = [&]() -> const Tiles& { return approach.places; };
                if (!take(approach.check, approach.command, approach.tactic, places)) break;
            }
        } else {
            approaches([&](bool check, L2CMD command, ZHANFAID tactic, const auto& places) {
                return take(check, command, tactic, places);
            });
        }
        return std::move(m_found);
    }

    // The visitor never ends the walk, as the checks can be judged only when candidates are there.
    // They are stored as entries of their own for list to obey.
    TargetPlan plan() const {
        TargetPlan all;
        approaches([&](bool check, L2CMD command, ZHANFAID tactic, const auto& places) {
            all.push_back({.check = check, .command = command, .tactic = tactic, .places = places()});
            return true;
        });
        return all;
    }

private:
    // Looked at between approaches, not within them. With a sample of 3, two melee candidates
    // leave room, and the volley may then add three more, which makes 5.
    bool isFull() const { return countOf(m_found) >= m_param.samp_num; }
    // A sample of one leaves out the stratagems and calming. This is settled while planning too,
    // so a plan made for one lacks them even if it is listed with a larger sample.
    bool isBrief() const { return m_param.samp_num == 1; }
    bool isForest() const { return m_tile.terrain == CONST::TERRAIN::SEN; }

    bool isEnemy() const {
        return m_target && DataHelper::getGroupRelation(m_army.groupid, m_target.groupid()) ==
                               CONST::GROUPRELATION::ENEMY;
    }

    // A facility without an owner, under an order to attack a facility or an area, is occupied by
    // walking in.
    bool isThereForTheTaking() const {
        using enum CONST::ARMYDELEGATE;
        return m_target.sheshi() && m_target.groupid() == CONST::GROUP::ID_INVALID &&
               (m_army.delegateType == ATTACK_SHESHI || m_army.delegateType == ATTACK_AREA);
    }

    bool canPayFor(const Stratagem& stratagem) const {
        return m_army.qili >= DataHelper::calcQiliBySkill(m_army, stratagem.morale);
    }

    Tiles free(Tiles tiles) const {
        return filtered(std::move(tiles), [&](GridXY xy) { return stayableForAttack(xy, m_army); });
    }

    // Removes tiles without reordering the rest, so it may follow nearestFirst.
    Tiles allowed(Tiles tiles) const {
        m_param.filter.filterTestXyList(tiles);
        return tiles;
    }

    Tiles nearestFirst(Tiles tiles) const {
        sortAscending(tiles, [&](GridXY xy) { return xy.distanceFrom(m_army.cxy); });
        return tiles;
    }

    // Leaves the area filter out; dousing adds it for itself.
    Tiles placesFor(const Stratagem& stratagem) const {
        return free(MapData::getRange(m_xy, stratagem.range(m_army), false));
    }

    // False when the approaches end here.
    template <class Places>
    bool take(bool check, L2CMD command, ZHANFAID tactic, const Places& places) {
        // A check carries no command or places, so it must be answered before those are looked at.
        if (check) return !isFull();
        // Occupation needs no places, as the army goes to the target tile itself.
        if (command == L2CMD::MOVE) addOccupation();
        else add(command, places(), tactic);
        return true;
    }

    // A candidate for each of the places that the army can get to, up to the sample's size.
    void add(L2CMD command, const Tiles& places, ZHANFAID tactic) {
        // Counts down for this approach alone and is tested after each find, so the sample must be
        // at least 1 for the limit to hold. Places without a route use up nothing, and the order
        // of the places decides which ones make it in.
        int room = m_param.samp_num;
        for (const GridXY place : places) {
            // From where it stands the army acts without a step; the cache knows no way there.
            const std::optional<Route> route =
                place == m_army.cxy ? std::optional(Route{}) : m_param.paths.routeTo(place);
            if (!route) continue;
            // A fire has no target object, so dousing leaves it empty even when something stands
            // on the tile.
            ANALYSISOBJ candidate{.L2cmd = command,
                                  .Target = command == L2CMD::MIEHUO ? MapObject{} : m_target,
                                  .TargetPos = m_xy,
                                  .SelfPos = place,
                                  .ZhanfaId = tactic,
                                  .route = *route};
            // With scoreLater the caller must score these itself, and can tell by
            // isScoredWhenFound which ones to pass over.
            if (!m_param.scoreLater) scoreCandidate(m_army, m_param.scene_idx, candidate);
            m_found.push_back(std::move(candidate));
            if (--room == 0) return;
        }
    }

    void addOccupation() {
        const std::optional<Route>& route = m_param.paths.routeTo(m_xy);
        if (!route) return;
        // Scored here even with scoreLater. The whole score is set, while its parts stay 0.
        m_found.push_back({.L2cmd = L2CMD::MOVE,
                           .Target = m_target,
                           .TargetPos = m_xy,
                           .SelfPos = m_xy,
                           .route = *route,
                           .Metric = calcMoveMetric(*route, m_param.scene_idx) + m_tile.risk});
    }

    Tiles meleePlaces() const {
        // Whether the army can strike depends on the element of the tile it stands on, not on that
        // of the target.
        const auto canStrikeFrom = [&](GridXY xy) { return m_army.canNormalAttack(isLand(xy)); };
        return allowed(nearestFirst(filtered(free(MapData::getRange(m_xy, 1, false)), canStrikeFrom)));
    }

    Tiles volleyPlaces() const {
        const auto onLand = BattleHelper::getAttackRange(m_army, true, kNoTactic);
        const auto onWater = BattleHelper::getAttackRange(m_army, false, kNoTactic);
        // Wide enough for both elements: ranges of 2 to 3 on land and 1 to 2 on water give a ring
        // of 1 to 3.
        const Tiles ring =
            MapData::getRangeEx(m_xy, std::max(onLand.max, onWater.max), std::min(onLand.min, onWater.min));
        const auto canShootFrom = [&](GridXY xy) {
            // Tiles next to the target are left to the blow, even if the ring takes them in.
            return !MapData::isHexNeighor(xy, m_xy) && m_army.canArch(isLand(xy));
        };
        return allowed(nearestFirst(filtered(free(ring), canShootFrom)));
    }

    // The tactic in the slot, if the army has the morale for it.
    ZHANFAID tacticIn(int slot) const {
        // The target's tile picks the land or the water list, and tacticPlaces then keeps to
        // places on that same element.
        const ZHANFAID tactic =
            (m_tile.kindOfLand() ? m_army.zhanfaId_l : m_army.zhanfaId_w)[static_cast<std::size_t>(slot)];
        if (tactic == kNoTactic || m_army.qili < Datacenter::getZhanfaInfo(tactic)->sp) return kNoTactic;
        return tactic;
    }

    Tiles tacticPlaces(int slot, ZHANFAID tactic) const {
        const bool onLand = m_tile.kindOfLand();
        const auto range = BattleHelper::getAttackRange(m_army, onLand, tactic);
        const auto reachesFrom = [&](GridXY xy) {
            // Being in range is not enough: the target must be among those that checkZhanfa finds
            // for this slot from this place. It comes last, so that it runs just for the tiles
            // that the other tests leave.
            return isLand(xy) == onLand &&
                   DataHelper::findObjInTiList(ArmyCmd::checkZhanfa(m_army, slot, *MapData::getTile(xy), xy),
                                               m_target);
        };
        return filtered(allowed(free(MapData::getRangeEx(m_xy, range.max, range.min))), reachesFrom);
    }

    // `visit(check, command, tactic, places)`, where `places()` gives the places, returns false to end.
    template <class Visit>
    void approaches(const Visit& visit) const {
        // The cases exclude each other, and the order matters: a facility free to occupy is never
        // treated as something to attack or aid.
        if (isThereForTheTaking()) visit(false, L2CMD::MOVE, kNoTactic, [] { return Tiles{}; });
        else if (isEnemy()) attacks(visit);
        else aid(visit);
    }

    // The visitor's answer counts for checks alone; the approaches ignore what it returns for
    // them.
    template <class Visit>
    static bool check(const Visit& visit) {
        return visit(true, L2CMD{}, kNoTactic, [] { return Tiles{}; });
    }

    // The places are found inside the call, so a stratagem that the army cannot pay for costs no
    // search.
    template <class Visit>
    void stratagem(const Visit& visit, const Stratagem& stratagem) const {
        if (canPayFor(stratagem))
            visit(false, stratagem.command, kNoTactic, [&] { return placesFor(stratagem); });
    }

    template <class Visit>
    void attacks(const Visit& visit) const {
        // The blow comes first and without a check, so it is tried whatever the sample; volley and
        // tactics follow while there is room.
        visit(false, L2CMD::ATTACK_NORMAL, kNoTactic, [&] { return meleePlaces(); });
        if (!check(visit)) return;
        if (m_army.canArch() && !isForest())
            visit(false, L2CMD::ATTACK_ARCH, kNoTactic, [&] { return volleyPlaces(); });
        for (int slot = 0; slot < kTacticSlots; ++slot) {
            // Asked before each slot, so a full sample spares the search for places of the tactics
            // left.
            if (!check(visit)) return;
            if (const ZHANFAID tactic = tacticIn(slot); tactic != kNoTactic)
                visit(false, L2CMD::ZHANFA, tactic, [&] { return tacticPlaces(slot, tactic); });
        }
        // No check follows this one, so once the stratagems begin, each that applies is tried,
        // even past the sample's size.
        if (!check(visit) || isBrief()) return;

        if (m_tile.kindOfLand() && !m_tile.burning()) stratagem(visit, kFire);
        if (const DataArmy* enemy = m_target.army()) ruses(visit, *enemy);
        if (m_army.hasSkill(SKILLID::GUIMEN)) stratagem(visit, kThunder);
    }

    template <class Visit>
    void ruses(const Visit& visit, const DataArmy& enemy) const {
        // Both are worth no side effect against an army that is already out of order, as
        // sideEffectOf shows.
        if (enemy.state == ARMYSTATE::NORMAL) {
            stratagem(visit, kConfusion);
            stratagem(visit, kFalseReport);
        }
        // Needs the target in a forest. An army in disorder other than confusion can still be
        // ambushed.
        if (enemy.state != ARMYSTATE::CONFUSE && isForest()) stratagem(visit, kAmbush);
        // Infighting needs another army of the target's friends beside it.
        if (!BattleHelper::friendsBeside(enemy).empty()) stratagem(visit, kInfighting);
        if (m_army.hasSkill(SKILLID::YAOSHU) || m_army.hasSkill(SKILLID::GUIMEN)) stratagem(visit, kSorcery);
    }

    template <class Visit>
    void aid(const Visit& visit) const {
        if (m_tile.burning() && canPayFor(kDousing)) {
            // An army that stands in the fire puts it out from there, with no other place tried.
            visit(false, L2CMD::MIEHUO, kNoTactic,
                  [&] { return allowed(m_army.cxy == m_xy ? Tiles{m_xy} : placesFor(kDousing)); });
        }
        // Calming is for an army that is out of order; one in good order would gain nothing.
        if (!isBrief() && m_target.army() && m_target.army()->state != ARMYSTATE::NORMAL)
            stratagem(visit, kCalming);
    }

    const SelectTargetParam& m_param;
    DataArmy& m_army;
    const GridXY m_xy;
    const TileData& m_tile;
    const MapObject m_target;
    Candidates m_found;
};

}  // namespace

// Without a plan the approaches are worked out on the way, and end early once the sample is full.
// A given plan must have been made for this same tile and army, since its places are used as they
// are.
Candidates testTargetByMultiThread(const SelectTargetParam& param, GridXY targetxy, const TargetPlan* plan) {
    return OptionLister(param, targetxy).list(plan);
}

// Searches no routes and scores nothing, but works out the places of every approach, even of those
// that a full sample would later skip.
TargetPlan planTarget(const SelectTargetParam& param, GridXY targetxy) {
    return OptionLister(param, targetxy).plan();
}

// A move into an empty place is worth its route and its risk, and is scored as it is found.
bool isScoredWhenFound(const ANALYSISOBJ& candidate) { return candidate.L2cmd == L2CMD::MOVE; }

// A tile with a facility on it never serves as a place to fight from. A burning one does only if
// the army is there already, as it then need not step into the fire.
bool stayableForAttack(GridXY xy, const DataArmy& army) {
    const TileData& tile = *MapData::getTile(xy);
    return tile.sheshiid == CONST::SHESHI::ID_INVALID && MapData::Stayable(xy, &army) &&
           (!tile.burning() || xy == army.cxy);
}

}  // namespace AIHelper
