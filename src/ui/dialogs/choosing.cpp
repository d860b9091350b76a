/*
 * Runs the choices that several dialogs share and hands back the result once the player confirms.
 * The hero choosers build their rows and pass them to the list templates, which write to the
 * caller's variable on a pick. Numbers go through the keypad, while cards get a form of their own
 * with a grid on the left and a description on the right. As each call waits for its panel to
 * close, callbacks may refer to local variables.
 */
#include "ui/dialogs/choosing.h"

#include "base/lists.h"
#include "engine/widgets/widgets.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/panels/dialogs/keypad.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr int kCardsInARow = 4;
constexpr Vec2 kCardSize{152, 168};
constexpr float kGridWidth = 640;
constexpr float kGridHeight = 520;

Widget& addCard(Widget& grid, const Card& card, int index) {
    Widget& cell = grid.addColumn(strFormat("card{0}", index)).size(kCardSize.x, kCardSize.y).padding({4, 8});
    cell.add<Picture>("icon", card.icon).height(88).contain().grey(!card.enabled);
    cell.add<Label>("name", card.title).height(34).fontSize(style::kSmallText).align(Align::Center);
    cell.add<Label>("note", card.note)
        .fontSize(style::kSmallText)
        .align(Align::Center)
        .color(style::kSoftInk);
    return cell.opacity(card.enabled ? 1 : 0.6f);
}

// An empty fact beside its caption keeps its row, while an empty one below is left out together
// with its caption. Callers can therefore pass blank text to hold a line open.
void describe(Widget& column, const Card& card) {
    column.add<Label>("name", card.title).fontSize(style::kLargeText).bold().color(style::kLacquer);
    for (std::size_t i = 0; i < card.facts.size(); ++i) {
        const Card::Fact& fact = card.facts[i];
        const std::string name = strFormat("fact{0}", i);
        if (!fact.below) {
            addField(column, name, tr(fact.caption), 130).text(fact.text).wrap();
            continue;
        }
        if (fact.text.empty()) continue;  // such as the tactics of a weapon that has none
        Widget& lines = column.addColumn(name + "_row", 2);
        lines.add<Label>("caption", tr(fact.caption)).color(style::kSoftInk);
        lines.add<Label>(name, fact.text).wrap();
    }
    column.add<Label>("description", card.description).fontSize(style::kSmallText).wrap();
}

}  // namespace

bool chooseCrew(HeroList& crew, const DataBuilding& building, std::string title, HeroRows rows,
                Preselect preselect) {
    // The rows, the ticks and the candidates must come from this same list in the same order,
    // since a row stands for the officer at its position.
    const HeroList free = building.getFreeHero();
    // With Preselect::Nobody the present crew is not ticked, but it still stays as it is if the
    // player goes back.
    const HeroList selected = preselect == Preselect::Crew ? crew : HeroList{};
    return chooseMany(crew, free,
                      {.title = std::move(title),
                       .celllist = rows(building, free),
                       .min_select = 1,
                       .max_select = kCrewSize,
                       .default_selected = ui_listv3_helper::makeDefaultSelected(free, selected),
                       .default_tab_idx = ListV3Param::kLastTab});
}

bool chooseFreeHero(DataHero*& hero, const DataBuilding& building, std::string title, HeroRows rows) {
    const HeroList free = building.getFreeHero();
    return chooseOne(hero, free, std::move(title), rows(building, free), ListV3Param::kLastTab);
}

bool chooseEnvoy(DataHero*& hero, const DataBuilding& building) {
    return chooseHero(hero, building.getFreeHero(), tr("TITLE.SELECT_EXE_HERO"));
}

bool chooseHero(DataHero*& hero, const HeroList& candidates, std::string title) {
    return chooseOne(hero, candidates, std::move(title), ui_listv3_helper::FromHerolist(candidates));
}

void chooseNumber(int& number, int min, int max, std::string title) {
    // A cancelled keypad returns a reserved value, which must not reach `number`.
    const int typed = panel<ui_calc>().open(min, min, max, std::move(title));
    if (typed != ui_calc::kCancelled) number = typed;
}

std::optional<int> chooseCard(std::string name, std::string title, const std::vector<Card>& cards,
                              int selected, CardChoice how) {
    OrderForm& form = beginDetail(std::move(name), std::move(title));
    if (how.silent) form.silence();
    Widget& grid = form.left().add<ScrollView>("cards").size(kGridWidth, kGridHeight).content();
    grid.grid(kCardsInARow, 8);
    for (int i = 0; i < countOf(cards); ++i) {
        // `i` is copied because it changes with the loop. `selected` is this function's own copy,
        // shared by the callbacks, so the caller's value is unaffected and the result travels
        // through the return value.
        Widget& cell = addCard(grid, cards[i], i).onClick(form.acting([&selected, i] {
            playSound(EFFECT::BTN);
            selected = i;
        }));
        form.onRefresh(
            [&cell, &selected, i] { cell.background(i == selected ? "row_selected" : "board_inset"); });
    }

    // Besides -1 for none, this shuts out any index beyond the cards, so it has to come before
    // each use of cards[selected].
    const auto hasSelection = [&] { return selected >= 0 && selected < countOf(cards); };
    // The right column is emptied first, or the description of each card looked at would pile up
    // under the last.
    form.onRefresh([&] {
        form.right().clear();
        if (hasSelection()) describe(form.right(), cards[selected]);
        else if (how.nothing) describe(form.right(), *how.nothing);
    });
    // A card that is not enabled can be selected and described, but it keeps OK shut.
    form.okWhen([&] { return hasSelection() && cards[selected].enabled; });
    return form.ask() ? std::optional(selected) : std::nullopt;
}
