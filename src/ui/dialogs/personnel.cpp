// Moving, finding, winning, rewarding and dismissing officers, and the fate of captives.
#include "rules/effects/personnel.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/tasks.h"
#include "ports/messages.h"
#include "rules/effects/sides.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/recruitment.h"
#include "rules/formulas/travel.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/panels/hud/map_info.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/panel_ports.h"
#include "ui/panels/registry.h"

using MODE = ui_hero5w::MODE;

namespace {

constexpr float kWorthVolunteering = 0.3f;
// dengyong adds an empty widget under this name and adviseOn looks it up by the same name to place
// the adviser's box.
constexpr char kAdviserRoom[] = "adviser_room";

DataHero* firstOf(const HeroList& heroes) { return heroes.empty() ? nullptr : heroes.front(); }

// At least one must be chosen, and up to all. The callers build rows from the same list they pass
// as candidates, and the two must stay in step.
void chooseTravellers(HeroList& travellers, const HeroList& candidates, listv3_celllist rows) {
    chooseMany(travellers, candidates,
               {.title = tr("TITLE.SELECT_OFFICERS"),
                .celllist = std::move(rows),
                .min_select = 1,
                .max_select = countOf(candidates),
                .default_tab_idx = ListV3Param::kLastTab,
                .allowedSelectAll = true});
}

/// The first of the heroes, and how many they are.
void addParty(OrderForm& form, const HeroList& heroes, MODE mode, OrderForm::Action choose) {
    // These closures run long after this function has returned. They refer to the caller's list,
    // which must therefore last until ask returns; a temporary would not do.
    form.hero("officers", "ORDER.OFFICERS", [&] { return firstOf(heroes); }, mode, std::move(choose));
    form.field("count", "ORDER.OFFICERS",
               [&] { return Translate::StrFormat("ORDER.HEADCOUNT_0", heroes.size()); });
}

// Gives one time if all arrive together, otherwise a range, since each traveller sets out from his
// own building. With turns of 1 and 3 the text is 10, a dash and days(3), as a turn counts for ten
// days. Each hero must have a sheshi with a building.
std::string arrivalOf(const HeroList& travellers, const DataBuilding& to) {
    // The early return also protects minmax, which needs at least one element.
    if (travellers.empty()) return "---";
    std::vector<int> turns;
    for (const DataHero* hero : travellers)
        turns.push_back(DataHelper::calcMoveXuns(*hero->sheshi->building, to));
    const auto [soonest, latest] = std::ranges::minmax(turns);
    return soonest == latest ? days(latest) : strFormat("{0}-{1}", soonest * 10, days(latest));
}

/// An adviser who misjudges leans towards the middle.
const char* verdictOn(float rate, const DataHero& adviser) {
    constexpr std::array kVerdicts{"TALK.ADV_DENGYONG_RATE_1", "TALK.ADV_DENGYONG_RATE_2",
                                   "TALK.ADV_DENGYONG_RATE_3", "TALK.ADV_DENGYONG_RATE_4"};
    // The limits are exclusive: a rate of 0.75 gives level 2 and 0.76 gives level 3.
    int level = rate > 0.75f ? 3 : rate > 0.5f ? 2 : rate > 0.25f ? 1 : 0;
    // A Zhi of 80 passes 0.8 to isSucc. On a failure levels 3 and 2 drop by one and levels 0 and 1
    // rise by one, so the index stays within the four verdicts.
    if (!DataHelper::isSucc(adviser.Zhi() / 100.0f)) level += level >= 2 ? -1 : 1;
    return kVerdicts[level];
}

// Called after either officer is chosen, so it stays silent until both are there. The rate is
// worked out as for the form's chance line, and so matches the figure shown.
void adviseOn(const RecruitChoice& choice, const DataBuilding& building, OrderForm& form) {
    if (!choice.recruiter || !choice.target) return;
    const float rate = DataHelper::calcDengyongRate(*choice.recruiter, *choice.target);
    Log::info("pre dengyong {0}->{1} = {2}", choice.recruiter->DebugName(), choice.target->DebugName(), rate);
    const DataHero* adviser = building.group->junshi;
    if (!adviser) return;
    // The form does not wait for him: it shows the chance at once, and his box stands under the chance, where
    // the form leaves room for it, until it is tapped away, the next line replaces it or the form closes. The
    // form's own buttons answer all the while.
    form.refresh();
    // The task belongs to the scene and not to the form, so it takes an id, finished text and a
    // rectangle instead of references to the dialog's data. The adviser is looked up again when it
    // runs and is passed over if he is not found.
    tasks::scene().start([adviserid = adviser->id, verdict = tr(verdictOn(rate, *adviser)),
                          room = form.right().get(kAdviserRoom).screenRect()] {
        const ui_talk::Aside aside(room);
        if (const DataHero* speaker = Datacenter::getHero(adviserid))
            ports::messages().talk(*speaker, verdict);
    });
}

bool chooseTarget(RecruitChoice& choice, const DataBuilding& building, OrderForm& form) {
    const HeroList targets = DataHelper::getDengyongDestHeroList(building);
    // Must come before the list is shown and the best recruiter is read from the target below, as
    // it works these out from the building's free heroes.
    DataHelper::updateBestDengyong(building.getFreeHero(), targets);
    // Kept to tell a new candidate from the same one picked again. Picking the same one leaves the
    // envoy already chosen in place.
    const DataHero* before = choice.target;
    if (!chooseOne(choice.target, targets, tr("TITLE.SELECT_DENGYONG_DEST"),
                   ui_listv3_helper::ForDengyongDestHeros(building, targets), ListV3Param::kLastTab))
        return false;

    DataHero* best = choice.target->bestDengyongHero;
    // The limit is inclusive: a best rate of 0.3 brings an offer, 0.29 does not. Without an offer
    // the earlier envoy stays, and the function still returns true because a target was chosen.
    if (choice.target != before && best && choice.target->bestDengyongSuccRate >= kWorthVolunteering) {
        Log::info("best hero={0},rate={1}", best->DebugName(), choice.target->bestDengyongSuccRate);
        form.refresh();  // he offers to go to the candidate shown
        ports::messages().talk(*best, tr("TALK.DENGYONG_REQUEST"));
        // Set after he has spoken, so the envoy's card still shows the earlier choice during his
        // words. The refresh in adviseOn or at the end of the handler brings it up to date.
        choice.recruiter = best;
    }
    return true;
}

bool chooseRecruiter(RecruitChoice& choice, const DataBuilding& building) {
    return chooseFreeHero(choice.recruiter, building, tr("TITLE.SELECT_DENGYONG_SOURCE"),
                          ui_listv3_helper::ForDengyongSourceHeros);
}

/// Under the candidate's card.
void describeTarget(OrderForm& form, const RecruitChoice& choice, const DataBuilding& building) {
    // home and force are locals of this function, so the lines below take copies of them. What
    // they refer to inside, the choice, belongs to the caller and lasts as long as the form.
    const auto home = [&] {
        return choice.target && choice.target->sheshi ? choice.target->sheshi->building : nullptr;
    };
    const auto force = [&] { return choice.target ? choice.target->group : nullptr; };
    engine::Widget& column = form.left();
    form.field(column, "force", "ORDER.FORCE", [force] { return nameOr(force(), "-"); });
    // Loyalty is shown for a candidate who serves a force; one without a force gets a dash.
    form.field(column, "loyalty", "ORDER.LOYALTY",
               [&, force] { return force() ? toText(choice.target->ZhongUI()) : "-"; });
    form.field(column, "home", "ORDER.WHEREABOUTS", [home] { return nameOr(home(), "-"); });
    // The journey is counted from the recruiting building to the candidate's own, and stays a dash
    // while he has none.
    form.field(column, "time", "ORDER.JOURNEY",
               [&, home] { return home() ? days(DataHelper::calcMoveXuns(building, *home())) : "-"; });
}

}  // namespace

// Destination and travellers can be chosen in either order. The list for each is built from the
// present state of the other, so both are worked out afresh at every opening of a chooser.
std::optional<MoveChoice> CommandDialogs::yidong(DataBuilding& from) {
    MoveChoice choice;
    OrderForm& form = beginOrder("yidong", tr("COMMON.YIDONG"));
    form.picker(
        "destination", "ORDER.DESTINATION", [&] { return nameOr(choice.destination, "---"); },
        [&] {
            Log::warning("need calc reachable");  // every building of the force is offered, reachable or not
            const auto places = Candidates::destinations(from, choice.herolist);
            chooseOne(choice.destination, places, tr("TITLE.SELECT_DESTINATION"),
                      ui_listv3_helper::ForHeroMoveDestBuilding(from, places), ListV3Param::kLastTab);
        });
    addParty(form, choice.herolist, MODE::DEFAULT, [&] {
        const HeroList free = Candidates::movable(from, choice.destination);
        chooseTravellers(choice.herolist, free, ui_listv3_helper::ForMoveHeros(from, free));
    });
    // Everyone leaves from the same building, so a single time serves for the whole party, unlike
    // the range that zhaohuan shows.
    form.field("time", "ORDER.JOURNEY", [&] {
        return choice.destination ? days(DataHelper::calcMoveXuns(from, *choice.destination)) : "---";
    });
    // One flat figure, however many travel.
    form.commandPoints(Cfg::MP::YIDONG, from);
    form.okWhen([&] { return choice.destination && !choice.herolist.empty(); });
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// The mirror of yidong: the destination is fixed and the travellers come from elsewhere, so there
// is no picker for the place and arrivalOf works out the journey.
std::optional<HeroList> CommandDialogs::zhaohuan(DataBuilding& to) {
    LogicHelper::updateAllIsEnemyInRange2();
    HeroList summoned;
    OrderForm& form = beginOrder("zhaohuan", tr("COMMON.ZHAOHUAN"));
    form.field("destination", "ORDER.DESTINATION", [&] { return to.Name(); });
    addParty(form, summoned, MODE::DEFAULT, [&] {
        const HeroList free = Candidates::summonable(to);
        chooseTravellers(summoned, free, ui_listv3_helper::ForZhaohuanHeros(to, free));
    });
    form.field("time", "ORDER.JOURNEY", [&] { return arrivalOf(summoned, to); });
    form.commandPoints(Cfg::MP::ZHAOHUAN, to);
    form.okWhen([&] { return !summoned.empty(); });
    return form.ask() ? std::optional(summoned) : std::nullopt;
}

DataHero* CommandDialogs::sousuo(DataBuilding& building) {
    // The form opens with the first hero of this ranking already filled in, so the order can be
    // confirmed at once. If the list is empty the searcher is null, and OK then returns the same
    // null as Back.
    DataHero* searcher = firstOf(
        DataHelper::getTopWorkFreeHeroList(building, CONST::HEROATTR::ZHENG, true, 1, CONST::SKILLID::YANLI));

    OrderForm& form = beginOrder("sousuo", tr("COMMON.SOUSUORENCAI"));
    form.stacked();
    form.hero(
        "officer", "ORDER.OFFICER", [&] { return searcher; }, MODE::ZHI_ZHENG_MEI_SKILL,
        [&] {
            const DataHero* adviser = building.group->junshi;
            // The chooser stands first in the condition so that it opens even without an adviser.
            // Having none merely skips the remark that follows.
            if (!chooseFreeHero(searcher, building, tr("TITLE.SELECT_OFFICERS"),
                                ui_listv3_helper::ForSousuoHeros) ||
                !adviser)
                return;
            // Asked about the searcher just chosen. What it finds is not shown; whether it is null
            // decides between the two remarks.
            const bool promising = LogicHelper::preSousuo(building, *searcher) != nullptr;
            form.refresh();  // he speaks of the searcher shown
            ports::messages().talk(*adviser,
                                   tr(promising ? "TALK.ADV_SOUSUO_RATE_2" : "TALK.ADV_SOUSUO_RATE_1"));
        });
    form.field("place", "ORDER.WHEREABOUTS", [&] { return building.Name(); });
    form.commandPoints(Cfg::MP::SOUSUO, building);
    return form.ask() ? searcher : nullptr;
}

std::optional<RecruitChoice> CommandDialogs::dengyong(DataBuilding& building, DataHero* target) {
    // A target handed in fills the card from the start. The recruiter is still null then, so OK
    // waits for an envoy.
    RecruitChoice choice{.target = target};
    OrderForm& form = beginOrder("dengyong", tr("COMMON.DENGYONGWUJIANG"));
    form.hero(
        "target", "ORDER.CANDIDATE", [&] { return choice.target; }, MODE::DEFAULT,
        [&] {
            if (chooseTarget(choice, building, form)) adviseOn(choice, building, form);
        },
        [&] { return !target; });
    // Comes after the candidate's card because lines are added downwards in the left column.
    describeTarget(form, choice, building);
    form.hero(
        form.right(), "officer", "ORDER.ENVOY", [&] { return choice.recruiter; }, MODE::MEI,
        [&] {
            if (chooseRecruiter(choice, building)) adviseOn(choice, building, form);
        });
    // Empty until both officers are known. After that a rate of 0.5 is written as 50%, and it
    // follows a change of either one.
    form.field("rate", "ORDER.CHANCE", [&] {
        if (!choice.recruiter || !choice.target) return std::string();
        return strFormat("{0}%",
                         toInt(DataHelper::calcDengyongRate(*choice.recruiter, *choice.target) * 100));
    });
    // An empty widget that takes the height left under the chance. It has to be added after that
    // line to lie below it, and before ask, since adviseOn reads its place from a handler.
    form.right().add(kAdviserRoom).grow();
    form.commandPoints(Cfg::MP::DENGYONG, building);
    form.okWhen([&] { return choice.recruiter && choice.target; });
    // The answer is kept so that the adviser's box is closed after OK and Back alike. The box runs
    // in the scene's scope, so the end of the form does not close it.
    const bool confirmed = form.ask();
    panel<ui_talk>().closeAside();  // his word on the chance goes with the form
    return confirmed ? std::optional(choice) : std::nullopt;
}

std::optional<HeroList> CommandDialogs::baojiang(DataBuilding& building) {
    const HeroList deserving = Candidates::rewardable(building);
    // With 8 deserving and room for 5 rewards this is 5, and the first 5 of the list start out
    // chosen. Being no larger than the list, it keeps the range below within bounds.
    const int most = std::min(countOf(deserving), Candidates::mostRewards(building));
    HeroList rewarded(deserving.begin(), deserving.begin() + most);

    OrderForm& form = beginOrder("baojiang", tr("COMMON.BAOJIANG"));
    form.stacked();
    addParty(form, rewarded, MODE::ZHONG, [&] {
        // With no one to reward the chooser could not meet its minimum of one, so it is not
        // opened. OK stays disabled too, as the list is empty.
        if (most == 0) return;
        // The present choice is passed in as the default, so reopening the list starts from what
        // was ticked before.
        chooseMany(rewarded, deserving,
                   {.title = tr("TITLE.SELECT_BAOJIANG_HERO"),
                    .celllist = ui_listv3_helper::ForBaojiangHeros(building, deserving),
                    .min_select = 1,
                    .max_select = most,
                    .default_selected = ui_listv3_helper::makeDefaultSelected(deserving, rewarded),
                    .default_tab_idx = ListV3Param::kLastTab});
    });
    // Both costs grow with the number chosen, so they are worked out inside the closures.
    // commandPoints would not do, as it takes its figure once when the line is added.
    form.cost("gold", "icon_gold",
              [&] { return outOf(countOf(rewarded) * Cfg::GOLD::BAOJIANG, building.gold); });
    form.cost("mp", "icon_action",
              [&] { return outOf(countOf(rewarded) * Cfg::MP::BAOJIANG, building.subgroup->mp); });
    form.okWhen([&] { return !rewarded.empty(); });
    return form.ask() ? std::optional(rewarded) : std::nullopt;
}

// Nobody is chosen at the start, unlike in baojiang, so an exile takes a deliberate choice before
// OK is enabled.
std::optional<HeroList> CommandDialogs::liufang(DataBuilding&, const HeroList& candidates) {
    HeroList exiles;
    OrderForm& form = beginOrder("liufang", tr("COMMON.LIUFANG"));
    addParty(form, exiles, MODE::DEFAULT, [&] {
        chooseMany(exiles, candidates,
                   {.title = tr("TITLE.SELECT_EXILES"),
                    .celllist = ui_listv3_helper::FromHerolist(candidates),
                    .min_select = 1,
                    .max_select = countOf(candidates),
                    .default_selected = ui_listv3_helper::makeDefaultSelected(candidates, exiles)});
    });
    form.okWhen([&] { return !exiles.empty(); });
    return form.ask() ? std::optional(exiles) : std::nullopt;
}

// The candidate stands on the left and the present adviser on the right for comparison. The
// candidate starts as null, and a null result means the player went back.
DataHero* CommandDialogs::setAdviser(DataBuilding& building, const HeroList& candidates) {
    DataHero* adviser = nullptr;
    OrderForm& form = beginOrder("adviser", tr("ORDER.ADVISER"));
    form.silenceAll();  // the choice of an adviser is made without a sound
    form.hero(
        "officer", "ORDER.CANDIDATE", [&] { return adviser; }, MODE::ZHI_ZHENG_MEI_SKILL,
        [&] { chooseHero(adviser, candidates, tr("TITLE.SELECT_ADVISER")); });
    // Shown once and not tied to the refresh, since the present adviser does not change while the
    // form is open.
    addSection(form.right(), "present", tr("ORDER.ADVISER"))
        .add<ui_hero5w>("hero", MODE::ZHI_ZHENG_MEI_SKILL)
        .show(building.group->junshi);
    form.okWhen([&] { return adviser != nullptr; });
    return form.ask() ? adviser : nullptr;
}

// Unlike the other orders this has no way back: OK and Back are hidden and each fate is a button
// that ends the form. The answer travels in chosen, not in what ask returns.
ZHANFU_RS askCaptiveFate(const ProcZhanfuParam& offer) {
    struct Fate {
        const char* name;
        const char* caption;
        ZHANFU_RS result;
        bool offered;
    };
    // The buttons appear from top to bottom in the order of this table.
    const Fate fates[] = {
        {"employ", "ORDER.EMPLOY", ZHANFU_RS::DENGYONG, offer.dengyongEnable},
        {"keep", "ORDER.KEEP", ZHANFU_RS::FULU, offer.fuluEnable},
        {"release", "ORDER.RELEASE", ZHANFU_RS::RELEASE, offer.releaseEnable},
        {"execute", "ORDER.EXECUTE", ZHANFU_RS::KILL, offer.killEnable},
    };
    // This value is returned if the form ends without a fate being tapped: keeping the captive
    // where that is offered, otherwise release.
    ZHANFU_RS chosen =
        offer.fuluEnable ? ZHANFU_RS::FULU : ZHANFU_RS::RELEASE;  // should it be closed by force

    // The card left open from the last tap tells of some other place, and would show around the form.
    closeInfoCards();
    OrderForm& form = beginOrder("zhanfu", tr("ORDER.CAPTIVE"));
    // Hiding lasts for this order, as begin shows both buttons again for the next.
    form.okButton().hide();
    form.backButton().hide();
    form.hero("captive", "ORDER.CAPTIVE", [&] { return offer.destHero; }, MODE::DEFAULT);
    // The captive's fate is chosen in silence.
    form.silentButton(form.left(), "detail", tr("ORDER.DETAILS"), [&] {
        // The list holds just the captive and is there for looking, so what pick returns is
        // dropped.
        pick({.title = tr("TITLE.SELECT_HERO_DETAIL"),
              .celllist = ui_listv3_helper::FromHerolist({offer.destHero})});
    });
    // The fates stand spread down the height of the captive's card and its details, with even room between.
    for (bool first = true; const Fate& fate : fates) {
        // The first pass adds no spacer, so the four buttons get three between them and none
        // above.
        if (!std::exchange(first, false)) form.right().addSpacer();
        // fate is captured by reference, which holds after the loop because it refers to an
        // element of the table, and the table lasts until ask has returned. accept() is called
        // directly and so skips the OK sound.
        const auto decide = [&] {
            chosen = fate.result;
            form.accept();
        };
        // A fate that is not offered keeps its button, disabled, so the spread of the four stays
        // the same. No condition is needed, as the offer is fixed while the form is open.
        form.silentButton(form.right(), fate.name, tr(fate.caption), decide)
            .look("button")
            .enabled(fate.offered);
    }
    form.ask();
    return chosen;
}
