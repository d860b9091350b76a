/*
 * Plays out an envoy's errand once he has arrived. Gifts, cease-fires and alliances go through
 * visitCourt, which ends the task, checks that the visit still makes sense, runs the audience it
 * is given, returns unaccepted gold and sends the envoy home. A request for troops is made to a
 * building's taishou instead, so it has its own frame with the same beginning and end. Where
 * consent is needed, the formula decides first, and a refusal can still be overturned by a debate
 * in hearAnswer.
 */
#include "turn/tasks/diplomacy.h"

#include "base/log.h"
#include "ports/sound.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/notices.h"
#include "rules/effects/treaties.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/debates.h"
#include "rules/formulas/missions.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"
#include "turn/tasks/append.h"
#include "turn/tasks/arrivals.h"
#include "turn/tasks/crew.h"
#include "turn/tasks/envoys.h"

namespace TaskHelper {
namespace {

using LogicHelper::say;

constexpr float kLeastChanceForDebate = 0.3f;  // a more hopeless request for troops is not worth arguing

/// The text keys of an envoy's opening words, as a ruler and in a ruler's name.
struct Opening {
    std::string_view asRuler;
    std::string_view asOfficer;
};

/// Those of the answer, and of his last word.
struct Exchange {
    std::string_view consent;
    std::string_view thanks;
    std::string_view refusal;
    std::string_view anger;
};

constexpr Opening kGiftOpening{"TALK.QINSHAN_SOURCE_MASTER", "TALK.QINSHAN_SOURCE"};
constexpr Opening kTruceOpening{"TALK.TINGZHAN_QUEST_MASTER", "TALK.TINGZHAN_QUEST"};
constexpr Opening kAllianceOpening{"TALK.TONGMENG_QUEST_MASTER", "TALK.TONGMENG_QUEST"};

constexpr Exchange kTruce{"TALK.TINGZHAN_ACT_SUCC", "TALK.TINGZHAN_THX", "TALK.TINGZHAN_ACT_FAILD",
                          "TALK.TINGZHAN_ANGRY"};
constexpr Exchange kAlliance{"TALK.TONGMENG_ACT_SUCC", "TALK.TONGMENG_THX", "TALK.TONGMENG_ACT_FAILD",
                             "TALK.TONGMENG_ANGRY"};
constexpr Exchange kTroops{"TALK.YUANJUN_ACT_SUCC", "TALK.YUANJUN_THX", "TALK.YUANJUN_ACT_FAILD",
                           "TALK.YUANJUN_ANGRY"};

void introduce(const DataHero& envoy, const Opening& opening, int gold) {
    const DataHero* ruler = envoy.group->master;
    // The two texts take their names in a different order: a ruler gives his force and then
    // himself, an officer himself and then his ruler. A force without a ruler is named in his
    // place.
    if (envoy.isMaster()) say(envoy, opening.asRuler, envoy.group->NameUI(), envoy.NameUI(), gold);
    else say(envoy, opening.asOfficer, envoy.NameUI(), ruler ? ruler->NameUI() : envoy.group->NameUI(), gold);
}

// After a refusal, `drawOpponent` gives the hero who will debate the matter, or null.
bool hearAnswer(DataHero& envoy, const DataHero& host, bool granted, const Exchange& lines,
                const std::function<DataHero*()>& drawOpponent) {
    if (!granted) {
        say(host, lines.refusal);
        // The opponent is drawn only after a refusal, so a granted request never costs a debate.
        if (DataHero* opponent = drawOpponent()) {
            say(envoy, "TALK.WAIJIAO_SHEZHAN_SOURCE_TALK1");
            granted = LogicHelper::doShezhan(envoy, *opponent);
        }
    }
    // A debate won makes the host speak twice, first the refusal and then the consent. After a
    // lost one, or none, only the envoy's angry word follows.
    if (granted) say(host, lines.consent);
    say(envoy, granted ? lines.thanks : lines.anger);
    return granted;
}

bool hearRuler(DataHero& envoy, const DataGroup& host, bool granted, const Exchange& lines) {
    return hearAnswer(envoy, *host.master, granted, lines, [&] {
        // The rate is used here as a plain yes or no, and no opponent is looked for when it is
        // zero.
        return DataHelper::calcShezhanRate(envoy, host) ? DataHelper::calcDestShezhanHero(host) : nullptr;
    });
}

// The frame of every visit to a ruler. `audience` says whether he keeps the gold.
void visitCourt(DataTask& task, int gold, const std::function<bool(DataHero&, DataGroup&)>& audience) {
    DataHero& envoy = releaseEnvoy(task);
    // The task has been dismissed by now, but its record stays readable, and targetid and groupid
    // are still needed.
    DataGroup* host = Datacenter::getGroup(task.targetid);
    DataBuilding* court = courtOf(host);
    // Things may have changed on the way: the court may be gone, the envoy may have lost his
    // force, or he may now serve the very force he was sent to. The audience relies on this test,
    // since it uses his force without asking again.
    const bool received = court && envoy.group && envoy.group != host;
    if (!received) say(envoy, "TALK.TASK_CANCEL");

    const bool accepted = received && audience(envoy, *host);
    // The home is looked up after the audience, so the gold goes to where he belongs then. A
    // refused offer of 500 raises a home with 1200 to 1700. Without a home nothing is paid back.
    if (DataBuilding* home = LogicHelper::homeOf(envoy); home && !accepted) home->setGold(home->gold + gold);
    sendHome(envoy, court, task.groupid);
}

void askForTroops(DataHero& envoy, DataBuilding& home, DataBuilding& ally, const DataBuilding& enemy) {
    constexpr int kPrice = Cfg::GOLD::MAX_QINQIUYUANJUN;
    const float chance = DataHelper::calcYuanjunSucc(envoy, home, ally, enemy, kPrice);
    Log::warning("yuanjun rate={0}", chance);
    const bool willing = DataHelper::isSucc(chance);
    say(envoy, "TALK.YUANJUN_QUEST", envoy.NameUI(), ally.NameUI(), enemy.NameUI());

    const bool granted = hearAnswer(envoy, *ally.taishou, willing, kTroops, [&] {
        // A refusal at a chance of 0.25 is final, while one at 0.45 may still be argued. The same
        // price goes into the chance and into doYuanjun, and the two must agree.
        const bool argues =
            chance >= kLeastChanceForDebate && DataHelper::calcShezhanRate(envoy, *ally.group);
        return argues ? DataHelper::calcDestShezhanHero(ally) : nullptr;
    });
    if (granted) LogicHelper::doYuanjun(envoy, home, ally, enemy, kPrice, true);
}

// A holding packed as 196866 means facility 258 under force 3. If force 5 owns it now, this is
// false.
bool isStillHeld(int holding) {
    const DataBuilding* building = buildingOfHolding(holding);
    return building && building->groupid == ownerOfHolding(holding);
}

}  // namespace

void doQinshan(DataTask& task) {
    visitCourt(task, Cfg::GOLD::QINSHAN, [](DataHero& envoy, DataGroup& host) {
        // Between two computer forces, or from another of the player's legions to one, the words
        // and the sound are left out; the gift itself takes effect in every case.
        if (LogicHelper::isPlayerLegion1(envoy.subgroup) || host.isplayer) {
            introduce(envoy, kGiftOpening, Cfg::GOLD::QINSHAN);
            say(*host.master, envoy.isMaster() ? "TALK.QINSHAN_DEST_MASTER" : "TALK.QINSHAN_DEST");
            ports::sound().PlayEF(EFFECT::SUCESS);
        }
        LogicHelper::doQinshan(envoy, host);
        // A gift that is received is always kept, so gold comes back only when the visit could not
        // take place.
        return true;
    });
}

void doTingzhan(DataTask& task) {
    // Terms that cannot be read come out as zero gold and zero time, and the envoy then asks for a
    // truce with those.
    const DataTaskAppendTingzhan terms = UnPackAppendData(task.append);
    visitCourt(task, terms.gold, [&](DataHero& envoy, DataGroup& host) {
        const bool willing = DataHelper::calcTingzhanSucc(envoy, host, terms.gold);
        introduce(envoy, kTruceOpening, terms.gold);
        const bool agreed = hearRuler(envoy, host, willing, kTruce);
        // Called after a refusal as well, with the outcome as its last argument. The return value
        // decides separately whether the gold goes home.
        LogicHelper::doTingzhan(envoy, host, terms.gold, terms.xuns, agreed);
        return agreed;
    });
}

void doTongmeng(DataTask& task) {
    // For an alliance append is simply the amount of gold, not JSON as for a cease-fire.
    const int gold = task.append.toInt();
    visitCourt(task, gold, [&](DataHero& envoy, DataGroup& host) {
        const bool willing = DataHelper::calcTongmengSucc(envoy, host, gold);
        introduce(envoy, kAllianceOpening, gold);
        const bool agreed = hearRuler(envoy, host, willing, kAlliance);
        LogicHelper::doTongmeng(envoy, host, gold, agreed);
        return agreed;
    });
}

void doWJYuanjun(DataTask& task) {
    DataHero& envoy = releaseEnvoy(task);
    DataBuilding* home = LogicHelper::homeOf(envoy);
    DataBuilding* ally = buildingOfHolding(task.targetid);
    const DataBuilding* enemy = buildingOfHolding(task.append.toInt());

    // Both buildings must still belong to the forces they had when the envoy was sent. This also
    // proves ally and enemy non-null, so it has to stand before they are used below.
    const bool unchanged = home && isStillHeld(task.targetid) && isStillHeld(task.append.toInt());
    if (unchanged && LogicHelper::checkCanYuanjunAttack(*home, *ally, *enemy) && ally->taishou)
        askForTroops(envoy, *home, *ally, *enemy);
    else say(envoy, "TALK.TASK_CANCEL");
    // The ally's building is where he sets out even if it has changed hands. If it no longer
    // exists, sendHome starts him from his home.
    sendHome(envoy, ally, task.groupid);
}

}  // namespace TaskHelper
