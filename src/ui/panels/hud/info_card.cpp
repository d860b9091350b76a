/*
 * Builds the frame of a card and steers it over the map, while derived cards fill the body through
 * the protected helpers. Each update places it by the state of two other panels. An open navigator
 * pushes it away from the left edge; an open ui_globalcancel makes it see-through, lets taps pass
 * and has it dodge the pointer.
 */
#include "ui/panels/hud/info_card.h"

#include "engine/input/input.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/hud/map_input.h"
#include "ui/panels/hud/navigator.h"
#include "ui/panels/registry.h"

using namespace engine;
using namespace hud_style;

namespace {

// Two columns of figures, each wide enough for Crossbows and a city's five figures.
constexpr float kCardWidth = 490;
constexpr float kFigureText = 20;
constexpr float kSeeThrough = 0.75f;

}  // namespace

// The heading is made inside the body, and the colour and title inside the heading, so the members
// must stay declared in this order.
InfoCard::InfoCard(std::string name)
    : HudPanel(std::move(name)),
      m_navigator(panel<ui_navigator>()),
      m_cancel(panel<ui_globalcancel>()),
      m_body(sheet().addColumn("card", 4)),
      m_heading(m_body.addRow("heading", 10)),
      m_color(m_heading.add<Picture>("color", "minimap_color")),
      m_title(m_heading.add<Label>("name")) {
    m_body.background("board_dark").padding({16, 16, 16, 18}).width(kCardWidth);
    m_body.at(Align::TopLeft, kMargin, kTopBarHeight + kMargin);
    m_heading.height(40).padding({8, 0});
    m_color.size(26, 26);
    m_title.fontSize(style::kLargeText).bold().color(style::kLightGold).shrink(false).elide().grow();
    addDivider();
}

void InfoCard::setHeading(std::string title, const DataGroup* owner) {
    m_title.text(std::move(title));
    m_color.color(style::colorOf(owner));
}

Widget& InfoCard::addTable() { return m_body.addGrid("figures", 2, 0); }

void InfoCard::addDivider() {
    m_body.add("divider").height(1).margin({0, 3}).background(style::kGold.withAlpha(0.45f));
}

// The row takes the name with "_row" added and leaves the name itself to the value: "food" gives a
// row "food_row" holding a label "food". The name is moved from only in the last line, after its
// other use.
Label& InfoCard::addFigure(Widget& parent, std::string name, const char* key, const char* icon) {
    Widget& row = parent.addRow(name + "_row", 6).height(30).padding({10, 0});
    if (icon) row.add<Picture>("icon", icon).size(24, 24).contain();
    row.add<Label>("caption", tr(key)).fontSize(kFigureText).color(style::kGold);
    return row.add<Label>(std::move(name)).fontSize(style::kSmallText).align(Align::Right).grow();
}

Button& InfoCard::addHeroListButton() {
    Button& button = m_heading.add<Button>("herolist", tr("HUD.HEROES")).look("button_dark");
    return button.fontSize(style::kSmallText).padding({10, 0}).size(104, 38);
}

// A building that is not a city must have its sheshi set, since the area in brackets is read
// through it.
std::string InfoCard::titleOf(const DataBuilding& building) {
    if (building.asCity()) return building.Name();
    return building.Name() + "(" + nameOr(building.sheshi->area) + ")";
}

std::string InfoCard::officersOf(const DataBuilding& building) {
    return strFormat("{0}/{1}", building.getFreeHeroCount(), building.herolist.size());
}

void InfoCard::closeForBackKey() {
    Close();
    // Outside the time for orders, closing is all: the indicator and the run button are left as
    // they are.
    if (!awaitsOrders()) return;
    forgetTappedFacility();
    ports::map().closeIndicator();
    ports::hud().showRunButton(true);
}

void InfoCard::update(float seconds) {
    HudPanel::update(seconds);
    const bool picking = m_cancel.isOpen();
    const Vec2 pointer = input::pointer();
    // Falls back to the left as soon as no tile is awaited. While one is, the side is kept until
    // the pointer touches the card: on a screen 1920 wide, a pointer at 300 on the card sends it
    // right, and one at 1600 sends it back left.
    bool onRight = m_onRight && picking;
    if (picking && m_body.screenRect().contains(pointer)) {
        const Rect screen = screenRect();
        onRight = pointer.x < screen.x + screen.width / 2;
    }
    if (onRight != m_onRight) {
        m_onRight = onRight;
        m_body.at(onRight ? Align::TopRight : Align::TopLeft, kMargin, kTopBarHeight + kMargin);
    }
    if (!m_onRight) {
        // Worked out at each update, because the navigator can be opened or closed while the card
        // stands.
        const float aside = m_navigator.visible() ? ui_navigator::kWidth + kMargin : 0;
        m_body.position(kMargin + aside, m_body.position().y);
    }
    m_body.passThrough(picking).opacity(picking ? kSeeThrough : 1);
    // The hint is moved only for a card that can be seen.
    if (picking && isShown()) m_cancel.keepHintClearOf(m_body.screenRect());
}
