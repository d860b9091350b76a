/*
 * Lets the player enter a whole number with on-screen keys. open sets the value and bounds, then
 * waits in present for the answer. Each key goes through OnBtn to valueAfter, which works out the
 * new number without storing it, and RefreshUI then updates the display and the OK button.
 */
#include "ui/panels/dialogs/keypad.h"

#include <algorithm>

#include "base/log.h"
#include "ui/framework/pieces.h"

using namespace engine;

namespace {

struct KeyCap {
    const char* type;
    const char* face = type;  // a text or its key
    bool digit = true;
};

constexpr float kKeyWidth = 104;
constexpr float kKeyGap = 8;

const std::vector<KeyCap> kKeyRows[] = {
    {{"7"}, {"8"}, {"9"}, {"back", "←", false}},
    {{"4"}, {"5"}, {"6"}, {"max", "UI.MAX", false}},
    {{"1"}, {"2"}, {"3"}, {"min", "UI.MIN", false}},
    {{"10", "0"}, {"100", "00"}, {"clear", "UI.CLEAR", false}},
};

}  // namespace

ui_calc::ui_calc() : Dialog("calc", "", {.width = 520, .modal = false}) {
    Widget& display = body().add("display").background("field").padding({20, 4}).height(68);
    m_text_cur_value = &display.add<Label>("value").fill({20, 4}).fontSize(42).bold().align(Align::Right);

    Widget& bounds = body().addGrid("bounds", 2, style::kGap).padding({12, 0});
    m_text_min_value = &addField(bounds, "least", tr("UI.MIN"), 64);
    m_text_max_value = &addField(bounds, "most", tr("UI.MAX"), 64);

    Widget& keys = body().addColumn("keys", kKeyGap);
    for (const std::vector<KeyCap>& caps : kKeyRows) {
        Widget& row = keys.addRow("row", kKeyGap);
        for (const KeyCap& key : caps) {
            Button& button = row.add<Button>(std::string("key_") + key.type, tr(key.face));
            button.look(key.digit ? "button_paper" : "button_dark").size(kKeyWidth, 64).padding(6);
            if (key.digit) button.fontSize(style::kLargeText);
            // The callback keeps a reference to the key, which holds because kKeyRows lasts as
            // long as the program.
            button.onClick([this, &key] { OnBtn(key.type); });
        }
        row.children().front()->grow();  // the zero is as wide as two keys
    }
}

int ui_calc::open(int initvalue, int min_value, int max_value, std::string title) {
    // Taken as it is, even outside the bounds; OK then stays disabled until the value is within
    // them.
    m_value = initvalue;
    m_min = min_value;
    m_max = max_value;
    setTitle(std::move(title));
    RefreshUI();
    return present() ? m_value : kCancelled;
}

void ui_calc::OnBtn(std::string_view type) {
    if (const std::optional<long long> value = valueAfter(type)) {
        playSound(EFFECT::BTN);
        m_value = static_cast<int>(*value);
    } else {
        Log::error("");
    }
    RefreshUI();
}

void ui_calc::onBack() {
    playSound(EFFECT::BTN);
    decline();
}

std::optional<long long> ui_calc::valueAfter(std::string_view key) const {
    // Only the top bound is applied while typing, since a number on its way may still be below the
    // least: with 20 as minimum, 25 begins with 2. The sums use long long so that they cannot
    // overflow before the limit. With a maximum of 500, 37 and then 5 gives 375, and another 5
    // gives 3755, cut to 500.
    const auto limited = [this](long long value) { return std::min<long long>(std::max(value, 0LL), m_max); };
    // The size test is needed because "10" and "100" also sort between "1" and "9" as text.
    if (key.size() == 1 && key >= "1" && key <= "9") return limited(m_value * 10LL + (key[0] - '0'));
    if (key == "10") return limited(m_value * 10LL);
    if (key == "100") return limited(m_value * 100LL);
    if (key == "back") return limited(m_value / 10);
    if (key == "clear" || key == "min") return m_min;
    if (key == "max") return m_max;
    return std::nullopt;
}

void ui_calc::RefreshUI() {
    m_text_cur_value->text(std::to_string(m_value));
    m_text_min_value->text(std::to_string(m_min));
    m_text_max_value->text(std::to_string(m_max));
    // The lower bound is enforced here.
    okButton().enabled(m_min <= m_value && m_value <= m_max);
}
