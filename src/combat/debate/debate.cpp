/*
 * Runs a debate from the greeting to the result, waiting for each step on the stage. Debate owns
 * both sides: greet prepares gauges and throws, argue repeats the turns, and conclude reports the
 * outcome. Within a turn the cards are chosen, compared and applied, then full gauges are vented
 * and counted. The side in m_first chooses first, and m_change_title asks the next turn for a new
 * topic. StartSZ guards all this with Contest::running, which lets one contest run at a time.
 */
#include "combat/debate/debate.h"

#include <array>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "base/scoped.h"
#include "combat/debate/arguments.h"
#include "combat/debate/cards.h"
#include "ports/debate_stage.h"
#include "ports/script.h"
#include "rules/effects/notices.h"
#include "state/records/cfg/battle.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "turn/events/triggers.h"

namespace SzManager {
namespace {

using CONST::HEROTALK;
using CONST::ITEMATTR;
using CONST::SZ_CARD_ID;
using CONST::SZ_CARD_TYPE;
using ports::DebateChoice;
using ports::DebateOffer;
using ports::debateStage;
using ports::Side;

// Also the least gauge at which a refresh is offered, to every temper.
constexpr int POW_COST_SHULV = 25;
constexpr int kCalmRefreshCost = 12;
constexpr float kSecondsOfCards = 1;
constexpr float kSecondsOfOutcome = 3;
constexpr std::array kTopics{HEROTALK::DAOLI, HEROTALK::GUSHI, HEROTALK::SHIJIE};
constexpr Contest::HiddenWeapons kHiddenWeapons{ITEMATTR::SZ_PRE_ATTACK_1, ITEMATTR::SZ_PRE_ATTACK_2,
                                                "SZ.USE_HIDE", "SZ.HIDE_SHOT", "SZ.HIDE_MISS"};

// What the power button plays.
const SzCardInfo kPowCard{SZ_CARD_ID::POW_KILL, "", SZ_CARD_TYPE::SKILL, 0, ""};

// The gauges appear either way: addPow shows them as part of the change, and without the item they
// are shown as they are.
void preAddPow(SzHeroInfo& side) {
    if (side.hero.hasItemAttr(ITEMATTR::SZ_ADD_MP))
        addPow(side, side.hero.getItemAttrVal(ITEMATTR::SZ_ADD_MP));
    else side.showGauges();
}

void preAttack(const SzHeroInfo& thrower, SzHeroInfo& target) {
    // The result tells only that a weapon was thrown, so a miss provokes too, and a hero without
    // one leaves the gauge alone.
    if (Contest::throwHiddenWeapon(kHiddenWeapons, thrower.hero, target.hero, talk)) {
        target.shiftPow(Contest::kProvocation);
    }
}

void refresh(SzHeroInfo& side) {
    // Goes through addPow so that a full gauge also loses its effect and its count. A calm hero at
    // 100 drops to 88; at 30 he drops to 18, and is not offered another refresh.
    addPow(side, side.is(CONST::HEROXINGGE::LENGJING) ? -kCalmRefreshCost : -POW_COST_SHULV);
    side.cardlist.clear();
    side.fillCard();
}

bool isAllowed(DebateChoice choice, DebateOffer offer, const SzHeroInfo& side) {
    if (choice.kind == DebateChoice::Kind::Pow) return offer.pow;
    if (choice.kind == DebateChoice::Kind::Refresh) return offer.refresh;
    // The index is checked before it is used on the hand. The power and refresh choices have
    // returned by now and need no index.
    if (choice.index < 0 || choice.index >= countOf(side.cardlist)) return false;
    return offer.specialCards || side.cardlist[choice.index]->type != SZ_CARD_TYPE::SPEC;
}

void showPowIfFull(const SzHeroInfo& side) {
    if (side.isPowMax()) debateStage().showPowEffect(side.side, true);
}

class Debate {
public:
    Debate(DataHero& hero1, DataHero& hero2) : m_a(hero1, Side::A), m_b(hero2, Side::B) {}

    int run() {
        greet();
        return conclude(argue());
    }

private:
    // Compares addresses, so it must be given m_a or m_b itself, never a copy.
    SzHeroInfo& opponentOf(const SzHeroInfo& side) { return &side == &m_a ? m_b : m_a; }
    std::optional<Side> checkWin() const { return Contest::checkWin(m_a.hero, m_b.hero); }

    void greet() {
        debateStage().open(m_a.hero, m_b.hero);
        debateStage().talk(m_a.hero, Translate::StrFormat("SZ.REQUEST", m_b.hero.NameUI()));
        talk(m_b.hero, "SZ.ACCEPT");
        debateStage().playHello(Side::A);
        debateStage().playHello(Side::B);
        EventHelper::trigger(TRIGGER_TYPE::SZ_START, {&m_a.hero, &m_b.hero});
        ports::script().Handle_OnSZStart(m_a.hero.id, m_b.hero.id);

        // Both items work before either throw, so the provocation comes on top: an item worth 20
        // and a throw at its owner make 35.
        preAddPow(m_a);
        preAddPow(m_b);
        preAttack(m_a, m_b);
        preAttack(m_b, m_a);
    }

    // The last turn has no outbursts after it.
    std::optional<Side> argue() {
        for (int turn = 1;; ++turn) {
            beginTurn(turn);
            chooseCards();
            doBattle();
            // A turn limit reached with both still standing returns an empty side, which conclude
            // treats as a draw.
            if (checkWin() || turn == Cfg::SZ::MAX_TURN) return checkWin();
            ventTempers();
            if (checkWin()) return checkWin();
            updateHeroTurns(m_a);
            updateHeroTurns(m_b);
        }
    }

    // Events and scripts count turns from 0.
    void beginTurn(int turn) {
        EventHelper::trigger(TRIGGER_TYPE::SZ_TURN, {&m_a.hero, &m_b.hero, turn - 1});
        ports::script().Handle_OnSZTurn(m_a.hero.id, m_b.hero.id, turn - 1);
        debateStage().showTurn(Translate::StrFormat("SZ.TURNS", turn));
        // The flag is read and cleared in one step. It starts out true, so the first turn always
        // draws a topic, and a later draw may give the same one again.
        if (std::exchange(m_change_title, false)) {
            m_cur_title = DataHelper::randomOneInList(kTopics);
            debateStage().showTopic(m_cur_title);
        }
        m_a.fillCard();
        m_b.fillCard();
    }

    void chooseCards() {
        debateStage().showOrder(m_first->side);
        // The first card is stored before the second side is asked, so a computer that chooses
        // second answers the card actually played. The pointers stay good after the card leaves
        // the hand, because they lead to the rules' records or to kPowCard.
        for (SzHeroInfo* side : {m_first, &opponentOf(*m_first)}) side->m_cur_card = &heroInputCard(*side);
        debateStage().showOrder(std::nullopt);
        debateStage().pause(kSecondsOfCards);
        debateStage().clearBoard();
    }

    const SzCardInfo& heroInputCard(SzHeroInfo& side) {
        while (true) {
            const DebateChoice choice = ask(side);
            if (choice.kind == DebateChoice::Kind::Card) return side.playCard(choice.index);
            if (choice.kind == DebateChoice::Kind::Pow) return kPowCard;
            // A refresh does not use up the turn: the side is asked again with its new hand and a
            // lower gauge.
            refresh(side);
        }
    }

    DebateChoice ask(const SzHeroInfo& side) {
        const SzHeroInfo& opponent = opponentOf(side);
        // A calm opponent with a full gauge bars the special cards.
        const DebateOffer offer{.specialCards = !opponent.isLENGJINGHeroPowMax(),
                                .refresh = side.Pow >= POW_COST_SHULV,
                                .pow = side.isPowMax()};
        debateStage().showOffer(side.side, offer);
        // A choice that is not allowed is asked for again. If the stage returns no choice at all,
        // the computer plays for the player.
        if (LogicHelper::isPlayerForce(side.hero.group)) {
            while (const auto choice = debateStage().choose(side.side, offer)) {
                if (isAllowed(*choice, offer, side)) return *choice;
            }
        }
        return {.index = aiInput(side, opponent, m_cur_title)};
    }

    // The winner of a turn chooses first in the next. A Twist changes the topic, whoever played it.
    void doBattle() {
        const SzCardInfo& cardA = *m_a.m_cur_card;
        const SzCardInfo& cardB = *m_b.m_cur_card;
        // A draw changes nothing: no card takes effect, the same side chooses first again, and the
        // topic stays.
        if (const int verdict = compareCard(m_a, cardA, m_b, cardB, m_cur_title); verdict != 0) {
            m_first = verdict > 0 ? &m_a : &m_b;
            m_change_title = cardA.id == SZ_CARD_ID::GUIBIAN || cardB.id == SZ_CARD_ID::GUIBIAN;
            applyCard(*m_first, opponentOf(*m_first), m_cur_title);
        }
        debateStage().pause(kSecondsOfOutcome);
        // Must be cleared before the next turn, or the computer would take the old card for the
        // one its opponent has just played.
        m_a.m_cur_card = m_b.m_cur_card = nullptr;
    }

    // Each outburst may end the debate. A full gauge shows again after the other side's.
    void ventTempers() {
        showPowIfFull(m_a);
        showPowIfFull(m_b);
        if (outburst(m_a)) return;
        showPowIfFull(m_b);
        if (outburst(m_b)) return;
        showPowIfFull(m_a);
    }

    // True when it decides the debate.
    bool outburst(SzHeroInfo& side) {
        // Only tempers with an outburst spend the gauge here; a lasting one is left to
        // updateHeroTurns.
        if (side.isPowMax() && side.hasOutburst()) applyPowKill(side, opponentOf(side), m_cur_title);
        return checkWin().has_value();
    }

    int conclude(std::optional<Side> winningSide) {
        SzHeroInfo* winner = nullptr;
        // Without a winner there is no defeat to play and no win event, but the script still hears
        // of the end, with kDraw.
        if (winningSide) {
            winner = winningSide == Side::A ? &m_a : &m_b;
            SzHeroInfo& loser = opponentOf(*winner);
            debateStage().showPowEffect(loser.side, false);
            debateStage().playDefeat(loser.side);
            EventHelper::trigger(TRIGGER_TYPE::SZ_WIN, {&winner->hero, &loser.hero});
        }
        const int result = winner ? toInt(winner->side) : Contest::kDraw;
        ports::script().Handle_OnSZEnd(m_a.hero.id, m_b.hero.id, result);

        debateStage().showResult(winner ? Translate::StrFormat("SZ.RS_WIN", winner->hero.NameUI())
                                        : Translate::Str("SZ.RS_DRAW"));
        debateStage().pause(kSecondsOfOutcome);
        debateStage().close();
        return result;
    }

    SzHeroInfo m_a;
    SzHeroInfo m_b;
    // Points into this very object, so a copied Debate would still refer to the sides of the
    // first.
    SzHeroInfo* m_first = &m_a;  // chooses first
    HEROTALK m_cur_title = HEROTALK::DAOLI;
    bool m_change_title = true;
};

}  // namespace

int StartSZ(DataHero& hero1, DataHero& hero2) {
    if (Contest::running) return Contest::kDraw;
    // Set before run, because the events and scripts called during the debate may ask for another
    // contest and must be refused.
    const ScopedValue running(Contest::running, true);
    return Debate(hero1, hero2).run();
}

}  // namespace SzManager
