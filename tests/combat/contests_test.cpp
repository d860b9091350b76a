// Duels and debates.
#include "combat/battlefield.h"
#include "combat/debate/arguments.h"
#include "combat/debate/cards.h"
#include "combat/debate/debate.h"
#include "combat/duel/duel.h"
#include "combat/duel/pk_hero.h"
#include "ports/plug.h"
#include "ports/script.h"

namespace {

using namespace CONST;
using namespace SzManager;
using namespace testing;
using enum SZ_CARD_ID;
using ports::Side;
using ports::transcript;
using Duel = Battle;
using Debate = Battle;

/// Hero 2, the player's, challenges hero 4.
int duel(World& world) {
    // Hero 2 is the source and so side A. The tests read 1 as his victory, and 0 as a duel that
    // was refused.
    return PKManager::StartPK({.source_hero = &world.hero(2), .dest_hero = &world.hero(4)});
}

TEST(DuelPace, ASeedDecidesTheDuelAtAnyFrameRate) {
    // Each call builds a world of its own and seeds it alike, so that nothing but the length of a
    // frame differs between the runs. The draws are seeded after start(), which keeps any that
    // start() takes from shifting the duel.
    const auto outcomeAt = [](float framesPerSecond) {
        Battlefield field;
        field.start();
        Rng::seedAll(7);
        int result = -1;
        const double began = tasks::now();
        const tasks::Task task = tasks::start([&] { result = duel(field); });
        while (!task.done()) tasks::runFrame(1 / framesPerSecond);
        // Who won and what health is left must match exactly; the time taken is returned apart
        // from them because it can only match roughly.
        return std::pair(std::array{result, field.hero(2).hp, field.hero(4).hp}, tasks::now() - began);
    };
    const auto [outcome, seconds] = outcomeAt(30);
    // Hero 2 must have been hurt, or equal outcomes might merely mean that no blow was struck.
    EXPECT_LT(outcome[1], 100);
    // The end of a duel is noticed only at the end of a frame. At 7 frames a second that can be
    // 1/7, about 0.143 seconds late, which the tolerance of 0.2 allows, while two such frames
    // (0.286) would fail.
    for (const float rate : {7.0f, 60.0f, 144.0f}) {
        EXPECT_THAT(outcomeAt(rate), Pair(outcome, DoubleNear(seconds, 0.2))) << rate;
    }
}

TEST_F(Duel, AStanceDoublesItsGauge) {
    editHero(2).wu(80);
    begin();
    PkHero side(hero(2), Side::A);
    side.strategy = PK_STRATEGY::ATTACK;
    // The guard gauge reaches 50 in fifty steps, an average of 1 a step. At double that rate the
    // favoured attack gauge gets to 100 in the same time, so a fighter on this stance is ready to
    // strike at the fiftieth step.
    for (int step = 0; step < 50; ++step) side.updateReady();
    EXPECT_EQ(side.ready_attack, 100);
    EXPECT_EQ(side.ready_defend, 50);
}

TEST_F(Duel, EndsEvenBetweenTwoWeaklings) {
    editHero(2).wu(0);
    editHero(4).wu(0);
    start();
    // With no strength on either side the danger is a duel without end, so the run must return
    // without throwing and close the duel just once. The draws are left unforced, for start() is
    // called here and not begin().
    EXPECT_NO_THROW(tasks::run([&] { duel(*this); }, 600));
    EXPECT_EQ(transcript().count("duel.close"), 1);
}

TEST_F(Duel, ADartCanDecideItAndAGoodHorseCarriesTheLoserAway) {
    addItem(1).gives(ITEMATTR::PK_PRE_ATTACK_2, 20).heldBy(2);
    addItem(2).gives(ITEMATTR::PK_ESCAPE_UP, 1).heldBy(4);
    begin(0);
    hero(4).hp = 20;
    EXPECT_EQ(run([&] { return duel(*this); }), 1);
    // Told in order: the dart is drawn and hits, the loser rides off, and the winner speaks. As he
    // escapes, no fall may be played.
    EXPECT_THAT(transcript().texts("duel.talk"),
                ElementsAre("PK.USE_HIDE", "PK.HIDE_SHOT", "PK.ESCAPER", "PK.WIN"));
    EXPECT_EQ(transcript().count("duel.playFall"), 0);
}

TEST_F(Duel, ThePlayersStanceCountsAndAParryThrowsTheStrikerBack) {
    editHero(2).wu(80);
    editHero(4).wu(80);
    begin();
    setting().autopk = false;
    ports::answers().stance = {PK_STRATEGY::ATTACK};
    run([&] { duel(*this); });

    // He strikes in the fiftieth step, just before his opponent's guard is up, and again in the hundredth,
    // when the blow is parried and he is thrown back on his own guard.
    const auto attacks = transcript().all("duel.playAttack");
    // The id is 1 for hero 2's side and 2 for the other. at() throws if there were fewer strikes,
    // so a missing one fails the test.
    EXPECT_THAT((std::array{attacks.at(0).id, attacks.at(1).id, attacks.at(2).id}), ElementsAre(1, 1, 2));
    EXPECT_EQ(transcript().all("duel.playDefend").at(0).id, 1);
}

TEST_F(Duel, NoContestStartsInsideAnother) {
    struct Script : ports::ScriptPort {
        std::function<void()> meddle;
        // Called while the outer duel is running. `meddle` must be set by then, since calling an
        // empty std::function throws; and if the inner duel did start, it would come back here
        // again.
        void Handle_OnPKStart(int, int) override { meddle(); }
    } script;
    script.meddle = [&] {
        EXPECT_EQ(duel(*this), 0);
        EXPECT_EQ(StartSZ(hero(1), hero(3)), 0);
    };
    begin();
    // Declared after the script, so that it is unplugged before the script is destroyed.
    const ports::Plug<ports::ScriptPort> plug{script};
    run([&] { duel(*this); });
    EXPECT_EQ(transcript().count("duel.open"), 1);
    EXPECT_EQ(transcript().count("debate.open"), 0);
}

TEST_F(Debate, CardsRankAsTheRulesSay) {
    editHero(2).info([](HeroInfo& info) { info.xingge = HEROXINGGE::GANGDAN; });
    begin();
    // A verdict of 1 means that a's card wins, -1 that b's does, and 0 that neither does. The
    // topic is DAOLI, so DAOLI_1 beats even GUSHI_3, while off the topic GUSHI_3 beats SHIJIE_2 by
    // its number. Swapping the cards need not swap the verdict: NISHANG and LENGJING give -1 both
    // ways round.
    const struct {
        SZ_CARD_ID a, b;
        int verdict;
        int boldness = 0;
    } cases[] = {
        {DAOLI_1, GUSHI_3, 1},    {DAOLI_1, DAOLI_2, -1},     {GUSHI_3, SHIJIE_2, 1},
        {GUSHI_2, SHIJIE_2, -1},  {WUSHI, WUSHI, 0},          {DAHE, WUSHI, -1},
        {DAHE, GUIBIAN, 1},       {DAOLI_3, GUIBIAN, -1},     {NISHANG, LENGJING, -1},
        {LENGJING, NISHANG, -1},  {GUSHI_1, NISHANG, 1},      {POW_KILL, DAOLI_1, 0},
        {GUSHI_1, DAHE, -1, 100}, {GUSHI_1, GUIBIAN, 1, 100}, {GUSHI_1, GUSHI_1, 1, 100},
    };
    SzHeroInfo a(hero(2), Side::A);
    const SzHeroInfo b(hero(4), Side::B);
    for (const auto& row : cases) {
        // Set anew for each row, so that a full gauge does not leak into the next. At 100, GUSHI_1
        // beats its own like but still loses to DAHE.
        a.Pow = row.boldness;
        EXPECT_EQ(compareCard(a, cardOf(row.a), b, cardOf(row.b), HEROTALK::DAOLI), row.verdict)
            << &row - cases;
    }
}

TEST_F(Debate, TheComputerPlaysItsCheapestWinner) {
    begin();
    SzHeroInfo computer(hero(4), Side::B);
    SzHeroInfo player(hero(2), Side::A);
    computer.cardlist = {&cardOf(DAOLI_1), &cardOf(DAOLI_2), &cardOf(DAOLI_3), &cardOf(GUSHI_3)};
    player.m_cur_card = &cardOf(DAOLI_1);
    // The answer is an index into the hand, counted from 0. DAOLI_1 does not beat its equal and
    // GUSHI_3 is off the topic; DAOLI_2 and DAOLI_3 would both win, and the lower is spent.
    EXPECT_EQ(aiInput(computer, player, HEROTALK::DAOLI), 1);
}

TEST_F(Debate, GaugesAreExchangedAndAFullOneLastsThreeTurns) {
    editHero(2).info([](HeroInfo& info) { info.xingge = HEROXINGGE::LENGJING; });
    begin();
    SzHeroInfo winner(hero(2), Side::A);
    SzHeroInfo loser(hero(4), Side::B);
    winner.Pow = 30;
    loser.Pow = 100;
    winner.m_cur_card = &cardOf(DAHE);
    loser.m_cur_card = &cardOf(NISHANG);
    applyCard(winner, loser, HEROTALK::DAOLI);
    EXPECT_EQ(hero(4).hp, 75);
    EXPECT_EQ(loser.Pow, 30);

    // The winner has taken over the loser's 100. It survives two updates and is gone at the third.
    for (const int pow : {100, 100, 0}) {
        updateHeroTurns(winner);
        EXPECT_EQ(winner.Pow, pow);
    }
}

TEST_F(Debate, RunsToEachOfItsThreeResults) {
    begin(0);  // both hold nothing but the same card
    EXPECT_EQ(run([&] { return StartSZ(hero(3), hero(4)); }), 0);
    // Equal cards never decide a turn, so the debate runs to its limit of 30 turns and is drawn.
    EXPECT_EQ(transcript().count("debate.showTurn"), 30);
    EXPECT_THAT(transcript().texts("debate.showResult"), ElementsAre("SZ.RS_DRAW"));

    // The next two debates need hands that differ, so the draws are seeded.
    Rng::seedAll(1);
    hero(3).zhi_add = 30;
    hero(4).hp = 10;
    EXPECT_EQ(run([&] { return StartSZ(hero(3), hero(4)); }), 1);
    hero(3).hp = 100;
    hero(4).hp = 10;
    // The result names the side, not the hero: hero 4 now speaks first, so his defeat is a 2,
    // where before it was a 1.
    EXPECT_EQ(run([&] { return StartSZ(hero(4), hero(3)); }), 2);
    EXPECT_EQ(hero(4).hp, 0);
}

// The turn's gauges, in order: "A+" for side A's shown, "B-" for side B's put out.
std::vector<std::string> gaugesOfTheFirstTurn() {
    std::vector<std::string> shown;
    int turns = 0;
    for (const ports::Shown& entry : transcript().entries()) {
        // Counted before the gauges are looked at, so effects shown ahead of the first turn (0) or
        // from the second on are left out.
        if (entry.what == "debate.showTurn") ++turns;
        if (entry.what == "debate.showPowEffect" && turns == 1)
            shown.push_back(std::string(entry.id == 1 ? "A" : "B") + (entry.value ? "+" : "-"));
    }
    return shown;
}

TEST_F(Debate, AFullGaugeShowsAgainAfterTheOtherSidesOutburst) {
    editHero(3).info([](HeroInfo& info) { info.xingge = HEROXINGGE::GANGDAN; });
    editHero(4).info([](HeroInfo& info) { info.xingge = HEROXINGGE::MANGZHUANG; });
    addItem(1).gives(ITEMATTR::SZ_ADD_MP, 100).heldBy(3);
    addItem(2).gives(ITEMATTR::SZ_ADD_MP, 100).heldBy(4);
    begin(0);
    run([&] { return StartSZ(hero(3), hero(4)); });
    // Both full gauges are shown first. Then B's is shown again and put out, and only after that
    // is A's shown once more.
    EXPECT_THAT(gaugesOfTheFirstTurn(), ElementsAre("A+", "B+", "B+", "B-", "A+"));
}

TEST_F(Debate, ThePlayerRefreshesOnlyWhileHeCanPay) {
    editHero(2).info([](HeroInfo& info) { info.xingge = HEROXINGGE::GANGDAN; });
    addItem(1).gives(ITEMATTR::SZ_ADD_MP, 49).heldBy(2);
    begin(0);
    hero(4).hp = 0;  // it ends after one turn
    using enum ports::DebateChoice::Kind;
    // Taken in order. The outburst, asked for with a gauge that is not full, and card 9 are both
    // passed over without ending the turn, so the first card played is 2.
    ports::answers().debate = {{Refresh}, {Refresh}, {Pow}, {Card, 9}, {Card, 2}};
    EXPECT_EQ(run([&] { return StartSZ(hero(2), hero(4)); }), 1);

    EXPECT_EQ(transcript().count("debate.showHand"), 3);
    EXPECT_EQ(transcript().all("debate.playCard").at(0).value, 2);
}

}  // namespace
