/*
 * Plays a bandit force's turn: it clears its camps out of land that is not a player's, may pitch a
 * new camp around a player's city with poor public order, and sends raids from the camps it holds.
 * The idle chiefs are listed once, and that list is passed from camp to camp, shrinking with each
 * raid. Clearing comes first because the camps left standing decide whether there is room for
 * another. The camps are looked up again before raiding, so one pitched this turn can raid at
 * once.
 */
#include "ai/planning/bandits.h"

#include <algorithm>
#include <array>

#include "ai/military/army_turns.h"
#include "ai/military/formation.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "base/misc.h"
#include "base/numeric.h"
#include "base/random.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "rules/effects/army_death.h"
#include "rules/effects/facilities.h"
#include "rules/effects/notices.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_traits.h"
#include "rules/formulas/map_objects.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace AI {
namespace {

using CONST::SKILLID;
using CONST::WEAPON;
using CONST::WEAPONTYPE;
using Datacenter::curGame;
using Camps = std::vector<DataSheshi*>;

constexpr int kMaxCamps = 1;
constexpr int kMaxArmiesInArea = 12;
constexpr int kMaxArmiesPerTurn = 2;
constexpr int kUnrestBelow = 50;  // public order
constexpr int kAwedPercent = 70;
constexpr int kMonthsPerSeason = 3;
constexpr float kCameraSpeed = 100.0f;

// One row of the difficulty scale. A city garrison of deterrentGarrison or more can put off a new
// camp, soldiers is the strength of a raiding army, and armed decides whether drawArms may give it
// more than the default arms.
struct Menace {
    int deterrentGarrison;
    int soldiers;
    bool armed;
};

// Rows are found by difficulty minus one, so their order must follow the difficulty values from 1
// up.
constexpr std::array kMenaceByDifficulty{Menace{6000, 1000, false}, Menace{15000, 2000, true},
                                         Menace{30000, 5000, true}, Menace{50000, 10000, true}};
constexpr Menace kOtherMenace{5000, 1000, false};

struct Friendship {
    SKILLID skill;
    int tribe;
};

constexpr std::array kFriendships{Friendship{SKILLID::QINWU, CONST::GROUP::ID_ROBBER_WU},
                                  Friendship{SKILLID::QINQIANG, CONST::GROUP::ID_ROBBER_QIANG},
                                  Friendship{SKILLID::QINYUE, CONST::GROUP::ID_ROBBER_YUE},
                                  Friendship{SKILLID::QINMAN, CONST::GROUP::ID_ROBBER_MAN}};

const Menace& menace() {
    // A difficulty of 0 gives -1, which turns into a huge unsigned index and fails the size test
    // below; that and values above 4 get kOtherMenace.
    const auto index = static_cast<std::size_t>(toInt(curGame->setting.diff) - 1);
    return index < kMenaceByDifficulty.size() ? kMenaceByDifficulty[index] : kOtherMenace;
}

Camps campsOf(const DataGroup& bandits) {
    return Datacenter::getSheshis([&](const DataSheshi& sheshi) {
        // The area test matters to leaveOtherLands and raidFrom, which follow camp.area without
        // checking it.
        return sheshi.type == CONST::SHESHITYPE::GENJUDI_ZEI && sheshi.groupid == bandits.id && sheshi.area;
    });
}

void leaveOtherLands(const DataGroup& bandits) {
    for (const DataSheshi* camp : campsOf(bandits)) {
        // The list was taken before the loop, so a camp that has gone in the meantime is passed
        // over.
        if (!camp->removed() && !LogicHelper::isPlayerForce(camp->area->group))
            LogicHelper::RemoveRobberAtCity(*camp->area, bandits);
    }
}

// A tie with the tribe that haunts this city protects it for certain. WEIYA does so only by a draw
// of about 70 in 100, made afresh at each call, so a city can be spared one turn and not the next.
bool drawIsProtected(const DataCity& city) {
    const auto befriends = [&](Friendship tie) {
        return tie.tribe == city.cityinfo->robberid && city.hasSkill(tie.skill);
    };
    return std::ranges::any_of(kFriendships, befriends) ||
           (city.hasSkill(SKILLID::WEIYA) && Misc::random(0, 100) < kAwedPercent);
}

std::vector<DataCity*> restlessCities(const DataGroup& bandits) {
    std::vector<DataCity*> cities = Datacenter::getCitys([&](const DataCity& city) {
        // The protection test stands last, so only cities that pass the others use up a random
        // draw.
        return LogicHelper::isPlayerForce(city.group) && city.cityinfo->robberid == bandits.id &&
               city.zhian < kUnrestBelow && !drawIsProtected(city);
    });
    // The worst order comes first, which matters because the caller gives its little room to the
    // front of the list.
    sortAscending(cities, &DataCity::zhian);
    return cities;
}

bool isCampSite(GridXY xy) {
    const TileData& tile = *MapData::getTile(xy);
    return tile.sheshiid == 0 && tile.armyid == 0 && !tile.burning() && tile.kindOfLand();
}

// Makes no checks of its own: the tile must have passed isCampSite. The call waits on the delay
// after moving the camera.
void pitchCamp(const DataGroup& bandits, GridXY xy) {
    ports::map().CamMoveTo(xy, true, kCameraSpeed);
    tasks::delay(1.0f);
    ports::effects().playAddQili(xy);
    DataSheshi& camp = LogicHelper::addSheshi(bandits.id, xy, CONST::SHESHITYPE::GENJUDI_ZEI);
    camp.setHp(camp.MaxHp());
    LogicHelper::setSheshiComp(camp);
    LogicHelper::showMessage("MSG.BANDIT_CAMP_FOUND", bandits.NameUI());
}

void considerCamp(const DataGroup& bandits, const DataCity& city) {
    // Months 1, 4, 7 and 10 leave a remainder of 1, and the xun must be 0 as well.
    const bool seasonBegins = curGame->setting.month % kMonthsPerSeason == 1 && curGame->setting.xun == 0;
    // With order at 20 the chance is 80 / 200 = 0.4. It is drawn before the date is looked at, so
    // swapping the two tests would change how many draws are used.
    if (!DataHelper::isSucc((100 - city.zhian) / 200.0f) || !seasonBegins) return;
    const std::vector<GridXY> sites = filtered(MapData::getCityXyList(city.id), isCampSite);
    if (sites.empty()) return;
    // A garrison of the deterrent size counts only by a second draw: with order at 20 it stops the
    // camp 80 times in 100. A smaller one does not stop it.
    if (DataHelper::isSucc(1.0f - city.zhian / 100.0f) && city.soldier >= menace().deterrentGarrison) return;
    pitchCamp(bandits, DataHelper::randomOneInList(sites));
}

AI_JUNSHI::Arms drawArms(const DataHero& chief) {
    if (!menace().armed) return {};
    switch (DataHelper::getTopWeaponType(chief)) {
        case WEAPONTYPE::QIANG: return {.land = WEAPON::QIANG};
        case WEAPONTYPE::JI: return {.land = WEAPON::JI};
        case WEAPONTYPE::NU: return {.land = WEAPON::NU};
        case WEAPONTYPE::JUNMA: return {.land = WEAPON::JUNMA};
        case WEAPONTYPE::BINGQI:
            return {.land = DataHelper::randomOneInList(
                        std::array{WEAPON::CHONGCHE, WEAPON::JINGLAN, WEAPON::TOUSHI, WEAPON::MUSHOU})};
        // Only a chief whose best type is SHUIJUN fills the water slot; the other cases leave it
        // at its default.
        case WEAPONTYPE::SHUIJUN:
            return {.water = DataHelper::randomOneInList(std::array{WEAPON::LOUCHUAN, WEAPON::DOUJIAN})};
        default: return {};
    }
}

// Those the band can send this turn, drawn once: a leader sent out has had his turn, even if his band was
// disbanded at once.
HeroList idleChiefs(const DataGroup& bandits) {
    return Datacenter::getHerosEx([&](const DataHero& hero) {
        return hero.groupid == bandits.id && hero.isWork() && !hero.isCurInArmy();
    });
}

// False when the band found no way out of the camp.
bool sendRaid(DataSheshi& camp, DataHero& chief) {
    const AI_JUNSHI::Arms arms = drawArms(chief);
    chief.setHp(DataHero::kMaxHp);
    chief.setSheshi(&camp);
    DataArmy& army =
        AI_JUNSHI::newArmy(camp, {&chief}, arms, {.soldier = menace().soldiers, .food = Cfg::ARMY::MAX_FOOD});
    LogicHelper::setArmyActed(army, false);
    trace(Dbg::AIJunshilog, "send army {0},delegate={1},target={2}", army, CONST::ARMYDELEGATE::ATTACK_AREA,
          *camp.area->sheshi);
    trace(Dbg::AIArmyDelegatelog, "{0} attack {1} delegate={2}", army, *camp.area->sheshi,
          CONST::ARMYDELEGATE::ATTACK_AREA);
    AI_JUNSHI::sendOut(army, CONST::ARMYDELEGATE::ATTACK_AREA, camp.area->sheshi->id);
    // An army that was destroyed, or that stands on another tile, did leave the camp. One still on
    // the camp's tile is disbanded here, and false tells raidFrom to stop.
    if (army.removed() || army.cxy != camp.xy) return true;
    LogicHelper::removeArmy(army);
    return false;
}

void raidFrom(DataSheshi& camp, const DataGroup& bandits, HeroList& chiefs) {
    const int abroad = countOf(
        DataHelper::getObjInArea(camp.area->id, bandits.id, GET_OBJ_OPTION::MYSIDE | GET_OBJ_OPTION::ARMY));
    // With 11 armies already in the area there is room for min(12 - 11, 2) = 1 raid; with 12 or
    // more the loop does not run.
    for (int room = std::min(kMaxArmiesInArea - abroad, kMaxArmiesPerTurn); room > 0; --room) {
        if (chiefs.empty() || camp.removed()) return;
        DataHero& chief = *chiefs.front();
        // The chief leaves the shared list before he marches, so neither a failed raid nor another
        // camp can use him again this turn.
        chiefs.erase(chiefs.begin());
        if (!sendRaid(camp, chief)) return;
    }
}

}  // namespace

void doRobberSubgroupAction(DataSubGroup& legion) {
    const auto start = Misc::StartTime();
    const DataGroup& bandits = *legion.group;
    leaveOtherLands(bandits);
    HeroList chiefs = idleChiefs(bandits);
    if (chiefs.empty()) return;

    int room = kMaxCamps - countOf(campsOf(bandits));
    for (const DataCity* city : restlessCities(bandits)) {
        // Room is spent by looking at a city, not by camping there: with no camp standing only the
        // first city is considered, and with one standing none is.
        if (room-- > 0) considerCamp(bandits, *city);
    }
    for (DataSheshi* camp : campsOf(bandits)) raidFrom(*camp, bandits, chiefs);
    if (AI_JUNSHI::doArmyActions(legion, AI_JUNSHI::ArmyTurnEnd::AfterAnArmyThatActed))
        trace(Dbg::AICommonLog, "AI sb finished with {0}ms", Misc::DeltaTime(start));
}

}  // namespace AI
