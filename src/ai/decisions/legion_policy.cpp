/*
 * Translates a strategy, either the force's or a new ruler's, into a legion's standing order and
 * target. Both public functions lead to refreshSubgroupFangzhen, which picks the source of the
 * strategy, and the result is written to the legion in giveOrder.
 */
#include "ai/decisions/legion_policy.h"

#include <optional>

#include "base/log.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace AIHelper {
namespace {

using CONST::SB_FANGZHEN;
using CONST::ZHANLUE;

// A strategy outside these four gives no order. The callers then log a warning and leave the
// legion's order and target as they were.
std::optional<SB_FANGZHEN> orderFor(ZHANLUE strategy) {
    switch (strategy) {
        case ZHANLUE::ZHONGHUATONGYI: return SB_FANGZHEN::ZHONGHUATONGYI;
        case ZHANLUE::DIFANGTONGYI: return SB_FANGZHEN::DIFANGGONGLUE;
        case ZHANLUE::ZHOUTONGYI: return SB_FANGZHEN::ZHOUGONGLUE;
        case ZHANLUE::WEICHIXIANGZHUANG: return SB_FANGZHEN::ZHUANSHOUFANGWEI;
    }
    return std::nullopt;
}

// A ruler of local ambitions wants the region or the province that he lives in.
int targetOf(const DataHero& ruler) {
    // A ruler who is at no place, or at one without an area, yields the target 0.
    const DataCity* home = ruler.sheshi ? ruler.sheshi->area : nullptr;
    if (!home) return 0;
    switch (ruler.heroinfo->zhanlue) {
        case ZHANLUE::DIFANGTONGYI: return home->zhouInfo ? home->zhouInfo->difangId : 0;
        case ZHANLUE::ZHOUTONGYI: return home->cityinfo->zhouid;
        default: return 0;
    }
}

void giveOrder(DataSubGroup& legion, SB_FANGZHEN order, int targetid) {
    if (order != legion.fangzheng1)
        Log::info("{0} sb_fangzhen:{1}->{2}", legion.DebugName(), legion.fangzheng1, order);
    legion.fangzheng1 = order;
    // ZHUANSHOUFANGWEI leaves the previous targetid1 standing, so the field may still hold the id
    // that belonged to an earlier order.
    if (order != SB_FANGZHEN::ZHUANSHOUFANGWEI) legion.targetid1 = targetid;
}

void followRuler(DataSubGroup& legion, const DataHero& ruler) {
    if (const auto order = orderFor(ruler.heroinfo->zhanlue)) giveOrder(legion, *order, targetOf(ruler));
    else Log::warning("unknown master zhanlue:{0}", ruler.heroinfo->zhanlue);
}

void followForce(DataSubGroup& legion, const DataGroup& group) {
    if (const auto order = orderFor(group.fangzheng)) giveOrder(legion, *order, group.targetid);
    else Log::warning("unknown group zhanlue:{0}", group.fangzheng);
}

}  // namespace

void refreshSubgroupFangzhen(DataSubGroup& legion, bool newmaster) {
    const DataGroup& group = *legion.group;
    // A force without a ruler follows its own strategy even after a succession.
    if (newmaster && group.master) followRuler(legion, *group.master);
    else followForce(legion, group);
}

void refreshAISubgroupFangzhen_Shiligonglue(DataSubGroup& legion) {
    // The meaning of targetid1 depends on the order: it can also be the id of a region or a
    // province. It may be looked up as a force only under this order.
    if (legion.fangzheng1 != SB_FANGZHEN::SHILIGONGLUE) return;
    const DataGroup* target = Datacenter::getGroup(legion.targetid1);
    if (!target || !target->active) refreshSubgroupFangzhen(legion, false);
}

}  // namespace AIHelper
