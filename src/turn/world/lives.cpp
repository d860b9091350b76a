/*
 * Handles births and deaths. Men of the right age may have a child, who is generated and set to
 * follow the father. Each month, heroes whose year has come face a draw, and those who are close
 * to it are announced in advance if they serve the player. Deaths are carried out one by one while
 * the bereaved legions are noted, and the consequences for those legions are dealt with only after
 * the last hero has been looked at.
 */
#include "turn/world/lives.h"

#include "base/numeric.h"
#include "base/table.h"
#include "ports/sound.h"
#include "rules/effects/army_death.h"
#include "rules/effects/ending.h"
#include "rules/effects/family.h"
#include "rules/effects/notices.h"
#include "rules/effects/succession.h"
#include "rules/formulas/births.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_traits.h"
#include "setup/history.h"
#include "state/records/army.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/lookups.h"
#include "turn/calendar.h"

namespace TurnLoop {
namespace {

using Datacenter::curGame;
using LogicHelper::isPlayerForce;

constexpr int kYoungestFather = 45;
constexpr int kOldestFather = 60;
constexpr int kYearsSpared = 10;  // to those who met a violent end in history

// The chance of dying in a month, once the year has come: from 0.35 in January to 0.9 in December.
constexpr float kBaseDeathChance = 0.3f;
constexpr float kMonthsPerCertainDeath = 20.0f;

/// The legions that lost an officer, each with its ruler at the time of the first loss.
using Bereaved = Table<DataSubGroup*, const DataHero*>;

// A scenario's author may try out births at another age.
int youngestFather() {
    const auto& debug = Datacenter::debugcfg;
    // Zero is a valid setting, and a negative one leaves the usual age. The upper limit is not
    // affected, so a setting above 60 leaves no fathers at all.
    const bool overridden = curGame->story->isMyStory && debug && debug->fatherminage >= 0;
    return overridden ? debug->fatherminage : kYoungestFather;
}

bool mayBeFather(const DataHero& hero) {
    const int age = DataHelper::calcHeroAge(hero);
    return hero.isWork() && hero.Male() && !hero.isRobber() && age >= youngestFather() &&
           age <= kOldestFather;
}

// Nothing when heroes live for ever.
std::optional<int> yearOfDeath(const HeroInfo& hero) {
    const bool violent = hero.dreason == toInt(CONST::HERODEADREASON::UNNATURAL);
    switch (curGame->setting.life) {
        case CONST::LIFE::REAL: return hero.dyear + (violent ? kYearsSpared : 0);
        case CONST::LIFE::NORMAL: return std::max(hero.dyear, hero.byear + Cfg::HERO::LIFE);
        default: return {};
    }
}

// The death of a ruler is announced whichever force he led, that of any other hero only if he was
// the player's. It reads his force, and so runs before heroDead.
void announceDeath(const DataHero& hero) {
    const std::string name = hero.NameUI();
    if (hero.group && hero.group->master == &hero) {
        const std::string force = hero.group->NameUI();
        LogicHelper::MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.MASTER_DEAD", force, name));
        ports::sound().PlaySC(STRATEGY_COMMON::MASTER_DEAD);
        LogicHelper::showMessage("MSG.MASTER_DEAD", force, name);
    } else if (isPlayerForce(hero.group)) {
        LogicHelper::MsgListAdd(nullptr, Translate::StrFormat("MSGLIST.HERO_DEAD", name));
        LogicHelper::showMessage("MSG.HERO_DEAD", name);
        Datacenter::AddHistoryRecord(HistoryRecordType::HERO_DEAD_BY_OLD, {hero.Name()});
    }
}

// The first in the list leads. Null for a hero who merely rides along.
DataArmy* armyLedBy(const DataHero& hero) {
    DataArmy* army = hero.curarmy;
    return army && !army->heroidlist.empty() && army->heroidlist.front() == hero.id ? army : nullptr;
}

void passAway(DataHero& hero, Bereaved& bereaved) {
    announceDeath(hero);
    // Only the first loss is recorded, so a later one in the same month cannot replace the ruler
    // noted here.
    if (hero.subgroup && !bereaved.contains(hero.subgroup))
        bereaved.set(hero.subgroup, hero.group ? hero.group->master : nullptr);
    // Looked up while he is still in his army. Once he is dead, the army he led is destroyed too,
    // whereas one he merely belonged to is not.
    DataArmy* army = armyLedBy(hero);
    LogicHelper::heroDead(hero);
    if (army) LogicHelper::doArmyDead(*army);
}

}  // namespace

void updateNewHeroBorn() {
    for (const DataHero* father : Datacenter::getHeros(mayBeFather)) {
        if (DataHelper::HasNewBaby(*father))
            LogicHelper::babyHeroFollow(DataHelper::GenBaby(*father, father->wi), *father);
    }
}

void updateHeroDeadPerMonth() {
    const DataStorySetting& date = curGame->setting;
    // In June this gives 6 / 20 + 0.3 = 0.6.
    const float deathChance = date.month / kMonthsPerCertainDeath + kBaseDeathChance;
    const bool seasonBegins = isFirstMonthOfSeason() && date.xun == 0;

    Bereaved bereaved;
    for (DataHero* hero : Datacenter::getHeros()) {
        const std::optional<int> lastYear = yearOfDeath(*hero->heroinfo);
        if (!lastYear || !hero->isAppear()) continue;
        // For a last year of 220 the draws begin in January 220 and go on monthly, into later
        // years if he survives. The warnings below come in 219, at the start of each season.
        if (date.year >= *lastYear) {
            if (DataHelper::isSucc(deathChance)) passAway(*hero, bereaved);
        } else if (date.year + 1 == *lastYear && seasonBegins && isPlayerForce(hero->group)) {
            LogicHelper::showMessage("MSG.HERO_WILL_DEAD", hero->NameUI());
        }
    }
    for (const auto& [legion, ruler] : bereaved) {
        // Asked anew for each legion, because handling one loss may end the game, and the others
        // are then left alone.
        if (!LogicHelper::GameEnd) LogicHelper::onDead(legion, ruler);
    }
}

}  // namespace TurnLoop
