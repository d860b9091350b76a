/*
 * Keeps a list of reward points in step with the areas where the player's armies stand, and trades
 * a point for a reward once an advert has been watched to the end. updateMysteryInMap drops and
 * adds points and then has them drawn, and checkAndPlay uses them up. The list lives for the whole
 * program, so initOnce has to empty it between maps.
 */
#include "commands/mysteries.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "base/translate.h"
#include "ports/adverts.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "ports/questions.h"
#include "rules/effects/notices.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

using CONST::FLYNUMBERTYPE;

namespace MysteryManager {
namespace {

constexpr int kSoldiers = 5000;
constexpr int kFood = 10000;

struct Point {
    GridXY xy;
    // A new point stays dim, and cannot be collected, until updateMysteryEnableDisable has looked
    // at it.
    bool lit = false;
};

std::vector<Point> points;

struct Reward {
    const char* key;
    FLYNUMBERTYPE shownAs;
    int (*grant)(DataArmy&);  // gives the amount to show, whether or not the army had room for it
};

int reinforce(DataArmy& army) {
    army.setSoldier(army.soldier + kSoldiers);
    return kSoldiers;
}

int rally(DataArmy& army) {
    army.setQili(army.MaxQili());
    return army.MaxQili();
}

int provision(DataArmy& army) {
    army.setFood(army.food + kFood);
    return kFood;
}

// Sets each hero to the maximum, but the number shown is that maximum once, not a sum over the
// heroes.
int heal(DataArmy& army) {
    for (DataHero* hero : army.herolist) hero->setHp(DataHero::kMaxHp);
    return DataHero::kMaxHp;
}

constexpr Reward kRewards[] = {
    {"SYS.MYSTERY_RECOVERY_SOLDIER", FLYNUMBERTYPE::SOLDIER, reinforce},
    {"SYS.MYSTERY_RECOVERY_QILI", FLYNUMBERTYPE::QILI, rally},
    {"SYS.MYSTERY_RECOVERY_FOOD", FLYNUMBERTYPE::FOOD, provision},
    {"SYS.MYSTERY_RECOVERY_TILI", FLYNUMBERTYPE::HP, heal},
};

const Reward* chooseReward() {
    std::vector<std::string> options;
    for (const Reward& reward : kRewards) options.push_back(Translate::Str(reward.key));
    options.push_back(Translate::Str("SYS.MYSTERY_QUIT"));
    const int choice = ports::questions().choose(options);
    // The options stand in the order of kRewards with quitting last, so choices 0 to 3 are rewards
    // and 4 gives null.
    return choice < countOf(kRewards) ? &kRewards[choice] : nullptr;
}

int areaOf(const Point& point) { return MapData::getTile(point.xy)->cityid; }

void removePoint(GridXY xy) {
    std::erase_if(points, [=](const Point& point) { return point.xy == xy; });
    ports::map().delMystery(xy);
}

// An area with no tile free of a sheshi gets no point, and is tried again at the next update.
void placePointIn(int area) {
    const std::vector<GridXY> openGround = filtered(MapData::getCityXyList(area), [](GridXY xy) {
        return MapData::getTile(xy)->sheshiid == CONST::SHESHI::ID_INVALID;
    });
    if (!openGround.empty()) points.push_back({DataHelper::randomOneInList(openGround)});
}

}  // namespace

void initOnce() { points.clear(); }

void updateMysteryInMap() {
    std::vector<int> areas;
    // Two armies in one area list it twice. That does no harm, as the second turn below finds the
    // point that the first one placed.
    for (const DataArmy* army : Datacenter::getArmys(isArmyCanTouch)) areas.push_back(army->tile()->cityid);

    // Goes over a copy, because removePoint erases from the list itself and would invalidate the
    // loop's iterators.
    for (const Point& point : std::vector(points)) {
        if (contains(areas, areaOf(point))) continue;
        Log::warning("remove mystery at {0}", point.xy.ToString());
        removePoint(point.xy);
    }
    for (const int area : areas) {
        if (std::ranges::find(points, area, areaOf) == points.end()) placePointIn(area);
    }
    updateMysteryEnableDisable();
}

void updateMysteryEnableDisable() {
    for (Point& point : points) {
        point.lit = ports::adverts().isRvReady();
        ports::map().showMystery(point.xy, point.lit);
    }
}

bool isArmyCanTouch(const DataArmy& army) { return LogicHelper::isPlayerLegion1(army.subgroup); }

void checkAndPlay(DataArmy& army) {
    const auto point = std::ranges::find(points, army.cxy, &Point::xy);
    if (!isArmyCanTouch(army) || point == points.end() || !point->lit) return;

    // The question and the advert both wait, so the iterator is not used past this point and the
    // removal goes by position.
    const Reward* reward = chooseReward();
    // Quitting, or an advert not watched to the end, leaves the point on the map for another try.
    if (!reward || ports::adverts().ShowRV() != ADSHOW_RS::COMPLETED) return;

    removePoint(army.cxy);
    // Asks for the adverts' readiness again, as one has just been shown, so that the remaining
    // points are lit or dimmed to match.
    updateMysteryEnableDisable();
    ports::effects().playFlyNumber(army.cxy, reward->grant(army), reward->shownAs, true);
}

}  // namespace MysteryManager
