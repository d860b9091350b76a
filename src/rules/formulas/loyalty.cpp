/*
 * Sets an officer's loyalty from his ties to the master of his force, and draws how much of it he
 * loses. Strong ties settle the starting value outright; without them it is worked out from charm,
 * affinity and Yexin. Both public functions return a number and leave the hero as he was, so the
 * caller must store the result.
 */
#include "rules/formulas/loyalty.h"

#include <algorithm>

#include "base/log.h"
#include "base/numeric.h"
#include "base/random.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_traits.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace DataHelper {

using CONST::HEROYILI;

namespace {

constexpr int kLeastStart = 70;
constexpr int kGreatestStart = 100;
constexpr float kCaptiveLossRate = 0.8f;

// The chance that loyalty drops at all; drawLoss decides by how much. A foe of the master is five
// times as likely to waver as his family.
float lossRateUnder(const DataHero& master, const DataHero& hero) {
    switch (calcRelationValue(hero, master)) {
        case kFamilyDivisor: return 0.15f;
        case kFriendDivisor: return 0.2f;
        case kFoeDivisor: return 0.75f;
        default: return 0.5f;
    }
}

// Captivity wears a little harder on all but the faithful.
int drawLoss(const DataHero& hero) {
    const auto upTo = [&](int most) { return Rng::rules().range(1, most + (hero.isFulu() ? 2 : 1)); };
    switch (hero.Yili()) {
        case HEROYILI::RONGYIBEIPAN: return upTo(4);
        case HEROYILI::WUQINGYI: return upTo(3);
        case HEROYILI::PUTONG: return upTo(2);
        case HEROYILI::QINGLIJIANDING:
        case HEROYILI::BUHUIBEIPAN: return 1;
        default: return 0;
    }
}

}  // namespace

int recalcZhong(const DataHero& hero) {
    if (!hero.group || !hero.group->master) return kLeastStart;
    const DataHero& master = *hero.group->master;
    const DataStorySetting& setting = Datacenter::curGame->setting;
    // The order of these tests decides between conflicting ties. With `relation` on, a hero who
    // hates the master starts at 70 even if he is his spouse or sworn brother, because that tie is
    // looked at last.
    if (setting.blood && (hero.Faid() == master.id || hero.Moid() == master.id)) return kGreatestStart;
    if (setting.relation && hero.likeOf(master)) return kGreatestStart;
    if (setting.relation && hero.hateOf(master)) return kLeastStart;
    if (hero.brid == master.id || hero.wiid == master.id) return kGreatestStart;

    // Example with `like` on: Mei 90 against the master's 60 costs 3, a distance of 30 costs 2 and
    // a Yexin of 4 costs 4, which leaves 91. A master with more Mei makes this term negative and
    // so raises the result, up to 100.
    const int pride = toInt((hero.Mei() - master.Mei()) * (setting.like ? 0.1f : 0.15f));
    const float distance = static_cast<float>(calcLikeCycle(hero, master)) / kAffinityCircle;
    const int estrangement = setting.like ? toInt(distance * 10) : 0;
    return keepWithin(kGreatestStart - estrangement - hero.Yexin() - pride, kLeastStart, kGreatestStart);
}

int calcZhongDec(const DataHero& hero) {
    if (hero.isMaster()) {
        Log::warning("{0}is master", hero.DebugName());
        return 0;
    }
    // Serving includes having a master, since lossRateUnder follows that pointer.
    const bool serving = hero.isWork() && hero.group && hero.group->master;
    if (!serving && !hero.isFulu()) return 0;

    const float rate = serving ? lossRateUnder(*hero.group->master, hero) : kCaptiveLossRate;
    // Drawn before the chance is tested, even if the loss is then dropped. Moving it behind the
    // test would shift the later random draws.
    const int loss = drawLoss(hero);
    return isSucc(rate) ? std::min(loss, hero.Zhong()) : 0;
}

}  // namespace DataHelper
