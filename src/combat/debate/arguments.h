// What the cards of a debate do: hits, and the rise and fall of the debaters' tempers. All of these wait.
#pragma once

#include <string_view>

#include "combat/debate/debater.h"

namespace SzManager {

void talk(const DataHero& speaker, std::string_view key);

/// Changes the gauge. One that lasts is announced as it fills, and counted from then on.
void addPow(SzHeroInfo& side, int delta);
/// At the end of a turn: a full gauge that has lasted long enough is emptied.
void updateHeroTurns(SzHeroInfo& side);

/// The winner of a turn hits the loser, and the two cards work on their gauges.
void applyCard(SzHeroInfo& winner, SzHeroInfo& loser, CONST::HEROTALK topic);
/// The outburst that empties a full gauge: the timid play every normal card they hold, the rash shout once.
void applyPowKill(SzHeroInfo& source, SzHeroInfo& dest, CONST::HEROTALK topic);

}  // namespace SzManager
