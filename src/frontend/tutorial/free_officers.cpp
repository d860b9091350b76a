#include "frontend/tutorial/free_officers.h"

#include <algorithm>

#include "frontend/tutorial/turtal_helper.h"
#include "rules/formulas/construction.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/setting.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"

using CONST::TASKTYPE;

namespace TurtalHelper {
namespace {

constexpr int kMonthsPerYear = 12;

/// The turns a development takes from now. The tutorial hurries the site at the start of every turn,
/// after the builders' work of that turn.
int turnsToBuild(const DataTask& task, const DataSheshi& site) {
    const int speed = DataHelper::calcSheshiBuildSpeed(task.herolist);
    const int byOrder = std::max(task.after_xuns, 1);
    int hp = site.hp;
    for (int turn = 1; turn < byOrder; ++turn) {
        hp += speed;
        if (hp >= site.MaxHp()) return turn;
        hp = std::min(hp + site.MaxHp() - kHurriedShortBy, site.MaxHp());
    }
    return byOrder;
}

/// The turns until the task is done and its officers are dismissed; none for tasks that end elsewhere.
std::optional<int> turnsToFinish(const DataTask& task) {
    if (task.type == TASKTYPE::DEV) {
        const DataSheshi* site = Datacenter::getSheshi(task.targetid);
        return site ? std::optional(turnsToBuild(task, *site)) : std::nullopt;
    }
    if (task.type == TASKTYPE::SHENGCHANBINGZHUANG || task.type == TASKTYPE::RESEARCH_TECH)
        return std::max(task.pre_xuns, 1);
    return std::nullopt;
}

/// An officer dismissed from a task has spent the turn on it, and is free in the turn after.
std::optional<int> turnsUntilFree(const DataHero& hero) {
    if (hero.isFree()) return 0;
    if (!hero.isWork()) return std::nullopt;
    if (hero.task) {
        const std::optional<int> finished = turnsToFinish(*hero.task);
        return finished ? std::optional(*finished + 1) : std::nullopt;
    }
    if (hero.isCurInSourceSheshi()) return 1;  // he has acted this turn
    return std::nullopt;
}

}  // namespace

std::optional<int> turnsUntilFreeHero() {
    const DataHero& lord = *state().m_hero_eldest;
    std::optional<int> soonest;
    for (const DataHero* hero : Datacenter::getHeros()) {
        if (hero->groupid != lord.groupid || hero->subgroupid != lord.subgroupid) continue;
        const std::optional<int> turns = turnsUntilFree(*hero);
        if (turns && (!soonest || *turns < *soonest)) soonest = turns;
    }
    return soonest;
}

std::string dateInTurns(int turns) {
    const DataStorySetting& now = Datacenter::curGame->setting;
    const int xuns = now.xun + turns;
    const int months = now.month - 1 + xuns / kXunsPerMonth;
    return ui_helper::gamedate2str(now.year + months / kMonthsPerYear, months % kMonthsPerYear + 1,
                                   xuns % kXunsPerMonth);
}

}  // namespace TurtalHelper
