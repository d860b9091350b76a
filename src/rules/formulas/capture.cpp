/*
 * Settles what the winner may take. For a beaten army, `calcCatchDestHero` draws a candidate and
 * `calcCatchRate` gives his chance, which the caller still has to roll; a fallen building has a
 * simpler chance of its own. Both chances ask the scenario's script first. The functions only
 * choose and report, so moving heroes or items is left to the caller.
 */
#include "rules/formulas/capture.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "ports/script.h"
#include "rules/formulas/map_objects.h"
#include "state/map/hex.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"

namespace DataHelper {

using CONST::GROUPRELATION;
using CONST::PULISH_1SOLDIER;
using CONST::SKILLID;
using CONST::STORYDIFF;
using CONST::TERRAIN;
using CONST::ZHANFAID;

namespace {

constexpr int kEncirclingRange = 2;
constexpr int kUncatchable = 120;  // in war or intelligence
constexpr float kBogBonus = 1.5f;
constexpr int kCatcherBonus = 100;
constexpr int kHookBonus = 30;
constexpr int kLargestHandful = 999;
constexpr int kOverwhelmingOdds = 100;

std::optional<float> scriptedRate(const DataArmy& winner, const DataHero& hero) {
    const std::optional<float> rate = ports::script().Handle_CalcCaptiveRate(winner.id, hero.id);
    // An empty optional compares as less than 0, so no answer and a negative answer both lead to
    // the normal rules. An answer of 0 is kept and rules out capture.
    return rate >= 0.0f ? rate : std::nullopt;
}

int pursuersOf(const DataArmy& beaten, int groupid) {
    // This skill makes encirclement useless: one pursuer is counted however many are near.
    if (beaten.hasSkill(SKILLID::TIEBI)) return 1;
    constexpr int kOwnArmies = GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ARMY;
    return countOf(getObjInRange(beaten.xy(), groupid, kEncirclingRange, 1, kOwnArmies));
}

bool isBog(TERRAIN terrain) { return terrain == TERRAIN::SHIDI || terrain == TERRAIN::DUQUAN; }

bool isHalberdTactic(ZHANFAID tactic) {
    return tactic == ZHANFAID::XIONGSHOU || tactic == ZHANFAID::HENGSHAO || tactic == ZHANFAID::XUANFENG;
}

bool isOverawed(const DataArmy& army) {
    const DataCity* city = army.tile()->city;
    // The city needs more than a hundred times the army's soldiers: 50 men are overawed by 5001,
    // not by 5000. The division of power must also be hostile, so neutral cities have no effect.
    return city && city->group && army.soldier <= kLargestHandful &&
           city->soldier > kOverwhelmingOdds * army.soldier &&
           getGroupRelation(army.groupid, city->groupid) == GROUPRELATION::ENEMY;
}

}  // namespace

DataHero* calcCatchDestHero(const DataArmy& winner, const DataArmy& beaten) {
    if (!MapData::isHexNeighor(winner.xy(), beaten.xy()) || beaten.hasSkill(SKILLID::XUELU)) return nullptr;
    // A copy, so that striking out candidates leaves the beaten army's own list alone.
    HeroList candidates = beaten.herolist;
    // A winner with this skill does not waste the draw on officers protected by `QIANGYUN` or not
    // at work. If nobody remains, the result is null.
    if (winner.hasSkill(SKILLID::BUFU)) {
        std::erase_if(candidates, [](const DataHero* hero) {
            return hero->hasSkill(SKILLID::QIANGYUN) || !hero->isWork();
        });
    }
    return candidates.empty() ? nullptr : randomOneInList(candidates);
}

float calcCatchRate(const DataArmy& winner, const DataArmy& beaten, const DataHero& hero, ZHANFAID tactic) {
    // Asked before the skills, so a script can allow the capture of a hero whom they would
    // protect.
    if (const auto rate = scriptedRate(winner, hero)) return *rate;
    if (beaten.hasSkill(SKILLID::XUELU) || hero.hasSkill(SKILLID::QIANGYUN)) return 0.0f;

    // With Wu 90, Zhi 60 and two pursuers this is 30 / 3 * 2 = 20 percent, and 30 in a bog.
    float percent =
        (kUncatchable - std::max(hero.Wu(), hero.Zhi())) / 3.0f * pursuersOf(beaten, winner.groupid);
    if (isBog(beaten.tile()->terrain)) percent *= kBogBonus;
    if (Datacenter::curGame->setting.diff == STORYDIFF::DIFF_4) percent /= 2;
    // The bonuses are added after the multiplications, so neither terrain nor difficulty changes
    // them. From 30 percent, `BUFU` leads to 130, returned as 1.3.
    if (winner.hasSkill(SKILLID::BUFU)) percent += kCatcherBonus;
    if (isHalberdTactic(tactic)) percent += kHookBonus;
    return percent / 100;
}

float calcCatchRateBySheshiDead(const DataHero& hero, const DataArmy& winner) {
    if (const auto rate = scriptedRate(winner, hero)) return *rate;
    if (hero.hasSkill(SKILLID::QIANGYUN)) return 0.0f;
    // Comes before the ability steps, so a master has 0.1 whatever his attributes. The bounds
    // below are exclusive: exactly 450 still gives 0.1.
    if (hero.isMaster()) return 0.1f;
    const int ability = hero.Sum5W();
    if (ability > 450) return 0.05f;
    if (ability > 400) return 0.1f;
    return ability > 350 ? 0.15f : 0.3f;
}

DataItem* calcLueduoRandomItem(const DataArmy& beaten) {
    // All items go into one pool, so an officer with three of them is three times as likely to
    // lose one as an officer with a single item.
    std::vector<DataItem*> items;
    for (const DataHero* hero : beaten.herolist)
        items.insert(items.end(), hero->items.begin(), hero->items.end());
    return items.empty() ? nullptr : randomOneInList(items);
}

PULISH_1SOLDIER calcPulish1Soldier(const DataArmy& army) {
    if (!isOverawed(army)) return PULISH_1SOLDIER::NOTHING;
    // One draw decides among all fates: below 0.1 capture, below 0.2 confusion, below 0.3 escape.
    // If a master is present, draws below 0.1 fall through to confusion, which then has a share of
    // 0.2.
    const float draw = Rng::rules().value();
    Log::warning("pulish:{0}, rd= {1}", army.DebugName(), draw);
    if (draw < 0.1f && std::ranges::none_of(army.herolist, &DataHero::isMaster))
        return PULISH_1SOLDIER::CATCH;
    if (draw < 0.2f) return PULISH_1SOLDIER::CONFUSE;
    return draw < 0.3f ? PULISH_1SOLDIER::ESCAPE : PULISH_1SOLDIER::NOTHING;
}

}  // namespace DataHelper
