// What lies over a duel: the two heroes with their gauges, the count of bouts, and the stances.
#pragma once

#include <array>
#include <utility>

#include "ports/stage_side.h"
#include "state/records/fwd.h"
#include "ui/framework/panel.h"

class DuellistCard;
class FlyingPool;
class ui_pkbutton;
enum class PK_STRATEGY;

namespace engine {
class Label;
}

class ui_pk : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Duel, PanelLayer::Hud, /*transient=*/false};

    ui_pk();

    void open(const DataHero& a, const DataHero& b);
    /// Fractions from 0 to 1.
    void setGauges(ports::Side side, float hp, float pow);
    void setTurns(int actions);

    void enableOperation(bool on);
    void SetDefaultButton(PK_STRATEGY stance);
    std::optional<PK_STRATEGY> takePressed() { return std::exchange(m_pressed, std::nullopt); }

    /// Waits while the change of health rises from that pixel.
    void playFlyText(engine::Vec2 pixel, int num);

private:
    std::array<DuellistCard*, 2> m_cards{};
    engine::Label* m_turns = nullptr;
    engine::Widget* m_operations = nullptr;
    std::array<ui_pkbutton*, 3> m_buttons{};
    FlyingPool* m_numbers = nullptr;
    std::optional<PK_STRATEGY> m_pressed;
};
