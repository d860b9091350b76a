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

constexpr int kTacticSlots = 3;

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

class OptionLister {
public:
    OptionLister(const SelectTargetParam& param, GridXY xy, const std::function<bool()>& isWanted)
        : m_param(param),
          m_isWanted(isWanted),
          m_army(param.darmy),
          m_xy(xy),
          m_tile(*MapData::getTile(xy)),
          m_target(DataHelper::getObjAtTile(xy)) {}

    Candidates list() {
        if (isThereForTheTaking()) addOccupation();
        else if (isEnemy()) addAttacks();
        else addAid();
        return std::move(m_found);
    }

private:
    bool isFull() const { return countOf(m_found) >= m_param.samp_num; }
    bool isBrief() const { return m_param.samp_num == 1; }
    bool isForest() const { return m_tile.terrain == CONST::TERRAIN::SEN; }

    bool isEnemy() const {
        return m_target && DataHelper::getGroupRelation(m_army.groupid, m_target.groupid()) ==
                               CONST::GROUPRELATION::ENEMY;
    }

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

    Tiles allowed(Tiles tiles) const {
        m_param.filter.filterTestXyList(tiles);
        return tiles;
    }

    Tiles nearestFirst(Tiles tiles) const {
        sortAscending(tiles, [&](GridXY xy) { return xy.distanceFrom(m_army.cxy); });
        return tiles;
    }

    Tiles placesFor(const Stratagem& stratagem) const {
        return free(MapData::getRange(m_xy, stratagem.range(m_army), false));
    }

    // A candidate for each of the places that the army can get to, up to the sample's size.
    void add(L2CMD command, const Tiles& places, ZHANFAID tactic = ZHANFAID::ID_INVALID) {
        int room = m_param.samp_num;
        for (const GridXY place : places) {
            if (!m_isWanted()) return;
            const std::optional<Route>& route = m_param.paths.routeTo(place);
            if (!route) continue;
            ANALYSISOBJ candidate{.L2cmd = command,
                                  .Target = command == L2CMD::MIEHUO ? MapObject{} : m_target,
                                  .TargetPos = m_xy,
                                  .SelfPos = place,
                                  .ZhanfaId = tactic,
                                  .route = *route};
            if (!m_param.scoreLater) scoreCandidate(m_army, m_param.scene_idx, candidate);
            m_found.push_back(std::move(candidate));
            if (--room == 0) return;
        }
    }

    void add(const Stratagem& stratagem) {
        if (canPayFor(stratagem)) add(stratagem.command, placesFor(stratagem));
    }

    void addOccupation() {
        const std::optional<Route>& route = m_param.paths.routeTo(m_xy);
        if (!route) return;
        m_found.push_back({.L2cmd = L2CMD::MOVE,
                           .Target = m_target,
                           .TargetPos = m_xy,
                           .SelfPos = m_xy,
                           .route = *route,
                           .Metric = calcMoveMetric(*route, m_param.scene_idx) + m_tile.risk});
    }

    void addMelee() {
        const auto canStrikeFrom = [&](GridXY xy) { return m_army.canNormalAttack(isLand(xy)); };
        add(L2CMD::ATTACK_NORMAL,
            allowed(nearestFirst(filtered(free(MapData::getRange(m_xy, 1, false)), canStrikeFrom))));
    }

    void addVolley() {
        if (!m_army.canArch() || isForest()) return;
        const auto onLand = BattleHelper::getAttackRange(m_army, true, ZHANFAID::ID_INVALID);
        const auto onWater = BattleHelper::getAttackRange(m_army, false, ZHANFAID::ID_INVALID);
        const Tiles ring =
            MapData::getRangeEx(m_xy, std::max(onLand.max, onWater.max), std::min(onLand.min, onWater.min));
        const auto canShootFrom = [&](GridXY xy) {
            return !MapData::isHexNeighor(xy, m_xy) && m_army.canArch(isLand(xy));
        };
        add(L2CMD::ATTACK_ARCH, allowed(nearestFirst(filtered(free(ring), canShootFrom))));
    }

    void addTactic(int slot) {
        const bool onLand = m_tile.kindOfLand();
        const ZHANFAID tactic =
            (onLand ? m_army.zhanfaId_l : m_army.zhanfaId_w)[static_cast<std::size_t>(slot)];
        if (tactic == ZHANFAID::ID_INVALID || m_army.qili < Datacenter::getZhanfaInfo(tactic)->sp) return;
        const auto range = BattleHelper::getAttackRange(m_army, onLand, tactic);
        const auto reachesFrom = [&](GridXY xy) {
            return isLand(xy) == onLand &&
                   DataHelper::findObjInTiList(ArmyCmd::checkZhanfa(m_army, slot, *MapData::getTile(xy), xy),
                                               m_target);
        };
        add(L2CMD::ZHANFA,
            filtered(allowed(free(MapData::getRangeEx(m_xy, range.max, range.min))), reachesFrom), tactic);
    }

    void addRuses(const DataArmy& enemy) {
        if (enemy.state == ARMYSTATE::NORMAL) {
            add(kConfusion);
            add(kFalseReport);
        }
        if (enemy.state != ARMYSTATE::CONFUSE && isForest()) add(kAmbush);
        if (!BattleHelper::friendsBeside(enemy).empty()) add(kInfighting);
        if (m_army.hasSkill(SKILLID::YAOSHU) || m_army.hasSkill(SKILLID::GUIMEN)) add(kSorcery);
    }

    void addAttacks() {
        addMelee();
        if (!isFull()) addVolley();
        for (int slot = 0; slot < kTacticSlots && !isFull(); ++slot) addTactic(slot);
        if (isFull() || isBrief()) return;

        if (m_tile.kindOfLand() && !m_tile.burning()) add(kFire);
        if (m_target.army()) addRuses(*m_target.army());
        if (m_army.hasSkill(SKILLID::GUIMEN)) add(kThunder);
    }

    void addAid() {
        if (m_tile.burning() && canPayFor(kDousing))
            add(L2CMD::MIEHUO, allowed(m_army.cxy == m_xy ? Tiles{m_xy} : placesFor(kDousing)));
        if (!isBrief() && m_target.army() && m_target.army()->state != ARMYSTATE::NORMAL) add(kCalming);
    }

    const SelectTargetParam& m_param;
    const std::function<bool()>& m_isWanted;
    DataArmy& m_army;
    const GridXY m_xy;
    const TileData& m_tile;
    const MapObject m_target;
    Candidates m_found;
};

}  // namespace

Candidates testTargetByMultiThread(const SelectTargetParam& param, GridXY targetxy,
                                   const std::function<bool()>& isWanted) {
    return OptionLister(param, targetxy, isWanted).list();
}

// A move into an empty place is worth its route and its risk, and is scored as it is found.
bool isScoredWhenFound(const ANALYSISOBJ& candidate) { return candidate.L2cmd == L2CMD::MOVE; }

bool stayableForAttack(GridXY xy, const DataArmy& army) {
    const TileData& tile = *MapData::getTile(xy);
    return tile.sheshiid == CONST::SHESHI::ID_INVALID && MapData::Stayable(xy, &army) &&
           (!tile.burning() || xy == army.cxy);
}

}  // namespace AIHelper
