// A legion's cities, its policy, and what the policy is aimed at.
#include <algorithm>

#include "ai/decisions/appointments.h"
#include "base/lists.h"
#include "base/log.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"

using CONST::SB_FANGZHEN;

namespace {

using enum SB_FANGZHEN;

// Edits a legion's cities, policy and target on a copy, and returns that copy when the form is
// confirmed. The policy decides what kind of record the target id refers to, so choosing another
// policy clears the target, and the lists offered for a target follow the policy. The leader and
// the number of officers are worked out from the chosen cities and cannot be picked. Confirming
// needs a real change and a complete set of orders.
const std::vector kPolicies{ZHUANSHOUFANGWEI, SHILIGONGLUE,   DIFANGGONGLUE,
                            ZHOUGONGLUE,      CHONGSHIJUNBEI, CHONGSHINEIZHENG};

// A value outside kPolicies counts as needing no target, so a legion whose policy is not one of
// the six is not held up for lack of one.
bool needsTarget(SB_FANGZHEN policy) { return policy != ZHUANSHOUFANGWEI && contains(kPolicies, policy); }

// The list takes its preselection as positions among the candidates: with candidates A, B and C
// and the cities B and C, that is 1 and 2. A city that is no longer a candidate is left out of it.
void chooseCities(std::vector<DataCity*>& cities, const DataSubGroup& legion) {
    const std::vector<DataCity*> candidates = Candidates::citiesFor(legion);
    std::vector<int> members;
    for (DataCity* city : cities)
        if (contains(candidates, city)) members.push_back(indexOf(candidates, city));
    chooseMany(cities, candidates,
               {.title = tr("TITLE.SELECT_SB_CITY"),
                .celllist = ui_listv3_helper::FromCitylist(candidates),
                .max_select = countOf(candidates),
                .default_selected = members});
}

// The rows are built from kPolicies, the list that the pick is made from, and may not be sorted.
void choosePolicy(LegionChoice& choice) {
    const auto policy = pickOneFrom(kPolicies, {.title = tr("TITLE.SELECT_SB_FANGZHEN"),
                                                .celllist = ui_listv3_helper::FromSbFangzhen(kPolicies),
                                                .sortable = false});
    // std::exchange stores the new policy and returns the old one for the comparison. The target
    // is cleared on a real change, because an id of 3 that meant a force would otherwise be read
    // as a zhou. Picking the same policy again keeps the target.
    if (policy && std::exchange(choice.fangzheng1, *policy) != *policy) choice.targetid1 = 0;
}

// Record ties the candidates to the function that makes their rows, so a list of one kind cannot
// be paired with rows of another. The id is written when a target was chosen; otherwise the old
// one stays.
template <class Record>
void aimAt(int& targetid, const std::vector<Record*>& candidates,
           listv3_celllist (*rows)(const std::vector<Record*>&)) {
    Record* target = nullptr;
    if (chooseOne(target, candidates, tr("TITLE.SELECT_SB_TARGET"), rows(candidates))) targetid = target->id;
}

// The two policies that support a city share one list: cities of the same force outside this
// legion. A policy without a target ends in the log, which the form avoids by enabling the picker
// through needsTarget.
void chooseTarget(LegionChoice& choice, const DataSubGroup& legion) {
    using namespace ui_listv3_helper;
    const auto isRival = [&](const DataGroup& force) { return force.id != legion.groupid; };
    const auto isOfAnotherLegion = [&](const DataCity& city) {
        return city.groupid == legion.groupid && !city.inSb(legion);
    };
    switch (choice.fangzheng1) {
        case SHILIGONGLUE: return aimAt(choice.targetid1, Datacenter::getGroups(isRival), FromGrouplist);
        case DIFANGGONGLUE: return aimAt(choice.targetid1, Datacenter::getDifangInfos(), FromDifang);
        case ZHOUGONGLUE: return aimAt(choice.targetid1, Datacenter::getZhouInfos(), FromZhou);
        case CHONGSHIJUNBEI:
        case CHONGSHINEIZHENG:
            return aimAt(choice.targetid1, Datacenter::getCitys(isOfAnotherLegion), FromCitylist);
        default: Log::error("unsupported Fangzheng:{0}", ui_helper::fangzhen2str(choice.fangzheng1));
    }
}

// Counts the officers listed in the chosen cities: two cities with 3 and 0 give 3.
int officersIn(const std::vector<DataCity*>& cities) {
    int officers = 0;
    for (const DataCity* city : cities) officers += countOf(city->herolist);
    return officers;
}

/// A legion that exists has changed when its number of cities, its policy or its target has; cities
/// exchanged one for another are not a change. A new one has changed once it has a city.
bool canApply(const LegionChoice& choice, const DataSubGroup& legion) {
    const bool exists = legion.group->getSubGroup(legion.id) != nullptr;
    const bool newOrders = choice.fangzheng1 != legion.fangzheng1 || choice.targetid1 != legion.targetid1;
    const bool changed =
        exists ? choice.citys.size() != legion.citys.size() || newOrders : !choice.citys.empty();
    // An existing legion may be left without cities, and then the check for officers is skipped.
    // With cities there must be at least one officer among them. The target is required in both
    // cases if the policy needs one.
    return changed && (choice.citys.empty() || officersIn(choice.citys) > 0) &&
           (!needsTarget(choice.fangzheng1) || choice.targetid1 != 0);
}

}  // namespace

std::optional<LegionChoice> CommandDialogs::juntuan(DataSubGroup& legion) {
    LegionChoice choice{legion.citys, legion.fangzheng1, legion.targetid1};
    // The switch for the whole form: when it is false the pickers are disabled and policy and
    // target show a dash.
    const auto editable = [&] { return !legion.isSub1(); };
    const auto policy = [&] { return editable() ? ui_helper::fangzhen2str(choice.fangzheng1) : "-"; };
    const auto target = [&] {
        if (!editable()) return std::string("-");
        return choice.targetid1 != 0 ? ui_helper::sbFangzhenTarget2str(choice.fangzheng1, choice.targetid1)
                                     : "";
    };

    OrderForm& form = beginOrder("juntuan", Translate::StrFormat("COMMON.JUNTUAN_SUBTITLE", legion.id));
    // The force's own legion is not changed here and keeps its leader; another gets the one its cities give.
    form.hero(
        "leader", "ORDER.LEADER",
        [&] { return editable() ? AIHelper::selectLeader(choice.citys) : legion.leader; },
        ui_hero5w::MODE::DEFAULT);
    form.picker(
        "cities", "ORDER.CITIES", [&] { return toText(choice.citys.size()); },
        [&] { chooseCities(choice.citys, legion); }, editable);
    form.field("officers", "ORDER.OFFICERS", [&] { return toText(officersIn(choice.citys)); });
    form.picker("policy", "ORDER.POLICY", policy, [&] { choosePolicy(choice); }, editable);
    form.picker(
        "target", "ORDER.TARGET", target, [&] { chooseTarget(choice, legion); },
        [&] { return editable() && needsTarget(choice.fangzheng1); });
    form.okWhen([&] { return canApply(choice, legion); });
    form.backSound(EFFECT::BTN);
    return form.ask() ? std::optional(choice) : std::nullopt;
}
