/*
 * Lists the sites where an army can build and the works it can repair. For building, the kinds on
 * offer come from the rules or the scenario's script, are cut down to what the force knows, can
 * pay for and may still add, and are then tried on each tile around the centre. Repair needs no
 * such list: it filters the force's own facilities nearby by class and condition.
 */
#include "combat/targets/work_targets.h"

#include "base/lists.h"
#include "base/log.h"
#include "combat/targets/nearby.h"
#include "ports/script.h"
#include "rules/formulas/construction.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"

namespace ArmyCmd {
namespace {

using CONST::SHESHICLASS;

std::vector<const SheshiInfo*> candidateKinds(const DataArmy& army) {
    const std::vector<int> usual = DataHelper::getSupporJunshiSheshiIdList();
    // The usual list is used only if the script gives no answer. An answer that is an empty list
    // counts as one, and leaves nothing to build.
    const std::vector<int> types =
        ports::script().Handle_CalcArmyBuildFacilityTypes(army.id, usual).value_or(usual);

    std::vector<const SheshiInfo*> kinds;
    for (const int type : types) {
        // An id without a rule entry is logged and skipped, so the rest of the script's list still
        // counts. It also means that the kinds in the result are never null.
        if (const SheshiInfo* kind = Datacenter::getSheshiInfo(type)) kinds.push_back(kind);
        else Log::warning("the script offers an unknown facility type {0}", type);
    }
    return kinds;
}

// The limit counts in the area of the army's home, wherever it builds.
bool isBelowLimit(const DataArmy& army, const SheshiInfo& kind) {
    const DataCity* home = army.sheshi ? army.sheshi->area : nullptr;
    // A maximum below 1 means no limit, and neither does a limit hold for an army without a home
    // area. With a maximum of 3, a count of 2 still allows one more and a count of 3 does not.
    return kind.maxnr < 1 || !home || home->s_sheshicount_all.valueOr(kind.id) < kind.maxnr;
}

bool canBuild(const DataArmy& army, const SheshiInfo& kind) {
    const bool knowsHow = kind.need == CONST::TECHID::INVALID || army.group->hasTech(kind.need);
    return knowsHow && kind.cost <= army.gold && isBelowLimit(army, kind);
}

bool needsWork(const DataSheshi& sheshi) {
    const SHESHICLASS kind = sheshi.sheshiinfo->classs;
    return (kind == SHESHICLASS::JUNSHISHESHI || kind == SHESHICLASS::ZHANGAIWU) && !sheshi.isMaxHp();
}

}  // namespace

TargetList checkShezhi(const DataArmy& army, GridXY centre) {
    // The script is consulted before `canShezhi` is tested, so it is asked even for an army that
    // may not build.
    const auto kinds =
        filtered(candidateKinds(army), [&](const SheshiInfo* kind) { return canBuild(army, *kind); });
    if (!army.canShezhi) return {};

    TargetList sites;
    for (const GridXY xy : BattleHelper::ringOf(centre)) {
        TargetInfo site{.pos = xy};
        for (const SheshiInfo* kind : kinds) {
            if (DataHelper::isSheshiCanBuildAt(*kind, xy)) site.associateTypes.push_back(kind->id);
        }
        // A tile where nothing fits is left out, so each site returned offers at least one type.
        if (!site.associateTypes.empty()) sites.push_back(std::move(site));
    }
    return sites;
}

TargetList checkXiubu(const DataArmy& army, GridXY centre) {
    const TargetList works = BattleHelper::targetsOn(BattleHelper::ringOf(centre), army.groupid,
                                                     GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::SHESHI);
    return filtered(works, [](const TargetInfo& entry) { return needsWork(*entry.target.sheshi()); });
}

}  // namespace ArmyCmd
