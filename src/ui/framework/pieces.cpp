/*
 * Builds the small parts that panels are put together from: captioned rows, fields, buttons,
 * gauges and a slider with a number that can be typed. The add functions put their widgets into
 * the given parent and return the innermost one that matters, so that the caller can go on setting
 * it up. A `SliderRow` keeps no number of its own: the slider holds value and limits, and
 * `refresh` copies them into the texts beside it.
 */
#include "ui/framework/pieces.h"

#include <algorithm>

#include "base/numeric.h"
#include "ui/framework/style.h"
#include "ui/panels/dialogs/keypad.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 34;
constexpr float kControlHeight = 46;

Label& addCaption(Widget& row, std::string text, float width) {
    return row.add<Label>("caption", std::move(text)).width(width).color(style::kSoftInk);
}

}  // namespace

// An empty caption adds no heading at all, so no gap is left for it.
Widget& addSection(Widget& parent, std::string name, std::string caption) {
    Widget& section = parent.addColumn(std::move(name), 6).background("board_inset").padding({18, 14});
    if (!caption.empty()) section.add<Label>("heading", std::move(caption)).bold().color(style::kLacquer);
    return section;
}

Widget& addLabelledRow(Widget& parent, std::string name, std::string caption, float captionWidth) {
    Widget& row = parent.addRow(std::move(name), style::kGap).minSize(0, kRowHeight);
    addCaption(row, std::move(caption), captionWidth);
    return row;
}

// Returns the label for the value and not its row: the name "gold" gives a row "gold_row" that
// holds a label "gold". The row's name is made before `name` is moved away, because C++17
// evaluates the object of a call before its arguments.
Label& addField(Widget& parent, std::string name, std::string caption, float captionWidth) {
    return addLabelledRow(parent, name + "_row", std::move(caption), captionWidth)
        .add<Label>(std::move(name))
        .grow();
}

// The sound starts before `act`, which may take long or wait for the player.
Button& addPaperButton(Widget& parent, std::string name, std::string text, std::function<void()> act) {
    Button& button = parent.add<Button>(std::move(name), std::move(text)).look("button_paper");
    return button.onClick([act = std::move(act)] {
        playSound(EFFECT::BTN);
        act();
    });
}

Button& addPicker(Widget& parent, std::string name, std::string caption, std::function<void()> pick,
                  float captionWidth) {
    return addSilentPicker(
        parent, std::move(name), std::move(caption),
        [pick = std::move(pick)] {
            playSound(EFFECT::BTN);
            pick();
        },
        captionWidth);
}

// Leaves the sound to `pick`; `addPicker` is this same button with the usual sound put in front.
Button& addSilentPicker(Widget& parent, std::string name, std::string caption, std::function<void()> pick,
                        float captionWidth) {
    Button& button =
        addLabelledRow(parent, name + "_row", std::move(caption), captionWidth).add<Button>(std::move(name));
    button.look("button_paper").height(kControlHeight).grow().padding({36, 4});
    button.add<Picture>("arrow", "arrow_right").at(Align::Right, 12).size(18, 18).contain();
    return button.onClick(std::move(pick));
}

Label& addIconField(Widget& parent, std::string name, const char* icon) {
    Widget& row = parent.addRow(name + "_row", 6);
    row.add<Picture>("icon", icon).size(32, 32).contain();
    return row.add<Label>(std::move(name));
}

Gauge::Gauge(std::string name, const char* bar, float thickness)
    : Chained(std::move(name)), m_bar(add<Picture>("bar", bar)) {
    height(thickness).background("bar_back");
    m_bar.fill(thickness / 8).fillAmount(0);
}

// Normally the amount kept is what the bar gives back after it was set. A gauge that overflows
// keeps the given fraction, though never below 0, and stretches the bar: 1.5 makes it half as long
// again, while 0.4 leaves the scale at 1.
Gauge& Gauge::amount(float fraction) {
    m_bar.fillAmount(fraction);
    m_amount = m_overflows ? std::max(fraction, 0.0f) : m_bar.fillAmount();
    if (m_overflows) m_bar.scale({std::max(m_amount, 1.0f), 1});
    return *this;
}

// Sets the kept amount once more so that the new rule takes effect at once.
Gauge& Gauge::overflows() {
    m_overflows = true;
    m_bar.pivot({0, 0.5f});  // so that it grows from the start of its track
    return amount(m_amount);
}

// 30 of 40 gives 0.75. A whole of zero or less gives an empty gauge instead of a division by zero.
Gauge& Gauge::amount(int part, int whole) {
    return amount(whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0);
}

SliderRow::SliderRow(std::string name, std::string caption, float captionWidth)
    : Chained(std::move(name)),
      m_caption(addCaption(*this, std::move(caption), captionWidth)),
      m_slider(add<Slider>("slider", 0, 0)),
      m_number(add<Button>("number")),
      m_limit(add<Label>("limit")) {
    row(style::kGap);
    m_slider.wholeNumbers().height(kControlHeight).grow().onChange([this](float) { refresh(); });
    // The sound is looked up at each move, so `moveSound` may change it, or take it away, at any
    // time.
    m_slider.onMoved([this] {
        if (m_moveSound) playSound(*m_moveSound);
    });
    m_number.look("button_paper").size(120, kControlHeight).padding(6).onClick([this] { typeIn(); });
    m_limit.width(104).fontSize(style::kSmallText).color(style::kSoftInk);
    refresh();
}

int SliderRow::value() const { return toInt(m_slider.value()); }

int SliderRow::maxValue() const { return toInt(m_slider.maxValue()); }

SliderRow& SliderRow::range(int min, int max) {
    m_slider.range(static_cast<float>(min), static_cast<float>(max));
    refresh();
    return *this;
}

// The texts are brought up to date by hand, because a silent change is not meant to reach the
// change handlers.
SliderRow& SliderRow::setValue(int value) {
    m_slider.setValueSilently(static_cast<float>(value));
    refresh();
    return *this;
}

SliderRow& SliderRow::onChange(std::function<void(int)> handler) {
    m_slider.onChange([handler = std::move(handler)](float value) { handler(toInt(value)); });
    return *this;
}

SliderRow& SliderRow::caption(std::string text) {
    m_caption.text(std::move(text));
    return *this;
}

SliderRow& SliderRow::moveSound(std::optional<EFFECT> sound) {
    m_moveSound = sound;
    return *this;
}

SliderRow& SliderRow::typeInSound(std::optional<EFFECT> sound) {
    m_typeInSound = sound;
    return *this;
}

void SliderRow::typeIn() {
    if (m_typeInSound) playSound(*m_typeInSound);
    // The row may be gone by the time the keypad closes. After the wait only this handle and the
    // local number are used, never the members.
    const Handle<Slider> slider = m_slider;
    const int typed =
        panel<ui_calc>().open(value(), toInt(m_slider.minValue()), maxValue(), m_caption.text());
    // Unlike `SliderRow::setValue`, this goes through the slider's ordinary setter, as a number
    // typed by the player is a real change. A cancelled keypad leaves the old value.
    if (slider && typed != ui_calc::kCancelled) slider->setValue(static_cast<float>(typed));
}

// Needed after a change of value or range: 30 out of 100 is shown as "30" on the button and "/
// 100" behind it.
void SliderRow::refresh() {
    m_number.text(std::to_string(value()));
    m_limit.text("/ " + std::to_string(maxValue()));
}
