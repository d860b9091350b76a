// The pieces that dialogs are put together from: sections, labelled rows, buttons, pickers, sliders and
// gauges.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "state/records/sound_ids.h"

inline constexpr float kCaptionWidth = 150;

/// An inset column, headed by the caption unless that is empty.
engine::Widget& addSection(engine::Widget& parent, std::string name, std::string caption = {});

/// A row that begins with a caption. Add what follows it.
engine::Widget& addLabelledRow(engine::Widget& parent, std::string name, std::string caption,
                               float captionWidth = kCaptionWidth);

/// A labelled row with a text, which is returned and bears the name. Its parent is the row.
engine::Label& addField(engine::Widget& parent, std::string name, std::string caption,
                        float captionWidth = kCaptionWidth);

/// A paper button whose click plays the button sound and runs `act`, which may wait.
engine::Button& addPaperButton(engine::Widget& parent, std::string name, std::string text,
                               std::function<void()> act);

/// A labelled row with a button that shows a choice. A click plays the button sound and runs `pick`, which
/// may wait.
engine::Button& addPicker(engine::Widget& parent, std::string name, std::string caption,
                          std::function<void()> pick, float captionWidth = kCaptionWidth);
/// The same, without the button sound.
engine::Button& addSilentPicker(engine::Widget& parent, std::string name, std::string caption,
                                std::function<void()> pick, float captionWidth = kCaptionWidth);

/// An icon of the sheet and a text, as for a cost in a dialog's footer. The text bears the name.
engine::Label& addIconField(engine::Widget& parent, std::string name, const char* icon);

/// A bar on a dark track.
class Gauge : public engine::Chained<Gauge> {
public:
    explicit Gauge(std::string name, const char* bar = "bar_green", float thickness = 16);

    /// From 0 to 1; anything else is brought into that range, unless the gauge `overflows`.
    Gauge& amount(float fraction);
    Gauge& amount(int part, int whole);
    float amount() const { return m_amount; }
    /// Beyond 1 the bar grows past the end of its track, in proportion.
    Gauge& overflows();

private:
    engine::Picture& m_bar;
    float m_amount = 0;
    bool m_overflows = false;
};

/// A caption, a "slider", the "number" as a button that opens the keypad, and the "limit".
class SliderRow : public engine::Chained<SliderRow> {
public:
    SliderRow(std::string name, std::string caption, float captionWidth = kCaptionWidth);

    int value() const;
    int maxValue() const;
    // These two keep the value in range, and call no handler.
    SliderRow& range(int min, int max);
    SliderRow& setValue(int value);
    /// For a change by the player.
    SliderRow& onChange(std::function<void(int)> handler);
    SliderRow& caption(std::string text);
    /// The sound of a press of the player's on the slider that moves it, once a press; none at first.
    SliderRow& moveSound(std::optional<EFFECT> sound);
    /// The sound of a click on the number, which opens the keypad; the button's at first.
    SliderRow& typeInSound(std::optional<EFFECT> sound);

private:
    void typeIn();
    void refresh();

    engine::Label& m_caption;
    engine::Slider& m_slider;
    engine::Button& m_number;
    engine::Label& m_limit;
    std::optional<EFFECT> m_moveSound;
    std::optional<EFFECT> m_typeInSound = EFFECT::BTN;
};
