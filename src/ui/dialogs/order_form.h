// The form on which the player settles an order. A dialog is a function that keeps its choices in local
// variables, says how each line is worked out from them, and asks:
//
//     OrderForm& form = beginOrder("xunlian", tr("COMMON.XUNLIAN"));
//     form.crew(crew, [&] { chooseCrew(crew, ...); });
//     form.field("morale", "ORDER.MORALE", [&] { return change(building.qili, gainOf(crew)); });
//     return form.ask() ? std::optional(crew) : std::nullopt;
//
// Every line is worked out again after each choice, and nothing of a dialog outlives `ask`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/tasks.h"
#include "state/records/sound_ids.h"
#include "ui/framework/dialog.h"
#include "ui/panels/dialogs/hero_widgets.h"

class SliderRow;

class OrderForm : public Dialog {
public:
    using Text = std::function<std::string()>;
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;  // may wait

    OrderForm();
    void begin(std::string name, std::string title);
    /// Waits. True for OK.
    bool ask();

    // The left column: who carries the order out. Captions are text keys.
    /// Beside the right column, three officers widen the form to keep every name whole.
    ui_3hero& crew(const HeroList& heroes, Action choose = {});
    void hero(std::string name, const char* caption, std::function<DataHero*()> shown, ui_hero5w::MODE mode,
              Action choose = {}, Condition enabled = {});
    /// The same in the other column, for a dialog with two officers, which would not fit one above the other.
    void hero(engine::Widget& column, std::string name, const char* caption, std::function<DataHero*()> shown,
              ui_hero5w::MODE mode, Action choose = {}, Condition enabled = {});

    // The right column: what is to be done, and what will come of it.
    /// For a form of few lines: a narrower form, with them below the left column. Call it first.
    void stacked();
    void picker(std::string name, const char* caption, Text shown, Action choose, Condition enabled = {});
    void field(std::string name, const char* caption, Text shown);
    void field(engine::Widget& column, std::string name, const char* caption, Text shown);
    void picture(std::function<engine::SpriteRef()> shown);
    void picture(engine::Widget& parent, std::function<engine::SpriteRef()> shown);
    SliderRow& slider(std::string name, const std::string& caption, int value, int max);

    // The foot: what it costs.
    void cost(std::string name, const char* icon, Text shown);
    void commandPoints(int needed, const DataBuilding& building);
    void okWhen(Condition complete);
    /// Back sounds as a cancel unless the order says otherwise.
    void backSound(EFFECT sound) { m_backSound = sound; }
    /// OK and Back make no sound.
    void silence() { m_okSound = m_backSound = std::nullopt; }
    /// Nothing on the form makes a sound: OK, Back, and the buttons and pickers added after. Call it first.
    void silenceAll() {
        silence();
        m_silent = true;
    }

    // For a dialog with widgets of its own.
    engine::Widget& left();
    engine::Widget& right();
    using Dialog::accept;
    using Dialog::backButton;
    using Dialog::footer;
    using Dialog::okButton;
    engine::Button& button(engine::Widget& parent, std::string name, std::string text, Action act,
                           Condition enabled = {});
    /// The same, without the button's sound.
    engine::Button& silentButton(engine::Widget& parent, std::string name, std::string text, Action act);
    void onRefresh(std::function<void()> update) { m_updates.push_back(std::move(update)); }
    /// A handler that runs `act` as part of this opening, and then refreshes the form.
    std::function<void()> acting(Action act);
    /// Shows what has been chosen so far, as the form does once a handler ends; for a handler that goes on
    /// to speak of the choice.
    void refresh();

protected:
    void onOk() override;
    void onBack() override;

private:
    void bind(engine::Label& label, Text shown);
    void enableWhen(engine::Widget& widget, Condition enabled);
    void clearLines();

    engine::Widget& m_left;
    engine::Widget& m_right;
    std::vector<std::function<void()>> m_updates;
    tasks::Scope m_actions;
    bool m_stacked = false;
    bool m_silent = false;
    std::optional<EFFECT> m_okSound = EFFECT::BTN;
    std::optional<EFFECT> m_backSound = EFFECT::CANCEL;
};

OrderForm& beginOrder(std::string name, std::string title);
/// A second form, over the first, for one of its choices.
OrderForm& beginDetail(std::string name, std::string title);

// The ways in which forms write their figures.

/// "300/2500"
std::string outOf(int needed, int available);
/// "60->68"
std::string change(int before, int gain);
/// A number of turns, in days.
std::string days(int turns);
