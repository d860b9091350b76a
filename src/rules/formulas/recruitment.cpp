/*
 * Rates how likely a recruiter is to win over a candidate, on a scale from 0 to 1.
 * calcDengyongRate asks the scenario's script first, then goes through the refusals and
 * certainties, and only for what is left weighs charm, affinity, bonds and difficulty in
 * persuasion. The computer's advantage comes next and the reward's bonus last, before the cap of
 * 0.9. updateBestDengyong runs this for each pair and writes the winner into the candidate's own
 * record, so a new run overwrites the last.
 */
#include "rules/formulas/recruitment.h"

#include <algorithm>

#include "base/log.h"
#include "base/numeric.h"
#include "base/rewards.h"
#include "ports/script.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/building.h"
#include "state/records/cfg/limits.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "state/store/lookups.h"

namespace DataHelper {

using CONST::GROUPRELATION;
using CONST::HEROATTR;
using CONST::HEROSTATE;
using CONST::HEROYILI;
using CONST::STORYDIFF;

namespace {

constexpr float kGreatestRate = 0.9f;
constexpr int kLeastCharm = 37;
constexpr int kPerfectCharm = 99;
constexpr float kComputerFreeHeroRate = 0.7f;
constexpr float kRewardStep = 0.1f;

bool isPlayers(const DataHero& hero) { return hero.group && hero.group->isplayer; }

// A candidate without a force is never too loyal. Loyalty equal to the limit still passes: with a
// limit of 92, 92 listens and 93 does not.
bool isLoyalAbove(const DataHero& hero, int loyalty) { return hero.group && hero.Zhong() > loyalty; }

// Above this loyalty he listens to nobody.
int loyaltyLimit(HEROYILI fidelity) {
    switch (fidelity) {
        case HEROYILI::RONGYIBEIPAN: return 90;
        case HEROYILI::WUQINGYI: return 91;
        case HEROYILI::PUTONG: return 92;
        case HEROYILI::BUHUIBEIPAN: return 93;
        case HEROYILI::QINGLIJIANDING: return 94;
        default: return 95;
    }
}

bool hasHusbandElsewhere(const DataHero& hero, int groupid) {
    return !hero.Male() && hero.wi && !hero.wi->isDead() && hero.wi->groupid != groupid;
}

float distanceOf(const DataHero* other, const DataHero& candidate) {
    return other ? static_cast<float>(calcLikeCycle(*other, candidate)) / kAffinityCircle : 0.0f;
}

const DataHero* rulerOf(const DataHero& hero) { return hero.group ? hero.group->master : nullptr; }

// Only serving officers are held back by their own ruler. If he is missing, the warning is logged
// and the distance counts as 0.
float distanceFromOwnRuler(const DataHero& candidate) {
    if (!candidate.isWork()) return 0.0f;
    if (!rulerOf(candidate)) Log::warning("test dengyong invalid hero:{0}", candidate.DebugName());
    return distanceOf(rulerOf(candidate), candidate);
}

// persuasion subtracts this, so a negative value helps: family adds 0.1, while a foe's 1.0 uses up
// the whole share of a charm of 99.
float bondMalus(const DataHero& recruiter, const DataHero& candidate) {
    switch (calcRelationValue(recruiter, candidate)) {
        case kFamilyDivisor: return -0.1f;
        case kFriendDivisor: return -0.05f;
        case kFoeDivisor: return 1.0f;
        default: return 0.0f;
    }
}

float difficultyMalus(const DataHero& recruiter, const DataHero& candidate) {
    if (!isPlayers(recruiter) || !candidate.group || isPlayers(candidate)) return 0.0f;
    switch (Datacenter::curGame->setting.diff) {
        case STORYDIFF::DIFF_2: return 0.03f;
        case STORYDIFF::DIFF_3: return 0.06f;
        case STORYDIFF::DIFF_4: return 0.1f;
        default: return 0.0f;
    }
}

// With a charm of 79 the share is 0.7; distances of 0.1 to the recruiter and 0.05 to his ruler
// leave 0.55. A ruler who recruits in person has his own distance deducted twice.
float persuasion(const DataHero& recruiter, const DataHero& candidate) {
    const float charm = ((kPerfectCharm - recruiter.Mei()) * -1.5f + 100) / 100;
    const float rate = charm - distanceOf(&recruiter, candidate) - distanceOf(rulerOf(recruiter), candidate) -
                       distanceFromOwnRuler(candidate) - bondMalus(recruiter, candidate) -
                       difficultyMalus(recruiter, candidate);
    return keepWithin(rate, 0.0f, kGreatestRate);
}

// Lifts a free hero to at least 0.7, even from 0. For a player's serving officers the steps are
// strict: 0.45 becomes 0.8, but exactly 0.3 stays as it is.
float withComputerAdvantage(float rate, const DataHero& candidate) {
    if (!candidate.group && candidate.state == HEROSTATE::ZAIYE) return std::max(rate, kComputerFreeHeroRate);
    if (!candidate.isWork() || !isPlayers(candidate)) return rate;
    if (rate > 0.5f) return 0.9f;
    if (rate > 0.4f) return 0.8f;
    return rate > 0.3f ? 0.7f : rate;
}

// The raise is a fifth of the rate but at least 0.1, and a result of 0.5 or more gains another
// 0.1: 0.2 becomes 0.3, 0.6 becomes 0.82.
float withReward(float rate) {
    if (rate == 0) return kRewardStep;
    rate += std::max(0.2f * rate, kRewardStep);
    return rate >= 0.5f ? rate + kRewardStep : rate;
}

float levelBonus(int level) {
    switch (level) {
        case 2: return 0.1f;
        case 3: return 0.2f;
        case 4: return 0.3f;
        default: return 0.0f;
    }
}

}  // namespace

HeroList getDengyongDestHeroList(const DataBuilding& building) {
    HeroList enemies = Datacenter::getHeros([&](const DataHero& hero) {
        return hero.isWork() && !hero.isMaster() && hero.groupid != building.groupid &&
               getGroupRelation(hero.groupid, building.groupid) == GROUPRELATION::ENEMY;
    });
    sortHeroList(enemies, HEROATTR::ZHONG, false);

    HeroList candidates = building.zaiyeherolist;
    candidates.insert(candidates.end(), building.fululist.begin(), building.fululist.end());
    candidates.insert(candidates.end(), enemies.begin(), enemies.end());
    return candidates;
}

void updateBestDengyong(const HeroList& recruiters, const HeroList& candidates) {
    for (DataHero* candidate : candidates) {
        candidate->bestDengyongSuccRate = 0;
        candidate->bestDengyongHero = nullptr;
        for (DataHero* recruiter : recruiters) {
            const float rate = calcDengyongRate(*recruiter, *candidate);
            // A tie keeps the earlier recruiter, and a candidate whom all rate at 0 keeps a null
            // recruiter.
            if (rate <= candidate->bestDengyongSuccRate) continue;
            candidate->bestDengyongSuccRate = rate;
            candidate->bestDengyongHero = recruiter;
        }
    }
}

float calcDengyongRate(const DataHero& recruiter, const DataHero& candidate) {
    const std::optional<float> scripted = ports::script().Handle_CalcRecuitRate(recruiter.id, candidate.id);
    // An empty optional compares as less than any number, so no answer and a negative answer both
    // fall through to the rules. A scripted value is returned without the cap.
    if (scripted >= 0.0f) return *scripted;

    // The advert's bonus overcomes a grudge or a lack of charm, but not loyalty.
    if (candidate.inDengyongDeny(recruiter.groupid)) return modifyDengyongRateByReward(recruiter.subgroup, 0);
    if (candidate.dy_succ_deny > 0 || isLoyalAbove(candidate, Cfg::HERO::MAX_UI_ZHONG)) return 0.0f;
    // Returned directly, because the reward step would cut 1.0 down to 0.9. The refusals above
    // still come first.
    if (recruiter.wiid == candidate.id && recruiter.Male()) return 1.0f;
    if (hasHusbandElsewhere(candidate, recruiter.groupid)) return 0.0f;
    if (recruiter.Mei() < kLeastCharm) return modifyDengyongRateByReward(recruiter.subgroup, 0);
    if (isLoyalAbove(candidate, loyaltyLimit(candidate.Yili()))) return 0.0f;

    float rate = persuasion(recruiter, candidate);
    if (!isPlayers(recruiter)) rate = withComputerAdvantage(rate, candidate);
    return modifyDengyongRateByReward(recruiter.subgroup, rate);
}

float modifyDengyongRateByReward(const DataSubGroup* legion, float rate) {
    if (legion && legion->isPlayerSb1() && Rewards::exist(REWARDS_TYPE::ADD_DENGYONG_RATE))
        rate = withReward(rate);
    return keepWithin(rate, 0.0f, kGreatestRate);
}

// calcDengyongRate leaves this bonus out. The clamp also cuts a certain 1.0 to 0.9.
float modifyDengyongRateByGroupLevel(const DataHero& recruiter, float rate) {
    if (recruiter.group && !recruiter.group->isplayer) rate += levelBonus(recruiter.group->groupfix->level);
    return keepWithin(rate, 0.0f, kGreatestRate);
}

}  // namespace DataHelper
