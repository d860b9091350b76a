/*
 * Builds a reusable form that an order fills with lines, waits on and then empties. begin clears
 * the last order and restores the defaults, the adding methods create widgets and store closures
 * in m_updates, and ask runs those closures once before it waits. A click goes through acting,
 * which runs the order's action and then every closure again, so an action has only to change the
 * order's own variables. The closures refer to widgets and to those variables, so they are dropped
 * when ask ends.
 */
#include "ui/dialogs/order_form.h"

#include "base/scoped.h"
#include "engine/widgets/widgets.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/text/labels.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kWidth = 1040;
constexpr float kStackedWidth = 720;
// Three officers beside the lines of a form have room for the longest name of every language, and the form
// grows by what they take beyond their narrowest.
constexpr float kCrewSlotWidth = 200;
constexpr float kCrewWidth = 1160;
constexpr float kCaption = 170;
constexpr float kPictureSide = 96;

// A type of its own gives the detail form its own panel, with separate lines and settings, so
// opening it does not clear the order beneath.
struct DetailForm : OrderForm {};

}  // namespace

OrderForm::OrderForm()
    : Dialog("order", "", {.width = kWidth}),
      m_left(body().row(24).pack(Align::Top).addColumn("left", style::kGap)),
      m_right(body().addColumn("right", 8)) {
    m_right.grow();
}

// Undoes whatever an earlier order may have changed, such as hidden buttons, stacked layout or
// silence. A new setting that an order can change must be restored here too, or it leaks into the
// next one.
void OrderForm::begin(std::string name, std::string title) {
    clearLines();
    rename(std::move(name));
    setTitle(std::move(title));
    board().width(kWidth);
    body().row(24).pack(Align::Top);
    // Both columns stay hidden until left() or right() is first called.
    m_left.hide();
    m_right.hide();
    okButton().show().enabled(true);
    backButton().show();
    m_stacked = false;
    m_silent = false;
    m_okSound = EFFECT::BTN;
    m_backSound = EFFECT::CANCEL;
}

// The sound belongs to the OK button: code that calls accept() directly closes the form without
// it.
void OrderForm::onOk() {
    if (m_okSound) playSound(*m_okSound);
    accept();
}

void OrderForm::onBack() {
    if (m_backSound) playSound(*m_backSound);
    decline();
}

bool OrderForm::ask() {
    // Runs however the wait ends, also by an exception. The handle guards against the form itself
    // being gone by then.
    const Finally forget([self = Handle<OrderForm>(*this)] {
        if (self) self->clearLines();
    });
    refresh();
    return present();
}

void OrderForm::clearLines() {
    // The handlers go first, as they end in a refresh, then the closures that refer to widgets,
    // and the widgets last.
    m_actions.close();
    m_updates.clear();

    for (Widget* part : {&m_left, &m_right, &footer()}) part->clear();
}

void OrderForm::refresh() {
    // The closures run in the order they were added. None may add another while this loop runs, as
    // growing the vector would invalidate it.
    for (const auto& update : m_updates) update();
}

std::function<void()> OrderForm::acting(Action act) {
    // The action is copied for each click, so the handler can be used again. The refresh waits for
    // the action to end and runs even if nothing was chosen.
    return [this, act = std::move(act)] {
        m_actions.start([this, act] {
            act();
            refresh();
        });
    };
}

Widget& OrderForm::left() { return m_left.show(); }
Widget& OrderForm::right() { return m_right.show(); }

// crew reads m_stacked when it is called, so calling this afterwards would leave the narrow
// officer slots in place.
void OrderForm::stacked() {
    m_stacked = true;
    board().width(kStackedWidth);
    body().column(style::kGap);
}

void OrderForm::bind(Label& label, Text shown) {
    onRefresh([&label, shown = std::move(shown)] { label.text(shown()); });
}

void OrderForm::enableWhen(Widget& widget, Condition enabled) {
    // Without a condition the widget's state is left alone.
    if (enabled) onRefresh([&widget, enabled = std::move(enabled)] { widget.enabled(enabled()); });
}

Button& OrderForm::button(Widget& parent, std::string name, std::string text, Action act, Condition enabled) {
    Button& added = silentButton(parent, std::move(name), std::move(text), [act = std::move(act), this] {
        if (!m_silent) playSound(EFFECT::BTN);
        act();
    });
    enableWhen(added, std::move(enabled));
    return added;
}

Button& OrderForm::silentButton(Widget& parent, std::string name, std::string text, Action act) {
    Button& added = parent.add<Button>(std::move(name), std::move(text)).look("button_paper");
    added.onClick(acting(std::move(act)));
    return added;
}

ui_3hero& OrderForm::crew(const HeroList& heroes, Action choose) {
    Widget& section = addSection(left(), "crew", tr("ORDER.OFFICERS"));
    ui_3hero& slots = section.add<ui_3hero>();
    if (!m_stacked) {  // stacked, they share the form's whole width
        slots.slotWidth(kCrewSlotWidth);
        board().width(kCrewWidth);
    }
    // The list is held by reference: it must be the one that choose changes, and must last until
    // ask returns.
    onRefresh([&slots, &heroes] { slots.show(heroes); });
    if (choose) button(section, "officers", tr("ORDER.CHOOSE"), std::move(choose));
    return slots;
}

void OrderForm::hero(std::string name, const char* caption, std::function<DataHero*()> shown,
                     ui_hero5w::MODE mode, Action choose, Condition enabled) {
    hero(left(), std::move(name), caption, std::move(shown), mode, std::move(choose), std::move(enabled));
}

void OrderForm::hero(Widget& column, std::string name, const char* caption, std::function<DataHero*()> shown,
                     ui_hero5w::MODE mode, Action choose, Condition enabled) {
    Widget& section = addSection(column.show(), name + "_card", tr(caption)).minSize(400, 0);
    onRefresh(
        [&card = section.add<ui_hero5w>("hero", mode), shown = std::move(shown)] { card.show(shown()); });
    if (choose) button(section, std::move(name), tr("ORDER.CHOOSE"), std::move(choose), std::move(enabled));
}

void OrderForm::picker(std::string name, const char* caption, Text shown, Action choose, Condition enabled) {
    // Silence is settled here when the picker is added, whereas button looks at m_silent on each
    // click.
    Button& added = (m_silent ? addSilentPicker : addPicker)(right(), std::move(name), tr(caption),
                                                             acting(std::move(choose)), kCaption);
    onRefresh([&added, shown = std::move(shown)] { added.text(shown()); });
    enableWhen(added, std::move(enabled));
}

void OrderForm::field(std::string name, const char* caption, Text shown) {
    field(right(), std::move(name), caption, std::move(shown));
}

void OrderForm::field(Widget& column, std::string name, const char* caption, Text shown) {
    bind(addField(column.show(), std::move(name), tr(caption), kCaption), std::move(shown));
}

void OrderForm::picture(std::function<SpriteRef()> shown) { picture(right(), std::move(shown)); }

void OrderForm::picture(Widget& parent, std::function<SpriteRef()> shown) {
    Picture& added = parent.add<Picture>("picture").size(kPictureSide, kPictureSide).contain();
    // A missing picture is made transparent and not hidden, so it keeps its place.
    onRefresh([&added, shown = std::move(shown)] { added.sprite(shown()).opacity(shown() ? 1 : 0); });
}

SliderRow& OrderForm::slider(std::string name, const std::string& caption, int value, int max) {
    SliderRow& row = right().add<SliderRow>(std::move(name), caption, caption.empty() ? 0 : kCaptionWidth);
    // The starting value is set before the handler is attached, so it cannot refresh a form that
    // is still being built.
    return row.range(0, max).setValue(value).onChange([this](int) { refresh(); });
}

void OrderForm::cost(std::string name, const char* icon, Text shown) {
    Label& added = addIconField(footer(), std::move(name), icon);
    onRefresh([&added, shown = std::move(shown)] {  // no icon without its figure
        added.text(shown());
        // The label's parent also holds the icon, so hiding it takes both away.
        added.parent()->visible(!added.text().empty());
    });
}

void OrderForm::commandPoints(int needed, const DataBuilding& building) {
    cost("mp", "icon_action", [needed, &building] { return outOf(needed, building.subgroup->mp); });
}

void OrderForm::okWhen(Condition complete) { enableWhen(okButton(), std::move(complete)); }

// There is one such form, and begin empties it. A choice made while an order is open needs
// beginDetail instead.
OrderForm& beginOrder(std::string name, std::string title) {
    OrderForm& form = panel<OrderForm>();
    form.begin(std::move(name), std::move(title));
    return form;
}

OrderForm& beginDetail(std::string name, std::string title) {
    OrderForm& form = panel<DetailForm>();
    form.begin(std::move(name), std::move(title));
    return form;
}

std::string outOf(int needed, int available) { return strFormat("{0}/{1}", needed, available); }
// A gain of -5 on 60 gives "60->55".
std::string change(int before, int gain) { return strFormat("{0}->{1}", before, before + gain); }
std::string days(int turns) { return ui_helper::xun2day(turns); }
