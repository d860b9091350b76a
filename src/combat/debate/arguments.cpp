/*
 * Turns the cards of a debate into lost health and shifts of the gauges. applyCard settles a
 * normal turn and applyPowKill an outburst; both hit through doAttack and move the gauges through
 * addPow. addPow also keeps pow_turms, which updateHeroTurns counts up until a lasting gauge is
 * emptied.
 */
#include "combat/debate/arguments.h"

#include "base/dbg.h"
#include "base/lists.h"
#include "base/translate.h"
#include "ports/debate_stage.h"
#include "rules/formulas/debates.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"

namespace SzManager {
namespace {

using CONST::HEROTALK;
using CONST::SZ_CARD_ID;
using Contest::kFullGauge;
using ports::debateStage;

constexpr int kVexation = 25;  // the power that a lost turn is worth
constexpr int kTurnsOfPower = 3;
constexpr float kColdFury = 1.5f;

void doAttack(const SzHeroInfo& source, const SzCardInfo& card, SzHeroInfo& dest, HEROTALK topic) {
    const float factor = source.isLENGJINGHeroPowMax() ? kColdFury : 1.0f;
    // Damage is capped at the health left: 30 against 20 counts as 20.
    const int damage =
        std::min(DataHelper::calcSzDamage(source.hero, dest.hero, card.id, topic, factor), dest.hero.hp);
    debateStage().playHit(dest.side);
    dest.hero.setHp(dest.hero.hp - damage);
    dest.showGauges();
    Dbg::SzLog("{0} attack {1} with damage {2}", source.hero.DebugName(), dest.hero.DebugName(), damage);
}

std::vector<const SzCardInfo*> playNormalCards(SzHeroInfo& side) {
    std::vector<const SzCardInfo*> played;
    // Playing a card removes it and moves the next one to the same index, so the index advances
    // only past cards that stay.
    for (int index = 0; index < countOf(side.cardlist);) {
        if (side.cardlist[index]->type == CONST::SZ_CARD_TYPE::NORMAL) {
            played.push_back(&side.playCard(index));
            debateStage().clearBoard();
        } else {
            ++index;
        }
    }
    return played;
}

}  // namespace

void talk(const DataHero& speaker, std::string_view key) { debateStage().talk(speaker, Translate::Str(key)); }

void addPow(SzHeroInfo& side, int delta) {
    const bool wasFull = side.isPowMax();
    side.shiftPow(delta);
    // Only crossing the full mark matters from here on, in either direction.
    if (side.isPowMax() == wasFull) return;

    if (wasFull) {
        side.pow_turms.reset();
        debateStage().showPowEffect(side.side, false);
    } else if (side.hasLastingPow()) {
        side.pow_turms = 0;
        debateStage().showPowEffect(side.side, true);
        talk(side.hero, "SZ.POWUP");
    }
}

void updateHeroTurns(SzHeroInfo& side) {
    // The count starts at 0 when the gauge fills. Ends of turns make it 1, 2 and 3, and at 3 the
    // gauge is emptied.
    if (side.pow_turms && ++*side.pow_turms >= kTurnsOfPower) addPow(side, -kFullGauge);
}

void applyCard(SzHeroInfo& winner, SzHeroInfo& loser, HEROTALK topic) {
    if (winner.m_cur_card->id == SZ_CARD_ID::WUSHI) return addPow(loser, kVexation);

    doAttack(winner, *winner.m_cur_card, loser, topic);
    if (loser.m_cur_card->id == SZ_CARD_ID::LENGJING) {
        addPow(winner, -kVexation);
    } else if (loser.m_cur_card->id == SZ_CARD_ID::NISHANG) {
        // The gap is taken first because the next line changes the winner's gauge. With 70 for the
        // loser and 20 for the winner it is 50, and the two gauges trade places.
        const int gap = loser.Pow - winner.Pow;
        addPow(winner, gap);
        addPow(loser, -gap);
    } else {
        addPow(loser, kVexation);
    }
}

void applyPowKill(SzHeroInfo& source, SzHeroInfo& dest, HEROTALK topic) {
    if (source.is(CONST::HEROXINGGE::XIAOXIN)) {
        // The whole volley leaves the hand before the first hit lands.
        for (const SzCardInfo* card : playNormalCards(source)) doAttack(source, *card, dest, topic);
    } else if (source.is(CONST::HEROXINGGE::MANGZHUANG)) {
        doAttack(source, cardOf(SZ_CARD_ID::DAOLI_1), dest, topic);
    }
    addPow(source, -kFullGauge);
}

}  // namespace SzManager
