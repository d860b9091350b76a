/*
 * Runs duels and debates with no stage: the main events go to the transcript under names that
 * start with duel or debate, pauses take no time, and decisions come from queues. takeStance and
 * choose remove the next prepared answer and return an empty optional when there is none, which
 * leaves the matter to the caller. Neither stage keeps state of its own, but answers left over
 * from one contest are still queued for the next.
 */
#include "base/lists.h"
#include "base/numeric.h"
#include "ports/debate_stage.h"
#include "ports/duel_stage.h"
#include "ports/plug.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "state/records/hero.h"

namespace ports {
namespace {

// The id of an entry is the number of the side.
void noteSide(std::string_view what, Side side, int value = 0) {
    note({.what = what, .id = toInt(side), .value = value});
}

// Unlike takeOr this has no fallback: a queue of A, B gives A, then B, then an empty optional on
// each later call until it is refilled.
template <class Answer>
std::optional<Answer> take(std::deque<Answer>& queue) {
    if (queue.empty()) return {};
    const Answer answer = queue.front();
    queue.pop_front();
    return answer;
}

// Gauges, counters and marks change all the time, and are left out of the transcript.
class WindowlessDuel final : public DuelStagePort {
    void open(const DataHero& a, const DataHero& b, std::optional<Side>) override {
        // The second fighter's id travels in value, as an entry has room for one id only.
        note({.what = "duel.open", .id = a.id, .value = b.id});
    }
    void close() override { note({"duel.close"}); }
    void pause(float) override {}

    void showGauges(Side, int, int) override {}
    void showTurns(int) override {}
    void talk(const DataHero& speaker, const std::string& text) override {
        note({.what = "duel.talk", .text = text, .id = speaker.id});
    }

    void offerStances(std::optional<PK_STRATEGY> selected) override {
        // An offer with nothing selected leaves no entry, so the count of these is not the count
        // of offers.
        if (selected) note({.what = "duel.offerStances", .value = toInt(*selected)});
    }
    std::optional<PK_STRATEGY> takeStance() override { return take(answers().stance); }

    void playApproach() override { note({"duel.playApproach"}); }
    void endFight() override {}
    void playAttack(Side side) override { noteSide("duel.playAttack", side); }
    void playPow(Side side) override { noteSide("duel.playPow", side); }
    void playDefend(Side side) override { noteSide("duel.playDefend", side); }
    void playHit(Side side, int damage) override { noteSide("duel.playHit", side, damage); }
    void playFall(Side side) override { noteSide("duel.playFall", side); }
    void playEscape(Side side) override { noteSide("duel.playEscape", side); }
    void showResult(const std::string& banner, std::optional<Side>) override {
        note({"duel.showResult", banner});
    }
};

class WindowlessDebate final : public DebateStagePort {
    void open(const DataHero& a, const DataHero& b) override {
        note({.what = "debate.open", .id = a.id, .value = b.id});
    }
    void close() override { note({"debate.close"}); }
    void pause(float) override {}

    void showGauges(Side, int, int) override {}
    // The flag becomes 1 or 0, so the end of the effect is noted as well as its start.
    void showPowEffect(Side side, bool on) override { noteSide("debate.showPowEffect", side, on); }
    void showTurn(const std::string& text) override { note({"debate.showTurn", text}); }
    void showTopic(CONST::HEROTALK topic) override {
        note({.what = "debate.showTopic", .value = toInt(topic)});
    }
    void showOrder(std::optional<Side>) override {}
    // Only the number of cards is noted, not which ones.
    void showHand(Side side, Hand hand) override { noteSide("debate.showHand", side, countOf(hand)); }
    void showOffer(Side, DebateOffer) override {}
    void showResult(const std::string& text) override { note({"debate.showResult", text}); }

    void talk(const DataHero& speaker, const std::string& text) override {
        note({.what = "debate.talk", .text = text, .id = speaker.id});
    }
    std::optional<DebateChoice> choose(Side side, DebateOffer) override {
        // Both sides draw on the one debate queue, so answers must be queued in the order the
        // sides are asked. The offer is not looked at: a queued choice is returned as it is.
        noteSide("debate.choose", side);
        return take(answers().debate);
    }

    void playCard(Side side, int index) override { noteSide("debate.playCard", side, index); }
    void clearBoard() override {}
    void playHello(Side side) override { noteSide("debate.playHello", side); }
    void playHit(Side side) override { noteSide("debate.playHit", side); }
    void playDefeat(Side side) override { noteSide("debate.playDefeat", side); }
};

}  // namespace

DuelStagePort& duelStage() {
    static WindowlessDuel windowless;
    return Plug<DuelStagePort>::currentOr(windowless);
}

DebateStagePort& debateStage() {
    static WindowlessDebate windowless;
    return Plug<DebateStagePort>::currentOr(windowless);
}

}  // namespace ports
