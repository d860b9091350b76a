/*
 * Settles what becomes of captured officers, in two stages. procZhanfu decides, by asking the
 * player or the AI, and writes a verdict into each captive's zhanfu_rs; applyZhanfu then acts on
 * it, for an army or for a building. The checkNeedRefresh calls read the verdicts, so they belong
 * after the first stage. Captives held earlier leave through freeFulu and releaseFulu, and
 * officers of a beaten army through backBuilding; these share sendHome with the captives a
 * building releases.
 */
#include "rules/effects/captives.h"

#include <algorithm>

#include "ai/decisions/captives.h"
#include "ai/decisions/homecoming.h"
#include "base/dbg.h"
#include "base/tasks.h"
#include "ports/questions.h"
#include "ports/sound.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/succession.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/recruitment.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "turn/tasks/journeys.h"

namespace LogicHelper {
namespace {

constexpr float kPauseAfterExecution = 1;

// A ruler can only be released or executed.
ProcZhanfuParam offerFor(DataHero& captive, ProcZhanfuParam options) {
    // options is a copy for this captive, so the limits on a ruler do not carry over to the next
    // man.
    options.destHero = &captive;
    if (captive.isMaster()) options.dengyongEnable = options.fuluEnable = false;
    return options;
}

bool agreesToServe(const DataHero& captive) {
    // Uses the rate that updateBestDengyong worked out, so procZhanfu must call that first.
    const bool agrees = DataHelper::isSucc(captive.bestDengyongSuccRate);
    say(captive, agrees ? "TALK.ZHANFU_DENGYONG_SUCC" : "TALK.ZHANFU_DENGYONG_FAILD");
    ports::sound().PlayEF(agrees ? EFFECT::SUCESS : EFFECT::FAILD);
    return agrees;
}

// False when he refuses the fate.
bool hearVerdict(const DataHero& captive) {
    switch (captive.zhanfu_rs) {
        case ZHANFU_RS::DENGYONG: return agreesToServe(captive);
        case ZHANFU_RS::FULU: say(captive, "TALK.ZHANFU_FULU"); break;
        case ZHANFU_RS::RELEASE:
            say(captive, "TALK.ZHANFU_RELEASE");
            ports::sound().PlaySC(STRATEGY_COMMON::HORSE_STEP);
            break;
        case ZHANFU_RS::KILL:
            say(captive, "TALK.ZHANFU_KILL");
            ports::sound().PlaySC(STRATEGY_COMMON::KILL);
            tasks::delay(kPauseAfterExecution);
            break;
        // An unknown verdict is logged and counts as accepted, so askPlayer stops asking.
        default: Log::error("invalid branch:{0}", captive.zhanfu_rs);
    }
    return true;
}

void askPlayer(DataHero& captive, ProcZhanfuParam offer) {
    for (;;) {
        captive.zhanfu_rs = ports::questions().captiveFate(offer);
        Log::info("zhanfu:proc:{0} rs:{1}", captive.DebugName(), captive.zhanfu_rs);
        if (hearVerdict(captive)) return;
        // Only an offer of service can be refused, and it is made just once: if he fails a 0.3
        // chance, the next question comes without that choice.
        offer.dengyongEnable = false;
    }
}

void logFate(const std::string& captor, const DataHero& captive) {
    Dbg::AIJunshilog("{0} proc zhanfu={1} rs={2}", captor, captive.DebugName(), captive.zhanfu_rs);
}

void sendHome(DataHero& officer, DataBuilding& from) {
    // May find no building, and then the officer leaves by heroGoHome with no journey.
    DataBuilding* dest = AIHelper::selectBackBuilding(officer, areaOf(*from.sheshi).id);
    if (dest) TaskHelper::startMoveTask(from, *dest, {&officer}, officer.groupid);
    else heroGoHome(officer);
}

void enlist(DataHero& captive, DataBuilding& prison) {
    // He joins the recruiter at that man's home; with no recruiter, or one without a home, he
    // serves where he was held.
    DataBuilding* recruitersHome = captive.bestDengyongHero ? homeOf(*captive.bestDengyongHero) : nullptr;
    heroWork(captive, recruitersHome ? *recruitersHome : prison);
}

bool anyKept(const HeroList& captives, bool (DataHero::*hasRole)() const) {
    return std::ranges::any_of(captives, [=](const DataHero* hero) {
        // Anything but release counts as kept, execution included, so the verdicts must be set
        // already.
        return (hero->*hasRole)() && hero->zhanfu_rs != ZHANFU_RS::RELEASE;
    });
}

}  // namespace

void initZhanfuState(const HeroList& captives) {
    for (DataHero* captive : captives) captive->zhanfu_rs = ZHANFU_RS::RELEASE;
}

void procZhanfu(const HeroList& captors, const HeroList& captives, const ProcZhanfuParam& options) {
    // With nobody to hold them, all captives are marked for release.
    if (captors.empty()) return initZhanfuState(captives);
    DataHelper::updateBestDengyong(captors, captives);

    // The first captor's legion settles who decides for all the captives. The options bind only
    // the player's choice; the AI call is not given them.
    const bool playerDecides = isPlayerLegion1(captors.front()->subgroup);
    for (DataHero* captive : captives) {
        if (playerDecides) askPlayer(*captive, offerFor(*captive, options));
        else captive->zhanfu_rs = AIHelper::armyProcZhanfu(captors, *captive);
    }
}

void applyZhanfu(DataArmy& army, const HeroList& captives) {
    for (DataHero* captive : captives) {
        logFate(army.DebugName(), *captive);
        // Release has no branch here: after a battle the man is still in his own army, and leaves
        // with its other officers in scatter.
        if (captive->zhanfu_rs == ZHANFU_RS::KILL) doHeroDead(*captive);
        else if (captive->zhanfu_rs == ZHANFU_RS::FULU && !army.removed()) fulu2Army(*captive, army);
    }
}

void applyZhanfu(DataBuilding& building, const HeroList& captives, bool groupDead) {
    for (DataHero* captive : captives) {
        if (!captive->isWork()) continue;  // the script has seen to him, on hearing of an execution
        logFate(building.DebugName(), *captive);
        switch (captive->zhanfu_rs) {
            case ZHANFU_RS::RELEASE:
                // With his force gone there is no home to send him to.
                if (groupDead) heroGoWild(*captive);
                else sendHome(*captive, areaOf(*building.sheshi));
                break;
            case ZHANFU_RS::FULU: fulu2Building(*captive, building); break;
            case ZHANFU_RS::DENGYONG: enlist(*captive, building); break;
            case ZHANFU_RS::KILL: doHeroDead(*captive); break;
        }
    }
}

bool checkNeedRefreshGroup(const HeroList& captives) { return anyKept(captives, &DataHero::isMaster); }

bool checkNeedRefreshSubGroup(const HeroList& captives) { return anyKept(captives, &DataHero::isLeader); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as freeing changes the lists he is in
void freeFulu(HeroList captives) {
    for (DataHero* captive : captives) {
        if (captive->group) {
            releaseFulu(*captive, *homeOf(*captive));
        } else {  // one of no force goes free where he is, whether or not a home is written for him
            initZhanfuState({captive});
            heroGoWild(*captive);
        }
    }
}

void releaseFulu(DataHero& captive, DataBuilding& from) {
    initZhanfuState({&captive});
    if (!captive.group) return heroGoWild(captive);
    // Set before the journey starts, or he would travel still marked as a captive.
    captive.state = servingStateOf(captive);
    sendHome(captive, from);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as going home changes the lists he is in
void backBuilding(DataCity& fromArea, HeroList officers) {
    for (DataHero* officer : officers) sendHome(*officer, fromArea);
}

}  // namespace LogicHelper
