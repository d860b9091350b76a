/*
 * Settles the stages of a debate: whether the envoy gets one, who answers him, and what each card
 * does. The first and, for ordinary cards, the last draw random numbers, so a second call may
 * answer differently and the caller should keep the first result. Difficulty plays a part in the
 * damage alone, according to the side of the speaker.
 */
#include "rules/formulas/debates.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/random.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/missions.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace DataHelper {

using CONST::HERO5W;
using CONST::HEROTALK;
using CONST::ITEMATTR;
using CONST::RELATIONLEVEL;
using CONST::SKILLID;
using CONST::STORYDIFF;
using CONST::SZ_CARD_ID;

namespace {

constexpr int kLeastDebaterZhi = 70;
constexpr int kLeastDebaterHp = 70;
constexpr int kCardsPerTopic = 3;
constexpr int kShoutDamage = 25;
constexpr float kOwnTopicBonus = 1.5f;
constexpr float kOwnTopicGuard = 0.7f;

float difficultyFactor(const DataHero& speaker) {
    // A speaker without a group is treated like one of the computer's.
    const bool player = speaker.group && speaker.group->isplayer;
    switch (Datacenter::curGame->setting.diff) {
        case STORYDIFF::DIFF_1: return player ? 1.2f : 0.9f;
        case STORYDIFF::DIFF_3: return player ? 0.8f : 1.2f;
        case STORYDIFF::DIFF_4: return player ? 0.7f : 1.3f;
        default: return 1.0f;
    }
}

// The colder the relation, the less a court cares to argue.
int reluctance(int relation) {
    // A gap of 60 to the best relation weighs 60 at XIANE, 30 at BUHE, 20 at ZHONGLI and 15 at the
    // remaining levels.
    const int distance = Cfg::RELATION::MAX_RELATION - relation;
    switch (relation2level(relation)) {
        case RELATIONLEVEL::XIANE: return distance;
        case RELATIONLEVEL::BUHE: return distance / 2;
        case RELATIONLEVEL::ZHONGLI: return distance / 3;
        default: return distance / 4;
    }
}

}  // namespace

bool calcShezhanRate(const DataHero& envoy, const DataGroup& target) {
    const DataRelation* relation = Datacenter::getRelationFrom(envoy.groupid, target.id);
    // An envoy who is not clever or healthy enough is turned away without a draw, as is one whose
    // force has no relation with the target.
    if (!relation || envoy.Zhi() < kLeastDebaterZhi || envoy.hp < kLeastDebaterHp) return false;
    int resistance = calcCourtZhi(target);
    // LUNKE spares the envoy the effect of a cold relation, but not the wits of the court.
    if (!envoy.hasSkill(SKILLID::LUNKE)) resistance += reluctance(relation->relation);
    // An envoy of 90 against a resistance of 60 + 30 succeeds at a rate of 0.5, and with LUNKE at
    // 0.6. Without the cast the integer division would lose the fraction.
    return isSucc(static_cast<float>(envoy.Zhi()) / (resistance + envoy.Zhi()));
}

DataHero* calcDestShezhanHero(const DataGroup& target) {
    DataHero* adviser = target.junshi;
    // On equal wits the ruler answers himself. A force without a ruler yields null, even if it has
    // an adviser.
    const bool stepsIn =
        adviser && target.master && adviser->isFree() && adviser->Zhi() > target.master->Zhi();
    return stepsIn ? adviser : target.master;
}

DataHero* calcDestShezhanHero(const DataBuilding& target) {
    return getTopHero(target.getFreeHero(), HERO5W::ZHI);
}

bool szCardSameAstitle(HEROTALK topic, SZ_CARD_ID card) {
    // Cards outside the topics must be stopped here, or the division below could match them to
    // one.
    if (card < SZ_CARD_ID::DAOLI_1 || card > SZ_CARD_ID::SHIJIE_3) return false;
    // Card numbers 1 to 3 belong to topic 1, 4 to 6 to topic 2 and so on, so both enums must keep
    // this order.
    return (toInt(card) - 1) / kCardsPerTopic + 1 == toInt(topic);
}

int calcSzDamage(const DataHero& speaker, const DataHero& listener, SZ_CARD_ID card, HEROTALK topic,
                 float factor) {
    // Wits, luck, topic and items have no say in this card, and nothing is drawn for it.
    if (card == SZ_CARD_ID::DAHE) return toInt(kShoutDamage * factor * difficultyFactor(speaker));

    // The card must suit the topic as well, so the speaker's choice of card also decides this for
    // the listener.
    const auto isAtHome = [&](const DataHero& hero) {
        return hero.heroinfo->talk == topic && szCardSameAstitle(topic, card);
    };
    const float bonus = isAtHome(speaker) ? kOwnTopicBonus : 1.0f;
    const float guard = isAtHome(listener) ? kOwnTopicGuard : 1.0f;
    // Wits of 80 against 40 give 2 * 2.5 = 5, to which luck adds up to 5 more. The lower bound of
    // 1 prevents a division by zero.
    const float skill = static_cast<float>(speaker.Zhi()) / std::max(listener.Zhi(), 1) * 5 * 0.5f;
    const float luck = Rng::rules().range(0.0f, skill);

    float damage = difficultyFactor(speaker) * (bonus * (skill + luck + 10) * factor) / guard;
    damage += speaker.getItemAttrVal(ITEMATTR::SZ_ADD_DAMAGE);
    damage -= listener.getItemAttrVal(ITEMATTR::SZ_MINUS_DAMAGE);
    // Items act after the factors, so the limits come last: protection cannot turn the damage into
    // healing, and a fraction counts as a whole point.
    return ceilToInt(keepWithin<float>(damage, 0, listener.hp));
}

}  // namespace DataHelper
