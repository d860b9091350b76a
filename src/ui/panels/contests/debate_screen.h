// What lies over a debate: the two heroes, their hands, the topic, and the board to which cards are played.
#pragma once

#include <array>
#include <vector>

#include "ports/debate_stage.h"
#include "ui/framework/panel.h"

class ui_sz_card;
class ui_sz_hero;

namespace engine {
class Label;
class Picture;
}  // namespace engine

class ui_sz : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Debate, PanelLayer::Hud, /*transient=*/false};

    ui_sz();

    void open(const DataHero& a, const DataHero& b);
    ui_sz_hero& hero(ports::Side side);
    void setTurn(const std::string& text);
    void setTopic(CONST::HEROTALK topic);
    void setOrder(std::optional<ports::Side> first);
    void setHand(ports::Side side, ports::DebateStagePort::Hand hand);
    void setOffer(ports::Side side, ports::DebateOffer offer);

    /// Waits for a click. A card goes before a button that was pressed in the same frame.
    ports::DebateChoice waitPlayerInput(ports::Side side, ports::DebateOffer offer);
    /// Waits while the card flies from the hand to the board.
    void playCardMove(ports::Side side, int index);
    void clearBoard();

protected:
    void update(float seconds) override;

private:
    struct Seat {
        ui_sz_hero* hero;
        engine::Picture* order;
        engine::Widget* hand;
        engine::Widget* refresh;
        engine::Widget* pow;
        engine::Widget* spot;
        std::vector<const SzCardInfo*> cards = {};
    };

    Seat addSeat(engine::Widget& screen, ports::Side side);
    void deal(ports::Side side);
    void choose(ports::Side side, ports::DebateChoice choice);

    std::array<Seat, 2> m_seats{};
    engine::Widget* m_topicBoard = nullptr;
    engine::Label* m_text_cur_title = nullptr;
    engine::Label* m_text_turn = nullptr;
    engine::Label* m_hint = nullptr;
    std::optional<ports::Side> m_choosing;
    std::optional<ports::DebateChoice> m_choice;
};
