// One side of a debate: a hero, his hand of cards and his temper.
#pragma once

#include <optional>
#include <vector>

#include "combat/contest.h"
#include "state/records/const/armies.h"

/// His health is the hero's own: what he loses in a debate stays lost.
struct SzHeroInfo {
    SzHeroInfo(DataHero& hero, ports::Side side);

    DataHero& hero;
    ports::Side side;
    int max_card;  // a hand this large is not topped up
    std::vector<const SzCardInfo*> cardlist;
    const SzCardInfo* m_cur_card = nullptr;  // played this turn
    int Pow = 0;
    std::optional<int> pow_turms;  // for how long a lasting full gauge has been counted

    bool is(CONST::HEROXINGGE temper) const;
    bool isPowMax() const { return Pow >= Contest::kFullGauge; }
    /// With a full gauge the bold win almost every turn, and the calm hit harder and bar special cards.
    bool isGANGDANHeroPowMax() const { return is(CONST::HEROXINGGE::GANGDAN) && isPowMax(); }
    bool isLENGJINGHeroPowMax() const { return is(CONST::HEROXINGGE::LENGJING) && isPowMax(); }
    /// Theirs lasts some turns. The timid and the rash spend it at once, in an outburst.
    bool hasLastingPow() const;
    bool hasOutburst() const;

    /// Tops up the hand, sorts it and shows it.
    void fillCard();
    /// Takes the card at this place out of the hand, and waits for its flight to the board.
    const SzCardInfo& playCard(int index);
    /// Changes the gauge and shows it, with none of the consequences of a full one.
    void shiftPow(int delta);
    void showGauges() const;
};

namespace SzManager {

/// Throws when the rules lack the card.
const SzCardInfo& cardOf(CONST::SZ_CARD_ID id);

}  // namespace SzManager
