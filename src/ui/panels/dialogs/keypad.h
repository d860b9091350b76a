// The keypad on which the player types one whole number.
#pragma once

#include "ui/framework/dialog.h"

class ui_calc : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Keypad};
    static constexpr int kCancelled = -1;

    ui_calc();

    /// Waits. Gives a number within the bounds, or kCancelled.
    int open(int initvalue, int min_value, int max_value, std::string title);

    /// The keys: "1" to "9", "10" and "100" (one and two zeros), "back", "clear", "min" and "max".
    void OnBtn(std::string_view type);
    int CurValue() const { return m_value; }
    int RemainValue() const { return m_max - m_value; }

private:
    void onBack() override;
    std::optional<long long> valueAfter(std::string_view key) const;
    void RefreshUI();

    int m_value = 0;
    int m_min = 0;
    int m_max = 0;
    engine::Label* m_text_cur_value;
    engine::Label* m_text_min_value;
    engine::Label* m_text_max_value;
};
