// Sending an envoy to another force: gifts, treaties, requests for help, and intrigues.
#include <algorithm>

#include "rules/formulas/command_points.h"
#include "rules/formulas/travel.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"

using CONST::GROUPRELATION;
using MODE = ui_hero5w::MODE;

namespace {

// Builds the forms for missions to other forces and returns the filled choice, or nothing when the
// form is not confirmed. beginMission supplies the envoy and the command points; beginEmbassy adds
// the receiving force, the relation and the journey for gifts and treaties, while the other
// missions add pickers of their own. Handlers write into a choice that belongs to the calling
// function, so it must be declared before the form and live until ask returns.
constexpr int kDaysInAMonth = 30;

// The envoy and the home are captured by reference and used after this returns, so the caller must
// pass a field of its own choice and not a temporary. The mode is passed on to the officer's
// display, which the intrigues set to ZHI.
OrderForm& beginMission(std::string name, const char* title, DataHero*& envoy, const DataBuilding& home,
                        int points, MODE mode = MODE::DEFAULT) {
    OrderForm& form = beginOrder(std::move(name), tr(title));
    form.hero("officer", "ORDER.ENVOY", [&] { return envoy; }, mode, [&] { chooseEnvoy(envoy, home); });
    form.commandPoints(points, home);
    return form;
}

// The place is wherever the force's master is at present, so it can change as he moves. Null comes
// back when there is no force, no master, or a master who is not in any sheshi.
const DataBuilding* capitalOf(const DataGroup* force) {
    return force && force->master && force->master->sheshi ? force->master->sheshi->building : nullptr;
}

/// `destination` gives null for as long as no time is to be shown, and `none` is shown instead.
void addJourney(OrderForm& form, const DataBuilding& home, std::function<const DataBuilding*()> destination,
                const char* none) {
    // The destination is asked for again at each refresh, so the time follows later choices. The
    // function is moved into the handler because the parameter ends with this call.
    form.field("time", "ORDER.JOURNEY", [&home, destination = std::move(destination), none] {
        return destination() ? days(DataHelper::calcMoveXuns(home, *destination())) : none;
    });
}

// The rows come from the very list that is chosen from, so the two cannot fall out of step.
void chooseForce(DataGroup*& force, const std::vector<DataGroup*>& candidates, const char* title) {
    chooseOne(force, candidates, tr(title), ui_listv3_helper::FromGrouplist(candidates));
}

void chooseBuilding(DataBuilding*& building, const std::vector<DataBuilding*>& candidates,
                    const char* title) {
    chooseOne(building, candidates, tr(title), ui_listv3_helper::FromBuildinglist(candidates));
}

/// What a gift, an alliance and a cease-fire share. `receives` says which other forces are offered.
OrderForm& beginEmbassy(std::string name, const char* title, EnvoyChoice& choice, const DataBuilding& home,
                        int points, bool (*receives)(GROUPRELATION)) {
    // The envoy is stored in the same choice as the force, so okWhen and the journey below see
    // both.
    OrderForm& form = beginMission(std::move(name), title, choice.envoy, home, points);
    // The list is gathered anew each time the picker opens. The home's own force is left out
    // before receives is asked, so a rule that accepts everything still does not offer it.
    // receives is copied since it is a parameter, while choice and home refer to the caller's
    // objects.
    form.picker(
        "force", "ORDER.FORCE", [&] { return nameOr(choice.group); },
        [&, receives] {
            const auto others = Datacenter::getGroups([&](const DataGroup& force) {
                return force.id != home.groupid &&
                       receives(DataHelper::getGroupRelation(force.id, home.groupid));
            });
            chooseForce(choice.group, others, "TITLE.SELECT_TARGETGROUP");
        });
    // The relation is looked up from the home force towards the chosen one, and stays blank
    // without a choice or a record.
    form.field("relation", "ORDER.RELATION", [&] {
        const DataRelation* relation =
            choice.group ? Datacenter::getRelationFrom(home.groupid, choice.group->id) : nullptr;
        return relation ? ui_helper::relation2str(*relation) : "";
    });
    // The envoy does not affect the time, but a dash stands until both he and the force are
    // chosen, and also when the force's master has no place.
    addJourney(form, home, [&] { return choice.envoy ? capitalOf(choice.group) : nullptr; }, "-");
    form.okWhen([&] { return choice.envoy && choice.group; });
    return form;
}

// The upper limit is the smaller of the cap and the gold at home: a cap of 5000 and 1200 in store
// allow 0 to 1200. An offer of 0 is accepted, since beginEmbassy's okWhen does not look at the
// gold.
void addOffer(OrderForm& form, int& gold, const DataBuilding& home, int most) {
    form.picker(
        "gold", "ORDER.GOLD", [&] { return outOf(gold, home.gold); },
        [&, most] { chooseNumber(gold, 0, std::min(most, home.gold), tr("ORDER.GOLD")); });
}

// The owner is added in brackets after the building's name, which tells the buildings of different
// forces apart in the form.
std::string withOwner(const DataBuilding* building) {
    return building ? strFormat("{0} ({1})", building->Name(), nameOr(building->group)) : "";
}

}  // namespace

// A gift can go to a force in whatever relation, allies and enemies alike, and its price is fixed,
// so there is no picker for gold.
std::optional<EnvoyChoice> CommandDialogs::qinshan(DataBuilding& building) {
    EnvoyChoice choice;
    OrderForm& form = beginEmbassy("qinshan", "COMMON.QINSHAN", choice, building, Cfg::MP::QINSHAN,
                                   [](GROUPRELATION) { return true; });
    form.cost("gold", "icon_gold", [&] { return outOf(Cfg::GOLD::QINSHAN, building.gold); });
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// Forces already allied are not offered. The gold is chosen by the player, up to MAX_TONGMENG.
std::optional<EnvoyChoice> CommandDialogs::tongmeng(DataBuilding& building) {
    EnvoyChoice choice;
    OrderForm& form = beginEmbassy("tongmeng", "COMMON.TONGMENG", choice, building, Cfg::MP::TONGMENG,
                                   [](GROUPRELATION relation) { return relation != GROUPRELATION::ALLIED; });
    addOffer(form, choice.gold, building, Cfg::GOLD::MAX_TONGMENG);
    return form.ask() ? std::optional(choice) : std::nullopt;
}

std::optional<EnvoyChoice> CommandDialogs::tingzhan(DataBuilding& building) {
    using Cfg::WAIJIAO::MAX_TINGZHAN_MONTH;
    using Cfg::WAIJIAO::MIN_TINGZHAN_MONTH;
    // The months start at the minimum, so the form opens with a valid period even if the player
    // never touches that picker.
    EnvoyChoice choice{.months = MIN_TINGZHAN_MONTH};
    // A cease-fire is offered to enemies alone, and the period picker keeps the months between the
    // same two limits.
    OrderForm& form =
        beginEmbassy("tingzhan", "COMMON.TINGZHANXIEDING", choice, building, Cfg::MP::TINGZHANXIEYI,
                     [](GROUPRELATION relation) { return relation == GROUPRELATION::ENEMY; });
    addOffer(form, choice.gold, building, Cfg::GOLD::MAX_TINGZHAN);
    form.picker(
        "period", "ORDER.TRUCE", [&] { return Translate::StrFormat("COMMON.YUE_0", choice.months); },
        [&] { chooseNumber(choice.months, MIN_TINGZHAN_MONTH, MAX_TINGZHAN_MONTH, tr("ORDER.TRUCE")); });
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// Three choices are needed here: the envoy, the building to be helped or attacked as target, and
// the helper that is to send the troops.
std::optional<ReinforcementChoice> CommandDialogs::yuanjun(DataBuilding& building) {
    ReinforcementChoice choice;
    OrderForm& form =
        beginMission("yuanjun", "COMMON.QINGQIUYUANJUN", choice.envoy, building, Cfg::MP::YAOQINGYUANJUN);
    // Each of the two lists is given the other's current choice, which may still be null, so the
    // target and the ally can be picked in either order.
    form.picker(
        "target", "ORDER.TARGET", [&] { return withOwner(choice.target); },
        [&] {
            chooseBuilding(choice.target, Candidates::reinforcementTargets(building, choice.helper),
                           "TITLE.SELECT_TARGET_SHESHI");
        });
    form.picker(
        "ally", "ORDER.ALLY", [&] { return withOwner(choice.helper); },
        [&] {
            chooseBuilding(choice.helper, Candidates::reinforcementHelpers(building, choice.target),
                           "TITLE.SELECT_YUANJUN_SHESHI");
        });
    // Measured from the home to the helper, so it does not depend on the target, and it appears
    // before an envoy is chosen.
    addJourney(form, building, [&] { return choice.helper; }, "-");
    // The period is the configured maximum turned into days at 30 to the month: 3 months would
    // show 90. It is not the player's to choose.
    form.field("period", "ORDER.LASTS", [] {
        return Translate::StrFormat("COMMON.RI_0", Cfg::WAIJIAO::MAX_YUANJUN_MONTH * kDaysInAMonth);
    });
    form.cost("gold", "icon_gold", [&] { return outOf(Cfg::GOLD::MAX_QINQIUYUANJUN, building.gold); });
    form.okWhen([&] {
        // Target and helper must belong to different forces. The pointers are compared, so two
        // buildings without a force count as the same and are refused.
        return choice.envoy && choice.target && choice.helper && choice.target->group != choice.helper->group;
    });
    form.backSound(EFFECT::BTN);
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// Two forces are named, target and dest, and the list for each is given the current choice of the
// other. Both must be set along with the officer before the form can be confirmed.
std::optional<RivalryChoice> CommandDialogs::erhu(DataBuilding& building) {
    RivalryChoice choice;
    const int points = DataHelper::calcJilueMp(building, Cfg::MP::ERHUJINSHI);
    OrderForm& form = beginMission("erhu", "COMMON.ERHUJINGSHI", choice.hero, building, points, MODE::ZHI);
    form.picker(
        "target", "ORDER.TARGET", [&] { return nameOr(choice.target); },
        [&] {
            chooseForce(choice.target, Candidates::enemyForces(building, choice.dest),
                        "TITLE.SELECT_ERHU_TARGETGROUP");
        });
    form.picker(
        "destination", "ORDER.DESTINATION", [&] { return nameOr(choice.dest); },
        [&] {
            chooseForce(choice.dest, Candidates::enemyForces(building, choice.target),
                        "TITLE.SELECT_ERHU_DESTGROUP");
        });
    // The journey leads to dest and not to target. It shows as soon as dest is chosen, even
    // without an officer, and is blank rather than a dash until then.
    addJourney(form, building, [&] { return capitalOf(choice.dest); }, "");
    form.okWhen([&] { return choice.hero && choice.dest && choice.target; });
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// The command points come from calcJilueMp for this building, as in the other two intrigues, and
// are worked out once before the form is built.
std::optional<RevoltChoice> CommandDialogs::quhu(DataBuilding& building) {
    RevoltChoice choice;
    const int points = DataHelper::calcJilueMp(building, Cfg::MP::QUHUTUNLANG);
    OrderForm& form = beginMission("quhu", "COMMON.QUHUTUNLANG", choice.hero, building, points, MODE::ZHI);
    form.picker(
        "target", "ORDER.TARGET", [&] { return nameOr(choice.city); },
        [&] {
            const auto cities = Candidates::governedEnemyCities(building);
            chooseOne(choice.city, cities, tr("TITLE.SELECT_TARGET_CITY"),
                      ui_listv3_helper::FromCitylist(cities));
        });
    // The governor is read without a check here and in the loyalty field, so the candidates must
    // be cities that have one. A change to that list has to keep this.
    form.field("governor", "ORDER.GOVERNOR",
               [&] { return choice.city ? choice.city->taishou->NameUI() : ""; });
    form.field("loyalty", "ORDER.LOYALTY",
               [&] { return choice.city ? toText(choice.city->taishou->ZhongUI()) : ""; });
    // The time appears when an officer and a city are chosen and the home is itself a city; from
    // another kind of building it stays blank, though the mission can still be confirmed.
    addJourney(form, building, [&] { return choice.hero && building.asCity() ? choice.city : nullptr; }, "");
    form.cost("gold", "icon_gold", [] { return toText(Cfg::GOLD::QUHUTUNLANG); });
    form.okWhen([&] { return choice.hero && choice.city; });
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// The target may be a building of any kind that enemyBuildings yields, and no governor is
// involved. The time waits for both the officer and the building.
std::optional<RumourChoice> CommandDialogs::liuyan(DataBuilding& building) {
    RumourChoice choice;
    const int points = DataHelper::calcJilueMp(building, Cfg::MP::LIUYAN);
    OrderForm& form = beginMission("liuyan", "COMMON.LIUYAN", choice.hero, building, points, MODE::ZHI);
    form.picker(
        "target", "ORDER.TARGET", [&] { return nameOr(choice.building); },
        [&] {
            chooseBuilding(choice.building, Candidates::enemyBuildings(building), "TITLE.SELECT_TARGET_CITY");
        });
    addJourney(form, building, [&] { return choice.hero ? choice.building : nullptr; }, "");
    // The price is shown alone, without the gold in store beside it as the gift and the call for
    // help have it.
    form.cost("gold", "icon_gold", [] { return toText(Cfg::GOLD::LIUYAN); });
    form.okWhen([&] { return choice.hero && choice.building; });
    return form.ask() ? std::optional(choice) : std::nullopt;
}
