// The stage on which a debate is shown. The debate itself is argued in combat/debate/; the stage shows it and
// collects the player's cards.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "ports/stage_side.h"
#include "state/records/fwd.h"

namespace CONST {
enum class HEROTALK;
}

namespace ports {

/// What a debater may do, beside playing a normal card.
struct DebateOffer {
    bool specialCards = true;
    bool refresh = false;
    bool pow = false;
};

struct DebateChoice {
    enum class Kind { Card, Pow, Refresh };

    Kind kind = Kind::Card;
    int index = 0;  // of a card, its place in the hand
};

class DebateStagePort {
public:
    using Hand = std::span<const SzCardInfo* const>;

    virtual ~DebateStagePort() = default;

    /// Seats the two, with their health, no power and no cards, and waits for the change from the map.
    virtual void open(const DataHero& a, const DataHero& b) = 0;
    /// Waits for the change back to the map.
    virtual void close() = 0;
    virtual void pause(float seconds) = 0;

    /// Both from 0 to 100.
    virtual void showGauges(Side side, int hp, int pow) = 0;
    /// The glow of a full gauge.
    virtual void showPowEffect(Side side, bool on) = 0;
    virtual void showTurn(const std::string& text) = 0;
    virtual void showTopic(CONST::HEROTALK topic) = 0;
    /// Marks who chooses first and who second, or without a side hides both marks.
    virtual void showOrder(std::optional<Side> first) = 0;
    /// Replaces the side's cards.
    virtual void showHand(Side side, Hand hand) = 0;
    /// Lights the side's refresh and power buttons, before he chooses.
    virtual void showOffer(Side side, DebateOffer offer) = 0;
    virtual void showResult(const std::string& text) = 0;

    /// Waits until the line is clicked away.
    virtual void talk(const DataHero& speaker, const std::string& text) = 0;
    /// Waits for the player to choose among his cards and what is offered. Without an answer the computer
    /// chooses for him.
    virtual std::optional<DebateChoice> choose(Side side, DebateOffer offer) = 0;

    /// Waits while the card at this place leaves the hand and flies to the board, where it lies until
    /// `clearBoard`.
    virtual void playCard(Side side, int index) = 0;
    virtual void clearBoard() = 0;

    /// Each of these waits. `playHit` is the flash, its sound, and the flinch of the one who was struck.
    virtual void playHello(Side side) = 0;
    virtual void playHit(Side side) = 0;
    virtual void playDefeat(Side side) = 0;
};

DebateStagePort& debateStage();

}  // namespace ports
