/*
 * Works out odds and costs from the records of armies and heroes, and makes no draw itself, so the
 * caller has to roll against the rates. For tactics and critical hits, a reward held by the
 * player's side settles the matter before the formula is reached. The remaining functions price a
 * stratagem from the scenario's text and look up an entry in a target list.
 */
#include "rules/formulas/attack_chances.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/rewards.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::SKILLID;
using CONST::WEAPONCAP;
using CONST::ZHANFAID;

namespace {

constexpr float kTacticBonus = 0.05f;  // on land
constexpr float kMasterTacticBonus = 0.1f;

bool hasReward(const DataArmy& army, REWARDS_TYPE reward) {
    return army.subgroup && army.subgroup->isPlayerSb1() && Rewards::exist(reward);
}

// The bounds belong to the higher step: 80 gives 0.2, 79 and 60 give 0.1, and 59 gives nothing.
float criticalByProwess(int wu) {
    if (wu >= 80) return 0.2f;
    return wu >= 60 ? 0.1f : 0.0f;
}

float criticalByAptitude(WEAPONCAP aptitude) {
    switch (aptitude) {
        case WEAPONCAP::S: return 0.3f;
        case WEAPONCAP::A: return 0.2f;
        case WEAPONCAP::B: return 0.1f;
        default: return 0.0f;
    }
}

// The three bonds add up, and mutual liking or hatred counts once. A deputy who is family and also
// hated gives 0.4 - 0.5 = -0.1.
float criticalByBond(const DataHero& leader, const DataHero& deputy) {
    float rate = 0;
    if (leader.familyOf(deputy)) rate += 0.4f;
    if (leader.likeOf(deputy) || deputy.likeOf(leader)) rate += 0.2f;
    if (leader.hateOf(deputy) || deputy.hateOf(leader)) rate -= 0.5f;
    return rate;
}

// Reads digits only, so a sign before them is passed over and reading stops at a decimal point:
// "2.5" gives 2.
std::optional<int> firstNumberIn(std::string_view text) {
    const auto start = text.find_first_of("0123456789");
    if (start == std::string_view::npos) return std::nullopt;
    int number = std::numeric_limits<int>::max();  // stays when the digits say more
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace

float calcZhanfaSuccRate(const DataArmy& army, ZHANFAID tactic) {
    if (hasReward(army, REWARDS_TYPE::ADD_ZHANFA_SUCC_RATE)) return 1.0f;
    // On water this rate stands alone; the land bonus below is 0.05, or 0.1 with aptitude S.
    const float rate = Datacenter::getZhanfaInfo(tactic)->succrate;
    if (!army.onLand()) return rate;
    return rate + (army.wpCap_l == WEAPONCAP::S ? kMasterTacticBonus : kTacticBonus);
}

float calcCriticalSuccRate(const DataArmy& army) {
    if (hasReward(army, REWARDS_TYPE::ADD_CRITICAL_RATE)) return 1.0f;
    const DataHero* champion = army.getTopHero(HERO5W::WU);
    float rate = criticalByProwess(champion ? champion->Wu() : 0);
    rate += criticalByAptitude(army.onLand() ? army.wpCap_l : army.wpCap_w);
    // Starts at 1 because place 0 is the leader, whose bond with each deputy is added. With Wu 85,
    // aptitude S and one deputy who is liked family, the sum is 0.2 + 0.3 + 0.6 = 1.1.
    for (int place = 1; place < countOf(army.herolist); ++place)
        rate += criticalByBond(*army.herolist.front(), *army.herolist[place]);
    return rate;
}

float calcAssistAttackRate(const DataArmy& army, const DataArmy& neighbour) {
    if (army.herolist.empty() || neighbour.herolist.empty()) return 0.0f;
    const DataHero& leader = *army.herolist.front();
    const DataHero& helper = *neighbour.herolist.front();
    // The first rule that fits decides, so family helps at 0.5 even where there is hatred. Only
    // the helper's feelings for the leader are asked, not the leader's for him.
    if (leader.familyOf(helper)) return 0.5f;
    if (helper.likeOf(leader)) return 0.4f;
    return neighbour.hasSkill(SKILLID::FUZUO) && !helper.hateOf(leader) ? 0.3f : 0.0f;
}

int calcQiliBySkill(const DataArmy& army, int cost) {
    if (!army.hasSkill(SKILLID::BAICHU)) return cost;
    const std::string& effect = Datacenter::curGame->story->cfg.baichueffect;
    const std::optional<int> number = firstNumberIn(effect);
    if (!number) return 1;
    // With a percent sign the number scales the cost and rounds up: cost 15 at "50%" gives 7.5, so
    // 8. Without one it replaces the cost altogether. The product is taken in 64 bits because the
    // number may be as large as an int can hold.
    return contains(effect, '%') ? ceilToInt(std::int64_t{cost} * *number / 100.0f) : *number;
}

// The pointer leads into the caller's list, so it is good only while that list lives and is not
// rearranged.
const TargetInfo* findObjInTiList(const TargetList& targets, MapObject object) {
    const auto found = std::ranges::find(targets, object, &TargetInfo::target);
    return found == targets.end() ? nullptr : &*found;
}

}  // namespace DataHelper
