// Which of two cards wins a turn of a debate, and which card the computer plays.
#pragma once

#include "combat/debate/debater.h"

namespace SzManager {

/// 1 when the first card wins, -1 when the second does, 0 for a draw. Equal cards off the topic go to the
/// second.
int compareCard(const SzHeroInfo& a, const SzCardInfo& cardA, const SzHeroInfo& b, const SzCardInfo& cardB,
                CONST::HEROTALK topic);

/// The place in the hand of the card that the computer plays: the cheapest that beats what the opponent has
/// played, or the best that he holds on the topic. It draws among equals, and never refreshes.
int aiInput(const SzHeroInfo& side, const SzHeroInfo& opponent, CONST::HEROTALK topic);

}  // namespace SzManager
