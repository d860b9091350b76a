/*
 * Shows two duellists with their gauges, the count of turns and a row of three stance buttons. A
 * click is only remembered in m_pressed, and the duel collects it with takePressed, so nothing
 * here waits for a stance. open fills the cards and hides the buttons, and enableOperation brings
 * them back when a stance may be picked.
 */
#include "ui/panels/contests/duel_screen.h"

#include "combat/duel/pk_strategy.h"
#include "state/records/const/armies.h"
#include "state/records/hero.h"
#include "ui/framework/dialogs/flying.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/contests/stage_set.h"
#include "ui/panels/dialogs/hero_widgets.h"

using namespace engine;

namespace {

// The texts and the icon of one stance button; name is the widget's name, caption a translation
// key.
struct Stance {
    const char* name;
    const char* caption;
    const char* icon;
};

// By PK_STRATEGY.
constexpr Stance kStances[] = {{"attack", "PK.STANCE_ATTACK", "icon_attack"},
                               {"defend", "PK.STANCE_DEFEND", "icon_defend"},
                               {"pow", "PK.STANCE_POW", "icon_power"}};

}  // namespace

// One duellist's plate: portrait, group colour and name, with the health and power gauges below.
class DuellistCard : public Widget {
public:
    explicit DuellistCard(std::string name) : Widget(std::move(name)) {
        row(14).background("board_dark").padding(16).width(480);
        m_face = &add<Portrait>("portrait", 100);
        Widget& facts = addColumn("facts", 10).pack(Align::Center).grow();
        Widget& headline = facts.addRow("headline", 8);
        m_colour = &headline.add<Picture>("color", "white").size(10, 28);
        m_name = &headline.add<Label>("name").fontSize(28).bold().grow();
        m_hp = &addGauge(facts, "hp", tr("COMMON.HERO_HP"), "bar_green");
        m_pow = &addGauge(facts, "pow", tr("PK.GAUGE_POW"), "bar_gold");
    }

    // Health starts at the hero's own share of the maximum, power at zero. The cast keeps the
    // division from dropping the fraction.
    void setHero(const DataHero& hero) {
        m_face->setHero(&hero);
        m_colour->color(style::colorOf(hero.group));
        m_name->text(hero.Name());
        setGauges(static_cast<float>(hero.hp) / DataHero::kMaxHp, 0.f);
    }

    void setGauges(float hp, float pow) {
        m_hp->amount(hp);
        m_pow->amount(pow);
    }

private:
    // Puts a caption and a gauge on one line. The row gets its own name, such as "hp_row", and
    // leaves "hp" to the gauge.
    static Gauge& addGauge(Widget& parent, const std::string& name, std::string caption, const char* bar) {
        Widget& line = parent.addRow(name + "_row", 8);
        line.add<Label>("caption", std::move(caption))
            .fontSize(style::kSmallText)
            .color(style::kLightGold)
            .width(72);
        return line.add<Gauge>(name, bar, 20).hug().grow();
    }

    // These point to children of this widget and are set once in the constructor.
    Portrait* m_face;
    Picture* m_colour;
    Label* m_name;
    Gauge* m_hp;
    Gauge* m_pow;
};

ui_pk::ui_pk() : Panel("duel") {
    touchable();
    Widget& screen = add("screen").size(1280, 720).fitParent(4);
    m_cards = {&screen.add<DuellistCard>("hero_a"), &screen.add<DuellistCard>("hero_b")};
    m_cards[0]->at(Align::TopLeft, 16, 16);
    m_cards[1]->at(Align::TopRight, 16, 16);
    Widget& plaque = screen.add("plaque").at(Align::Top, 0, 28).size(240, 60).background("title_plaque");
    m_turns = &plaque.add<Label>("turns").fontSize(style::kLargeText).bold().align(Align::Center);

    m_operations = &screen.addRow("stances", 20).at(Align::Bottom, 0, 14);
    // The index is at once the button's place, the row in kStances and the value of PK_STRATEGY,
    // so all three must keep the same order and a new stance must be added to each.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = &m_operations->add<ui_pkbutton>(kStances[i].name, tr(kStances[i].caption));
        m_buttons[i]->label().bold();
        m_buttons[i]->setSelected(false);
        m_buttons[i]->icon(kStances[i].icon, 36).fontSize(28).size(210, 64).onClick([this, i] {
            playSound(EFFECT::BTN);
            // A later click replaces one not yet taken, so the last stance pressed counts.
            m_pressed = static_cast<PK_STRATEGY>(i);
            SetDefaultButton(*m_pressed);
        });
    }
    m_numbers = &screen.add<FlyingPool>();
}

void ui_pk::open(const DataHero& a, const DataHero& b) {
    m_cards[0]->setHero(a);
    m_cards[1]->setHero(b);
    setTurns(0);
    enableOperation(false);
    reveal();
}

void ui_pk::setGauges(ports::Side side, float hp, float pow) { m_cards[indexOf(side)]->setGauges(hp, pow); }

void ui_pk::setTurns(int actions) { m_turns->text(Translate::StrFormat("PK.TURNS", actions)); }

// Forgets any press when switching either way, so a click from an earlier turn cannot answer for
// the next.
void ui_pk::enableOperation(bool on) {
    m_operations->visible(on);
    m_pressed.reset();
}

// Only marks the button; m_pressed stays as it is, so a default stance is not reported as a press.
void ui_pk::SetDefaultButton(PK_STRATEGY stance) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool selected = static_cast<PK_STRATEGY>(i) == stance;
        m_buttons[i]->setSelected(selected);
        m_buttons[i]->look(selected ? "button" : "button_dark");
    }
}

void ui_pk::playFlyText(Vec2 pixel, int num) {
    m_numbers->play(FlyNumberParam{pixel, num, CONST::FLYNUMBERTYPE::HP});
}
