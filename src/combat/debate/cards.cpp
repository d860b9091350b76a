/*
 * Ranks two debate cards and picks the computer's card by that ranking. compareCard runs through
 * its rules from strongest to weakest and stops at the first that applies. aiInput has rateHand
 * score the hand against the card that expectedCard foresees, then draws among the best scores.
 */
#include "combat/debate/cards.h"

#include <algorithm>

#include "base/dbg.h"
#include "base/log.h"
#include "base/random.h"
#include "base/table.h"
#include "rules/formulas/debates.h"
#include "state/records/const/enum_names.h"
#include "state/records/rule_info.h"

namespace SzManager {
namespace {

using CONST::HEROTALK;
using CONST::SZ_CARD_ID;
using CONST::SZ_CARD_TYPE;
using enum CONST::SZ_CARD_ID;
using Scores = Table<SZ_CARD_ID, int>;

constexpr int kScoreUnit = 10;
constexpr int kWastefulValue = 4;  // a win with a card of this value is worth nothing to the computer

int verdict(bool firstWins) { return firstWins ? 1 : -1; }

bool fits(const SzCardInfo& card, HEROTALK topic) { return DataHelper::szCardSameAstitle(topic, card.id); }

bool checksTheBold(const SzCardInfo& card) { return card.id == DAHE || card.id == WUSHI; }

bool yields(const SzCardInfo& card) { return card.id == LENGJING || card.id == NISHANG; }

bool beatsAsArgument(const SzCardInfo& a, const SzCardInfo& b, HEROTALK topic) {
    // A card on the topic beats one off it. Two on the topic go by id, two off it by value.
    if (fits(a, topic) != fits(b, topic)) return fits(a, topic);
    return fits(a, topic) ? a.id > b.id : a.value > b.value;
}

const SzCardInfo* expectedCard(const SzHeroInfo& opponent, HEROTALK topic) {
    // A card already played is certain. Otherwise the guess is the opponent's highest card on the
    // topic, or null if he holds none.
    if (opponent.m_cur_card) return opponent.m_cur_card;
    const SzCardInfo* best = nullptr;
    for (const SzCardInfo* card : opponent.cardlist) {
        if (fits(*card, topic) && (!best || card->value > best->value)) best = card;
    }
    return best;
}

Scores rateHand(const SzHeroInfo& side, const SzHeroInfo& opponent, HEROTALK topic) {
    const SzCardInfo* expected = expectedCard(opponent, topic);
    Scores scores;
    for (const SzCardInfo* card : side.cardlist) {
        int units = fits(*card, topic) ? 1 : 0;
        if (expected) {
            const bool wins = compareCard(side, *card, opponent, *expected, topic) > 0;
            // A winning card on the topic with value 2 gets 1 + 4 - 2 = 3 units, so 30. A losing
            // one off the topic with value 3 gets -30. With no expected card only the topic
            // counts, for 10 or 0.
            units += (wins ? kWastefulValue : 0) - card->value;
        }
        scores[card->id] = units * kScoreUnit;
    }
    return scores;
}

void printAiMetric(const Scores& scores) {
    if (!Dbg::SzLog.on()) return;
    std::string line;
    for (const auto& [id, score] : scores) line += strFormat("{0},{1}    ", id, score);
    Dbg::SzLog(line);
}

}  // namespace

int compareCard(const SzHeroInfo& a, const SzCardInfo& cardA, const SzHeroInfo& b, const SzCardInfo& cardB,
                HEROTALK topic) {
    const bool boldA = a.isGANGDANHeroPowMax();
    // Comes before the test for equal cards, so a lone bold side with a full gauge wins even
    // against the same card. If both are in that state, or the other card is a check, the usual
    // rules follow.
    if (boldA != b.isGANGDANHeroPowMax() && !checksTheBold(boldA ? cardB : cardA)) return verdict(boldA);
    if (cardA.id == cardB.id) return 0;

    // The order is the ranking: WUSHI beats DAHE, and both beat GUIBIAN. Equal ids have already
    // returned, so only one side can hold the trump.
    for (const SZ_CARD_ID trump : {WUSHI, DAHE, GUIBIAN}) {
        if (cardA.id == trump || cardB.id == trump) return verdict(cardA.id == trump);
    }
    if (cardA.type == SZ_CARD_TYPE::NORMAL && cardB.type == SZ_CARD_TYPE::NORMAL) {
        return verdict(beatsAsArgument(cardA, cardB, topic));
    }
    // A yielding card loses to one that does not yield. If both yield, the second side wins.
    if (yields(cardA) || yields(cardB)) return verdict(!yields(cardA));
    Log::warning("invalid branch");
    return 0;
}

int aiInput(const SzHeroInfo& side, const SzHeroInfo& opponent, HEROTALK topic) {
    const Scores scores = rateHand(side, opponent, topic);
    printAiMetric(scores);

    std::vector<SZ_CARD_ID> best;
    int bestScore = 0;
    for (const auto& [id, score] : scores) {
        // The first score is taken whatever it is, so a hand with only negative scores still gives
        // a card.
        if (!best.empty() && score < bestScore) continue;
        if (score > bestScore) best.clear();
        bestScore = score;
        best.push_back(id);
    }
    const auto chosen = std::ranges::find(side.cardlist, DataHelper::randomOneInList(best), &SzCardInfo::id);
    return static_cast<int>(chosen - side.cardlist.begin());
}

}  // namespace SzManager
