/*
 * Decides how envoys fare with other forces. Gifts, alliances, cease-fires and calls for help
 * weigh the envoy's Zheng, the host's feelings and the presents, while the three intrigues set the
 * envoy's Zhi against that of the other side. Alliances and cease-fires compare persuasion with
 * reluctance and give the same answer for the same state; the intrigues draw at random. The
 * difficulty setting weakens both sorts, through difficultyFactor or through the divisor in
 * drawIntrigue. Relations, gold and loyalty are read but not changed.
 */
#include "rules/formulas/missions.h"

#include <algorithm>

#include "base/log.h"
#include "base/numeric.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/city_facilities.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/building.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace DataHelper {

using CONST::GROUPRELATION;
using CONST::HERO5W;
using CONST::SKILLID;
using CONST::STORYDIFF;

namespace {

constexpr int kMonthsWithoutHelp = 5;  // at the start of a scenario
constexpr int kGreatestRebelLoyalty = 80;
constexpr float kUnguardedRumourRate = 0.1f;

/// The welcome that an envoy gets from a host who is fond of him, hates him, or neither.
struct Welcome {
    int warm, cold, plain;

    int of(const DataHero& envoy, const DataHero& host) const {
        // It is the host's feelings that count, not the envoy's. Kinship is asked first, so a host
        // welcomes a kinsman warmly even if he hates him.
        if (host.familyOf(envoy) || host.likeOf(envoy)) return warm;
        return host.hateOf(envoy) ? cold : plain;
    }
};

constexpr Welcome kGiftWelcome{30, -20, 20};
constexpr Welcome kAllianceWelcome{15, -10, 10};
constexpr Welcome kPleaWelcome{20, -15, 10};  // for a cease-fire or for reinforcements

float difficultyFactor() {
    switch (Datacenter::curGame->setting.diff) {
        case STORYDIFF::DIFF_2: return 0.9f;
        case STORYDIFF::DIFF_3: return 0.8f;
        case STORYDIFF::DIFF_4: return 0.7f;
        default: return 1.0f;
    }
}

// Adds the points and then scales the sum. A plain welcome of 10, presents of 20, a Zheng of 80
// and a distance of 50 make 10 + 20 + 80 - 10 = 100, or 70 under DIFF_4.
float persuasion(const DataHero& envoy, const DataHero& host, Welcome welcome, float presents) {
    return difficultyFactor() *
           (welcome.of(envoy, host) + presents + envoy.Zheng() - calcLikeCycle(envoy, host) / 5.0f);
}

bool drawIntrigue(std::string_view logLine, int percent) {
    // The divisor is kept at 1 or more, so a setting of 0 cannot divide by zero. With a setting of
    // 2, 60 percent becomes a rate of 0.3. An envoy who is outwitted gives a negative rate.
    const float rate = percent / 100.0f / std::max(toInt(Datacenter::curGame->setting.diff), 1);
    Log::warning(logLine, rate);
    return isSucc(rate);
}

}  // namespace

// A missing ruler or adviser counts as 0.
int calcCourtZhi(const DataGroup& group) {
    return std::max(group.master ? group.master->Zhi() : 0, group.junshi ? group.junshi->Zhi() : 0);
}

int calcQinshanAdd(const DataHero& envoy, const DataGroup& target) {
    if (!target.master) return 0;
    // Tact cannot fall below 0, so even a hated envoy earns something: (-20 + 0 + 100) / 10 is 8
    // at full factor. With a Zheng of 81, a distance of 20 and a plain welcome it is (20 + 30 +
    // 100) / 10 = 15.
    const int tact = std::max((envoy.Zheng() - calcLikeCycle(envoy, *target.master)) / 2, 0);
    return ceilToInt(difficultyFactor() * (kGiftWelcome.of(envoy, *target.master) + tact + 100) / 10);
}

bool calcTongmengSucc(const DataHero& envoy, const DataGroup& target, int gold) {
    const DataRelation* relation = Datacenter::getRelationFrom(envoy.groupid, target.id);
    if (!relation || !target.master) return false;
    // Each point of relation lowers the hurdle by two. At a relation of 60 it is 80, or 40 with
    // LUNKE. Persuasion must exceed it; an equal score is refused.
    const int reluctance = ((envoy.hasSkill(SKILLID::LUNKE) ? 80 : 100) - relation->relation) * 2;
    return persuasion(envoy, *target.master, kAllianceWelcome, gold / 150.0f) > reluctance;
}

bool calcTingzhanSucc(const DataHero& envoy, const DataGroup& target, int gold) {
    const DataRelation* relation = Datacenter::getRelationFrom(envoy.groupid, target.id);
    if (!relation || !target.master) return false;
    // A cease-fire still running makes the host less willing: a stopwar_time of 6 and a relation
    // of 60 give 80 + 3 - 15 = 68.
    const float reluctance = (envoy.hasSkill(SKILLID::LUNKE) ? 70 : 80) + 0.5f * relation->stopwar_time -
                             0.25f * relation->relation;
    return persuasion(envoy, *target.master, kPleaWelcome, gold / 400.0f) > reluctance;
}

float calcYuanjunSucc(const DataHero& envoy, const DataBuilding& own, const DataBuilding& ally,
                      const DataBuilding& enemy, int gold) {
    if (Datacenter::curGame->monthGone() <= kMonthsWithoutHelp) return 0.0f;
    // An allied city sends no help until its own inner facilities are full; other buildings skip
    // this test.
    if (ally.asCity() && !isNeizhengSheshiFull(*ally.asCity())) return 0.0f;
    if (!ally.group || !enemy.group) return 0.0f;
    if (getGroupRelation(own.groupid, ally.groupid) != GROUPRELATION::ALLIED) return 0.0f;
    if (getGroupRelation(ally.groupid, enemy.groupid) != GROUPRELATION::ENEMY) return 0.0f;

    // Without a governor the serving officer with the highest Zheng receives the envoy. If there
    // is none either, the chance is 0.
    const DataHero* host = ally.taishou ? ally.taishou : getTopHero(ally.getWorkHero(), HERO5W::ZHENG);
    const int presents = gold / 20;
    // A persuasion of 85 gives 0.5. The presents were already rounded down to whole points, so 390
    // gold counts as 19.
    return host ? persuasion(envoy, *host, kPleaWelcome, presents) / 170 : 0.0f;
}

bool calcQuhuSucc(const DataHero& envoy, const DataCity& city) {
    const DataHero* governor = city.taishou;
    if (!governor || governor->isMaster() || governor->Zhong() > kGreatestRebelLoyalty) return false;
    // Yexin counts double: 80 + 2 * 5 - 60 gives 30 percent before the difficulty.
    return drawIntrigue("qh_r:{0}", envoy.Zhi() + 2 * governor->Yexin() - governor->Zhi());
}

bool calcLiuyanSucc(const DataHero& envoy, const DataBuilding& building) {
    const HeroList present = Datacenter::getHeros([&](const DataHero& hero) {
        return hero.sheshiid == building.sheshi->id && hero.isWork() && hero.isCurInSheshi();
    });
    const DataHero* cleverest = getTopHero(present, HERO5W::ZHI);
    // With nobody present the rate is flat, and neither the envoy nor the difficulty matters.
    if (!cleverest) return isSucc(kUnguardedRumourRate);
    const DataHero* governor = building.taishou ? building.taishou : cleverest;
    // Without a governor the cleverest officer counts twice, which leaves simply his own Zhi. With
    // 60 for the governor and 81 for the cleverest the defence is 70.
    return drawIntrigue("ly_r:{0}", envoy.Zhi() - (governor->Zhi() + cleverest->Zhi()) / 2);
}

bool calcErhuSucc(const DataHero& envoy, const DataGroup& against, const DataGroup& target) {
    // The duller of the two courts sets the defence, so one clever court alone does not stop the
    // plot.
    return drawIntrigue("eh_r:{0}", envoy.Zhi() - std::min(calcCourtZhi(against), calcCourtZhi(target)));
}

}  // namespace DataHelper
