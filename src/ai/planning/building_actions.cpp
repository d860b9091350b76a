/*
 * Decides what a building does in its turn, and does it. Planner tests what the building, its
 * surroundings and the scenario's settings allow, and files each proposal under a weight looked up
 * for the building's state. Reading those weights from the highest down gives a plan of groups,
 * and doActions draws one action per group while the building stays in its legion. Planning and
 * doing are separate steps, so an operation may find things changed since the plan was made.
 * Planning is not repeatable at will, since it can use up a reinforcement request.
 */
#include "ai/planning/building_actions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "ai/config.h"
#include "ai/military/attacks.h"
#include "ai/military/fortification.h"
#include "ai/military/transport.h"
#include "ai/planning/domestic.h"
#include "ai/planning/situation.h"
#include "ai/planning/staffing.h"
#include "ai/trace.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/numeric.h"
#include "base/random.h"
#include "rules/effects/sides.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/seasons.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace AI {
namespace {

using CONST::AI_ACTION;
using Weights = std::vector<int> AIMetric::*;

constexpr int kLeastConscripts = 3000;
constexpr int kGarrisonForWorks = 5000;
// Read by the season's enum value, so the order of the rates must match the enum.
constexpr std::array kAttackRateBySeason{0.7f, 0.5f, 0.7f, 0.2f};
constexpr int kFree = -1;  // a cost that any number of command points exceeds

bool randomAttack() {
    const CONST::SEASON season = DataHelper::getSeasonByMonth(Datacenter::curGame->setting.month);
    return DataHelper::isSucc(kAttackRateBySeason.at(static_cast<std::size_t>(season)));
}

bool peaceIsOver() {
    const auto difficulty = static_cast<std::size_t>(toInt(Datacenter::curGame->setting.diff) - 1);
    const int scenario = storyCfg().aiattackmonth;
    // A scenario value of 0 or more replaces the one for the difficulty. The comparison is strict:
    // with a value of 12, peace ends when 13 months have gone.
    return Datacenter::curGame->monthGone() >
           (scenario >= 0 ? scenario : cfg().ai_start_attack_min_month.at(difficulty));
}

class Planner {
public:
    // m_staffed is read through m_building, so it must stay declared after it. It is fixed here
    // and no officer is reserved, so several proposals may count on the same one.
    explicit Planner(AIBuilding& ab)
        : m_ab(ab), m_building(*ab.building), m_staffed(m_building.getFreeHeroCount() > 0) {}

    ActionPlan plan() {
        const DataCity* city = m_building.asCity();
        if (city && m_staffed) considerCityWork(*city);
        if (city && AI_JUNSHI::suppliesOneCity(*city->subgroup))
            propose(AI_ACTION::WAR_YUNSHU, &AIMetric::mubing, nullptr, city->subgroup->fangzheng1);
        considerGarrison();
        // Called for other buildings too, because it files the war proposals itself; only its
        // result is of use to cities alone.
        const bool helping = considerWar();
        if (city && !helping && wantsFieldWorks())
            propose(AI_ACTION::WAR_JUNSHISHESHI, &AIMetric::junshi_sheshi);

        ActionPlan groups;
        // The map sorts its keys downwards, so the weightiest group comes out first. The groups
        // are moved out, which leaves a Planner good for one plan.
        for (auto& [value, group] : m_byValue) groups.push_back(std::move(group));
        return groups;
    }

private:
    void propose(AI_ACTION action, Weights weights, DataSheshi* target = nullptr,
                 std::optional<CONST::SB_FANGZHEN> order = {}) {
        // The weights argument names one list of the metric, and byState picks the entry for the
        // building's state. Nothing is dropped for a low value: a weight of 0 still makes a group.
        const int value = byState(metric().*weights, m_ab.state);
        m_byValue[value].push_back({action, value, target, order});
    }

    bool besieged() const { return m_ab.state == AI_BUILDING_STATE::DEFEND; }

    bool canMakeMissingWeapon(const DataCity& city) const {
        return std::ranges::any_of(DataHelper::supportWeapon, [&](CONST::WEAPON weapon) {
            return city.stockOf(weapon) < m_ab.AI_needWp.at(weapon) &&
                   LogicHelper::canShengchan(city, weapon);
        });
    }

    void considerCityWork(const DataCity& city) {
        const DataStoryCfg& allowed = storyCfg();
        const bool calm = !LogicHelper::isEnemyInL2Range(city);
        // The need is capped by what the city can hold: with room for 10000 and a need of 12000, a
        // garrison of 10000 counts as full.
        const bool undermanned = city.soldier < std::min(city.MaxSoldier(), m_ab.AI_needsoldier);
        if (allowed.ai_dev_en && !besieged() && city.neizhengSheshilist.size() < city.devlist.size())
            propose(AI_ACTION::NZ_DEV, &AIMetric::neizheng_sheshi);
        if (allowed.ai_xuncha_en && calm && city.zhian < Cfg::CITY::MAX_ZHIAN)
            propose(AI_ACTION::NZ_XUNCHA, &AIMetric::xuncha);
        if (allowed.ai_shengchan && city.gold > 0 && canMakeMissingWeapon(city))
            propose(AI_ACTION::NZ_SHENGCHANBINGZHUANG, &AIMetric::bingzhuang);
        if (allowed.ai_zhengbing_en && calm && undermanned && city.bingyi >= kLeastConscripts)
            propose(AI_ACTION::NZ_ZHENGBING, &AIMetric::mubing);
    }

    void considerGarrison() {
        const DataStoryCfg& allowed = storyCfg();
        const bool wavering = std::ranges::any_of(m_building.herolist, [](const auto& entry) {
            return entry.second->Zhong() <= cfg().rs_baojiang_thld;
        });
        if (allowed.ai_xunlian_en && m_staffed && m_building.qili < m_building.MaxQili())
            propose(AI_ACTION::NZ_XUNLIAN, &AIMetric::xunlian);
        if (allowed.ai_dengyong && m_staffed) propose(AI_ACTION::RS_DENGYONG, &AIMetric::dengyong);
        if (allowed.ai_baojiang && wavering && m_building.gold > Cfg::GOLD::BAOJIANG)
            propose(AI_ACTION::RS_BAOJIANG, &AIMetric::baojiang);
    }

    bool considerDefence(const AIBuilding* place) {
        // The null test must come first, since helptarget is passed in unchecked and the last test
        // dereferences the pointer.
        if (!place || !storyCfg().ai_defend || !m_staffed || !checkAbNeedHelp(*place).needHelp())
            return false;
        propose(AI_ACTION::WAR_DEFEND, &AIMetric::defend, &place->sheshi());
        return true;
    }

    void considerReinforcement() {
        std::vector<YuanjunInfo>& requests = m_building.yuanjunlist;
        if (requests.empty() || !m_staffed || !storyCfg().ai_defend) return;
        // Copied before the erase, which would leave a reference dangling. From here the request
        // is spent even if the look-ups below fail, while the early return above leaves it in the
        // queue.
        const YuanjunInfo request = requests.front();
        requests.erase(requests.begin());
        trace(Dbg::AIJunshilog, "considering yuanjun:{0}", request);

        const DataSheshi* asking = Datacenter::getSheshi(request.sourceid);
        DataSheshi* target = Datacenter::getSheshi(request.targetid);
        if (!asking || !target) return;
        // It is a defence only if the asker and the target both belong to the group named in the
        // request; otherwise the target is proposed for attack.
        const bool defends = asking->groupid == request.groupid && target->groupid == asking->groupid;
        propose(defends ? AI_ACTION::WAR_DEFEND : AI_ACTION::WAR_ATTACK, &AIMetric::attack, target);
    }

    // True when it marches to a neighbour's help.
    bool considerWar() {
        // Defending itself ends the war planning but returns false, as true stands for helping a
        // neighbour. A besieged building that needs no help goes on to the tests below.
        if (besieged() && considerDefence(&m_ab)) return false;
        // Help for a neighbour comes before the request queue and any attack of its own, and the
        // true result also keeps a city from field works.
        if (considerDefence(m_ab.helptarget)) return true;
        considerReinforcement();
        // The draw stands last, so the season's chance is tried only at full qili and where the
        // scenario allows attacks.
        const bool eager = m_building.qili == m_building.MaxQili() && storyCfg().ai_attack && randomAttack();
        if (eager && m_staffed && m_ab.attacktarget && peaceIsOver())
            propose(AI_ACTION::WAR_ATTACK, &AIMetric::attack, &m_ab.attacktarget->sheshi());
        return false;
    }

    bool wantsFieldWorks() const {
        // Buildings take turns by month: id 7 qualifies when an odd number of months has gone, id
        // 8 when an even number has.
        const bool itsMonth = m_building.id % 2 == Datacenter::curGame->monthGone() % 2;
        return storyCfg().ai_dev_junshisheshi && m_staffed && !besieged() &&
               m_building.soldier > kGarrisonForWorks && itsMonth && peaceIsOver();
    }

    AIBuilding& m_ab;
    DataBuilding& m_building;
    const bool m_staffed;  // it has an officer at leisure
    std::map<int, std::vector<AIACTION>, std::greater<>> m_byValue;
};

void printActions(const AIBuilding& ab, const ActionPlan& plan) {
    if (plan.empty() || !Dbg::AICommonLog.on()) return;
    std::string text = ab.DebugName() + "\n";
    for (const std::vector<AIACTION>& group : plan) {
        for (const AIACTION& action : group) text += action.ToString() + "\n";
    }
    Dbg::AICommonLog(text);
}

int commandCostOf(AI_ACTION action) {
    switch (action) {
        case AI_ACTION::NZ_DEV: return Cfg::MP::DEV;
        case AI_ACTION::NZ_ZHENGBING: return Cfg::MP::ZHENGBING;
        case AI_ACTION::NZ_XUNCHA: return Cfg::MP::XUNCHA;
        case AI_ACTION::NZ_XUNLIAN: return Cfg::MP::XUNLIAN;
        case AI_ACTION::NZ_SHENGCHANBINGZHUANG: return Cfg::MP::SHENGCHANBINGZHUANG;
        // Which of the two is done is drawn later, in carryOut, so the points must cover the
        // dearer one.
        case AI_ACTION::RS_DENGYONG: return std::max(Cfg::MP::SOUSUO, Cfg::MP::DENGYONG);
        case AI_ACTION::RS_BAOJIANG: return Cfg::MP::BAOJIANG;
        case AI_ACTION::WAR_ATTACK:
        case AI_ACTION::WAR_DEFEND: return Cfg::MP::CHUZHEN;
        case AI_ACTION::WAR_YUNSHU: return Cfg::MP::YUNSONG;
        default: return kFree;
    }
}

void carryOut(AIBuilding& ab, const AIACTION& chosen) {
    DataBuilding& building = *ab.building;
    switch (chosen.action) {
        // Dereferencing asCity relies on the Planner, which proposes city work only from
        // considerCityWork, where the city is known to exist.
        case AI_ACTION::NZ_DEV: return AI_NEIZHENG::doCityDev(*building.asCity());
        case AI_ACTION::NZ_ZHENGBING: return AI_NEIZHENG::doZhengbing(*building.asCity());
        case AI_ACTION::NZ_XUNCHA: return AI_NEIZHENG::doXuncha(*building.asCity());
        case AI_ACTION::NZ_XUNLIAN: return AI_NEIZHENG::doXunlian(building);
        case AI_ACTION::NZ_SHENGCHANBINGZHUANG: return AI_NEIZHENG::doShengchanbingzhuang(ab);
        case AI_ACTION::RS_DENGYONG:
            return Rng::rules().range(0, 2) == 1 ? AI_NEIZHENG::doDengyong(building)
                                                 : AI_NEIZHENG::doSousuo(building);
        case AI_ACTION::RS_BAOJIANG: return AI_NEIZHENG::doBaojiang(building);
        case AI_ACTION::WAR_ATTACK:
        case AI_ACTION::WAR_DEFEND: return AI_JUNSHI::doAttackV2(ab, chosen.target);
        case AI_ACTION::WAR_JUNSHISHESHI: return AI_JUNSHI::checkAndBuildArmyBuilding(ab);
        case AI_ACTION::WAR_YUNSHU: return AI_JUNSHI::doTrans(ab);
    }
}

}  // namespace

std::string AIACTION::ToString() const {
    const std::string what = target ? target->DebugName() : order ? enumToString(*order) : "";
    return strFormat("AIACTION={0},{1},{2},{3}", action, what, "", value);  // an action has no place yet
}

ActionPlan getBuildingActionOrder(AIBuilding& ab) {
    const ActionPlan plan = Planner(ab).plan();
    printActions(ab, plan);
    return plan;
}

void doActions(AIBuilding& ab, const ActionPlan& plan) {
    const DataSubGroup* legion = ab.building->subgroup;
    for (const std::vector<AIACTION>& group : plan) {
        if (ab.building->subgroup != legion) return;  // taken, given away or gone over
        const AIACTION chosen = DataHelper::randomOneInList(group);
        // The points are read anew for each group, so what earlier actions spent counts. The test
        // is strict: 20 points do not pass a cost of 20, while 0 points still pass kFree. A draw
        // that is too dear forfeits its group, as no second one is made.
        if (legion->mp > commandCostOf(chosen.action)) carryOut(ab, chosen);
    }
}

}  // namespace AI
