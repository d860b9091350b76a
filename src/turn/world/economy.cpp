/*
 * Brings gold and food into the buildings that have an owner, takes pay and rations out again, and
 * keeps the cities' prices, merchants and black markets up to date. Gold and food share one path:
 * a constant record names the formula, the stock, its setter and the two skills, and the
 * collecting functions work from that record alone. Feeding has a form for buildings and one for
 * armies, and each calls its own form of starving before it takes the food. Losses are capped by
 * what is there, and the numbers are queued as they arise and waited for once at the end of a
 * pass.
 */
#include "turn/world/economy.h"

#include "base/numeric.h"
#include "base/random.h"
#include "base/tasks.h"
#include "ports/effects.h"
#include "rules/effects/army_death.h"
#include "rules/effects/facilities.h"
#include "rules/formulas/income.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/totals.h"
#include "rules/formulas/trade.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"
#include "turn/world/flying_numbers.h"

namespace TurnLoop {
namespace {

using CONST::FLYNUMBERTYPE;
using CONST::SKILLID;

constexpr float kSkilledShare = 1.5f;  // of the usual income, with an officer who has the knack
constexpr float kInstalmentShare = 0.5f;

// What a turn of hunger costs, from the first number up to but without the second.
struct Loss {
    int least;
    int limit;

    // The cap keeps a loss from exceeding the stock: a garrison of 60 that draws 700 loses 60, and
    // an empty one loses nothing.
    int draw(int atMost) const { return std::min(atMost, Rng::rules().range(least, limit)); }
};
// The limit is left out of the draw, so this costs 1 to 3 points, the garrison 100 to 1499 men and
// morale 5 to 9.
constexpr Loss kLostOrder{1, 4};
constexpr Loss kLostGarrison{100, 1500};
constexpr Loss kLostMorale{5, 10};

std::vector<DataBuilding*> ownedBuildings() {
    return Datacenter::getBuildings([](const DataBuilding& building) { return building.group != nullptr; });
}

/// Gold or food: how much a building takes in, where it is kept, and the skills that change how it comes.
struct Income {
    // Pointers to a function and to members, so that one routine can serve both goods. The stock
    // and its setter must belong to the same good.
    int (*amount)(const DataBuilding&);
    int DataBuilding::* stock;
    void (DataBuilding::*setStock)(int);
    FLYNUMBERTYPE number;
    SKILLID instalments;  // smaller shares, more often
    SKILLID knack;        // a larger share
};
constexpr Income kGold{.amount = DataHelper::calcActGoldIncome,
                       .stock = &DataBuilding::gold,
                       .setStock = &DataBuilding::setGold,
                       .number = FLYNUMBERTYPE::GOLD,
                       .instalments = SKILLID::ZHENGSHUI,
                       .knack = SKILLID::FUHAO};
constexpr Income kFood{.amount = DataHelper::calcActFoodIncome,
                       .stock = &DataBuilding::food,
                       .setStock = &DataBuilding::setFood,
                       .number = FLYNUMBERTYPE::FOOD,
                       .instalments = SKILLID::ZHENGSHOU,
                       .knack = SKILLID::MIDAO};

// An income of 200 brings 300 at a share of 1.5 and 100 at 0.5. An amount below 1 changes nothing
// and shows no number.
void collect(const Income& income, DataBuilding& building, float share) {
    const int amount = toInt(income.amount(building) * share);
    if (amount < 1) return;
    (building.*income.setStock)(building.*income.stock + amount);
    queueNumber(building.sheshi->xy, amount, income.number);
}

/// The income of every owned building that does not take it in instalments.
void collectWhole(const Income& income) {
    for (DataBuilding* building : ownedBuildings()) {
        // The same skill test, reversed, picks the buildings in collectInstalments, so no building
        // is paid by both.
        if (building->hasSkill(income.instalments)) continue;
        collect(income, *building, building->hasSkill(income.knack) ? kSkilledShare : 1.0f);
    }
    waitForNumbers();
}

void collectInstalments(const Income& income) {
    for (DataBuilding* building : ownedBuildings()) {
        // The knack is not asked about here: a building with both skills still gets the plain half
        // share.
        if (building->hasSkill(income.instalments)) collect(income, *building, kInstalmentShare);
    }
    waitForNumbers();
}

// Takes the loss as a positive count and turns the sign itself. A loss of zero shows nothing.
void showLoss(GridXY xy, int loss, FLYNUMBERTYPE type) {
    if (loss > 0) queueNumber(xy, -loss, type);
}

// Public order suffers in cities alone, while the garrison shrinks in every kind of building. A
// garrison that falls to zero does not cost the owner the building here.
void starve(DataBuilding& building) {
    if (DataCity* city = building.asCity()) {
        const int unrest = kLostOrder.draw(city->zhian);
        city->setZhian(city->zhian - unrest);
        showLoss(city->sheshi->xy, unrest, FLYNUMBERTYPE::ZHIAN);
    }
    const int deserters = kLostGarrison.draw(building.soldier);
    building.setSoldier(building.soldier - deserters);
    showLoss(building.sheshi->xy, deserters, FLYNUMBERTYPE::SOLDIER);
}

void feed(DataBuilding& building) {
    // Hunger is judged before anything is eaten. With 300 food and a need of 500 the building
    // starves and then eats the 300; with exactly 500 it does not starve.
    if (building.food < building.foodoutcome) starve(building);
    const int eaten = std::min(building.food, building.foodoutcome);
    building.setFood(building.food - eaten);
    showLoss(building.sheshi->xy, eaten, FLYNUMBERTYPE::FOOD);
}

void starve(DataArmy& army) {
    // Without an officer nobody holds the men: all of them desert, and the army is destroyed
    // below.
    const int deserters = army.herolist.empty()
                              ? army.soldier
                              : DataHelper::calcArmySoldierEscape(*army.herolist.front(), army.soldier);
    army.setSoldier(army.soldier - deserters);
    queueNumber(army.cxy, -deserters, FLYNUMBERTYPE::SOLDIER);
    // Leaves before the morale loss, which would otherwise be applied to an army that has just
    // been destroyed.
    if (army.soldier == 0) return LogicHelper::doArmyDead(army);

    const int dismay = kLostMorale.draw(army.qili);
    army.setQili(army.qili - dismay);
    showLoss(army.cxy, dismay, FLYNUMBERTYPE::QILI);
}

void feed(DataArmy& army) {
    // Reckoned from the strength before any desertion, so the men who run off in starve do not
    // lower this turn's need.
    const int rations = DataHelper::calcArmyNeedFood(army.soldier, 1, army.type == CONST::ARMYTYPE::TRANS);
    if (army.food < rations) starve(army);
    // Has to follow starve, which may have destroyed the army. One that survives still eats what
    // little it has.
    if (army.removed()) return;
    const int eaten = std::min(army.food, rations);
    army.setFood(army.food - eaten);
    showLoss(army.cxy, eaten, FLYNUMBERTYPE::FOOD);
}

}  // namespace

void doGoldIncome() { collectWhole(kGold); }

void doGoldIncomeXun() { collectInstalments(kGold); }

void doFoodIncomeSeason() { collectWhole(kFood); }

void doFoodIncomeMonth() { collectInstalments(kFood); }

void doGoldOutcome() {
    for (DataBuilding* building : ownedBuildings()) {
        building->setGold(building->gold - building->goldoutcome);
        queueNumber(building->sheshi->xy, -building->goldoutcome, FLYNUMBERTYPE::GOLD);
    }
    waitForNumbers();
}

void doFoodOutcome() {
    for (DataBuilding* building : ownedBuildings()) {
        // The skill spares a building both the consumption and the hunger, even when its store is
        // empty.
        if (!building->hasSkill(SKILLID::TUNTIAN)) feed(*building);
    }
    for (DataArmy* army : Datacenter::getArmys()) {
        if (!army->removed()) feed(*army);  // an earlier army's fall can take its force with it
    }
    waitForNumbers();
}

void updateShijia() {
    for (DataCity* city : Datacenter::getCitys()) city->shijia = DataHelper::calcShijia(*city);
}

void updateShangrenMaskYear() {
    for (DataCity* city : Datacenter::getCitys()) city->shangrenmask = DataHelper::calcShangrenMask(*city);
}

void closeBlackMarkets() {
    const auto isBlackMarket = [](const DataSheshi& sheshi) {
        return sheshi.type == CONST::SHESHITYPE::HEISHI;
    };
    for (DataSheshi* market : Datacenter::getSheshis(isBlackMarket)) {
        // The position is copied into the task, so the explosion does not depend on the market,
        // which is removed on the next line.
        tasks::start([xy = market->xy] { ports::effects().playExplosion(xy, 1.0f); });
        LogicHelper::removeSheshi(*market);
    }
    // Once, after the last removal, and also when there was no market to close.
    DataHelper::updateMetadata();
}

}  // namespace TurnLoop
