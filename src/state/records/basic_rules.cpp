/*
 * Works out limits and levels from the records passed in, changing none of them. An army's troop
 * limit builds on the command of its heroes, and technologies of the group can raise both that
 * limit and the one for morale.
 */
#include "state/records/basic_rules.h"

#include <algorithm>

#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"

namespace {

constexpr int kMaxQili = 100;
constexpr int kMaxQiliOfVeterans = 120;
constexpr int kLeastCommand = 5000;

// A master commands by his rank, everyone else by his office.
int commandOf(const DataHero& hero) {
    if (hero.isMaster()) return hero.group->juewei ? hero.group->juewei->soldier : 0;
    return hero.guanzhiInfo ? hero.guanzhiInfo->soldier : 0;
}

}  // namespace

namespace DataHelper {

int calcMaxQili(const DataGroup* group) {
    // Without a group the ordinary limit of 100 applies.
    return group && group->hasTech(CONST::TECHID::SHULIANBING) ? kMaxQiliOfVeterans : kMaxQili;
}

int calcMaxSoldierByHerolist(const HeroList& heroes) {
    int limit = kLeastCommand;
    // The best commander counts, not the sum: commands of 3000 and 8000 give 8000, while 3000
    // alone, or no hero, gives 5000.
    for (const DataHero* hero : heroes) limit = std::max(limit, commandOf(*hero));

    // The first hero's group decides for the whole list. Its bonus is added after the maximum, so
    // it raises the least command too.
    const DataGroup* group = heroes.empty() ? nullptr : heroes.front()->group;
    if (group && group->hasTech(CONST::TECHID::JUNZHIGAIGE))
        limit += Cfg::TECH_EFFECT::JUNZHIGAIGE_SOLDIER_EXTRA;
    return limit;
}

int calcFixSheshiMaxHp(const DataSheshi& sheshi) {
    const DataCity* city = sheshi.building ? sheshi.building->asCity() : nullptr;
    const bool great = city && city->hasSpecAttr(CONST::CITYSPEC::DADUSHI);
    return sheshi.sheshiinfo->hp + (great ? Cfg::CITY::SUPER_HP_ADD : 0);
}

bool heroListHasSkill(const HeroList& heroes, CONST::SKILLID skill) {
    return std::ranges::any_of(heroes,
                               [=](const DataHero* hero) { return hero->isWork() && hero->hasSkill(skill); });
}

CONST::RELATIONLEVEL relation2level(int relation) {
    using enum CONST::RELATIONLEVEL;
    // Tested from the top down, each bound belonging to the higher level: 60 is YOUSHAN, 59 is
    // ZHONGLI, and everything below 20 is XIANE.
    if (relation >= 80) return QINMI;
    if (relation >= 60) return YOUSHAN;
    if (relation >= 40) return ZHONGLI;
    return relation >= 20 ? BUHE : XIANE;
}

}  // namespace DataHelper
