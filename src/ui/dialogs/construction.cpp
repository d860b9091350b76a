// Building a facility: on a city's plots, or by an army in the field.
#include "rules/formulas/construction.h"

#include "base/lists.h"
#include "engine/widgets/widgets.h"
#include "rules/formulas/hero_ranking.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/place_info.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

namespace {

// Without builders there is no time to work out, so the text stays blank and the formula is not
// called with an empty crew.
std::string buildingTime(const SheshiInfo& kind, const HeroList& builders) {
    return builders.empty() ? "" : days(DataHelper::calcSheshiBuildXuns(kind, builders));
}

// `note` is the number under the name, and its meaning is the caller's: the count already standing
// for a city, the price for an army. `gold` is what the payer has, shown against the cost.
Card cardOf(const SheshiInfo& kind, int note, bool enabled, int gold, std::string time) {
    return {.title = kind.Name(),
            .icon = resRef::getUISpriteByURI(kind.icon),
            .note = toText(note),
            .enabled = enabled,
            .facts = {{"ORDER.GOLD", outOf(kind.cost, gold)},
                      {"ORDER.TIME", std::move(time)},
                      {"ORDER.DURABILITY", toText(kind.hp)}},
            .description = kind.Detail()};
}

// An army builds at its own pace, which is not that of officers developing a city.
std::string fieldWorkTime(const SheshiInfo& kind, const DataArmy& army) {
    // 0 means that the army does not build, which must not read as a finished job.
    const int turns = Candidates::fieldWorkTurns(kind, army);
    return turns > 0 ? days(turns) : "-";
}

// A city with 12 plots and 5 facilities on them shows 7 against 12.
std::string freePlots(const DataCity& city) {
    return outOf(countOf(city.devlist) - countOf(city.neizhengSheshilist), countOf(city.devlist));
}

// Changes `kind` when a card is confirmed and otherwise leaves it. The cards are made afresh at
// each opening, so their times follow the crew chosen by then.
void chooseFacility(const SheshiInfo*& kind, const std::vector<const SheshiInfo*>& offered,
                    const DataCity& city, const HeroList& builders) {
    std::vector<Card> cards;
    for (const SheshiInfo* each : offered) {
        const int standing = city.s_sheshicount_all.valueOr(each->id);
        cards.push_back(cardOf(*each, standing, Candidates::canDevelop(city, *each), city.gold,
                               buildingTime(*each, builders)));
        cards.back().facts.push_back({"ORDER.FREE_PLOTS", freePlots(city)});
    }
    // Cards and `offered` share one order, so an index into one serves for the other.
    if (const auto picked = chooseCard("select_sheshi", tr("ORDER.FACILITY"), cards, indexOf(offered, kind),
                                       {.silent = true}))
        kind = offered[*picked];
}

}  // namespace

std::optional<KaifaRs> CommandDialogs::kaifa(DataCity& city) {
    const std::vector<const SheshiInfo*> offered = Candidates::facilitiesOf(city);
    // Besides sparing the player an empty dialog, this makes sure that offered.front() exists
    // below.
    if (offered.empty()) return std::nullopt;
    const auto buildable =
        filtered(offered, [&](const SheshiInfo* each) { return Candidates::canDevelop(city, *each); });
    // Opens on the first facility that can be built now. If there is none, the first on offer
    // stands in, because the fields below read through `kind` and it must not be null; okWhen then
    // keeps OK shut.
    const SheshiInfo* kind = buildable.empty() ? offered.front() : buildable.front();
    HeroList crew = DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::ZHENG, true, kCrewSize);
    OrderForm& form = beginOrder("kaifa", tr("COMMON.KAIFA"));
    // The answer of chooseCrew can be ignored, since going back leaves the crew alone.
    // Preselect::Crew ticks the present members when the list opens.
    form.crew(crew, [&] {
        chooseCrew(crew, city, tr("TITLE.SELECT_KAIFA_HERO"), ui_listv3_helper::ForKaifaHeros,
                   Preselect::Crew);
    });
    form.picker(
        "facility", "ORDER.FACILITY", [&] { return kind->Name(); },
        [&] { chooseFacility(kind, offered, city, crew); });
    form.picture([&] { return resRef::getUISpriteByURI(kind->icon); });
    form.field("time", "ORDER.TIME", [&] { return buildingTime(*kind, crew); });
    form.field("durability", "ORDER.DURABILITY", [&] { return toText(kind->hp); });
    form.field("plots", "ORDER.FREE_PLOTS", [&] { return freePlots(city); });
    form.right().add<engine::Toggle>("any_plot", tr("ORDER.ANY_PLOT"), m_anyPlot).onChange([this](bool on) {
        m_anyPlot = on;
    });
    form.cost("gold", "icon_gold", [&] { return outOf(kind->cost, city.gold); });
    form.commandPoints(Cfg::MP::DEV, city);
    // Tested here as well as on the cards, because the facility shown at the start may be out of
    // reach, and the crew is empty when no officer is free.
    form.okWhen([&] { return !crew.empty() && Candidates::canDevelop(city, *kind); });
    if (!form.ask()) return std::nullopt;
    return KaifaRs{kind->id, crew, m_anyPlot};
}

std::optional<int> CommandDialogs::shezhi(DataArmy& army, std::span<const SheshiInfo* const> enabled,
                                          std::span<const SheshiInfo* const> supported) {
    std::vector<Card> cards;
    // The cards follow `supported`, so that the picked index leads back to the right kind. Whether
    // a kind is in `enabled` changes how its card behaves, not its place.
    for (const SheshiInfo* kind : supported)
        cards.push_back(
            cardOf(*kind, kind->cost, contains(enabled, kind), army.gold, fieldWorkTime(*kind, army)));
    // Described before the first pick, as no card is selected at -1. It repeats the captions of
    // cardOf in the same order, so the rows stay in place when a card is chosen.
    const Card nothing{
        .facts = {{"ORDER.GOLD", outOf(0, army.gold)}, {"ORDER.TIME", ""}, {"ORDER.DURABILITY", ""}}};
    const std::optional<int> picked =
        chooseCard("shezhi", tr("COMMON.SHEZHI"), cards, -1, {.silent = true, .nothing = nothing});
    if (!picked) return std::nullopt;
    return supported[*picked]->id;
}
