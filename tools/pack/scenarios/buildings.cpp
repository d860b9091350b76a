// The cities, passes and harbours of a scenario, with the garrisons and stores that their owners give them.
#include <algorithm>

#include "pack/scenarios/draft.h"
#include "state/records/building.h"
#include "state/records/const.h"
#include "state/records/sheshi.h"

namespace pack {
namespace {

using CONST::WEAPON;

// The computer marches only with the men and arms that it can spare, so the front has more.
constexpr int kFrontSoldiers = 18000;
constexpr int kRearSoldiers = 9000;
constexpr int kSoldiersPerOfficer = 1000;
// Officers above this number add neither soldiers nor gold to their city.
constexpr int kMostOfficersCounted = 10;
constexpr int kGateSoldiers = 5000;
constexpr int kHarbourSoldiers = 3000;

constexpr int kMonthsOfGoldInStore = 4;
constexpr int kGoldPerOfficer = 300;
constexpr int kFoodPerGold = 5;  // also the price of food
// A lower limit for the food of a city, but the whole store of a pass or harbour.
constexpr int kLeanestFoodPerSoldier = 2;
constexpr int kOutpostGold = 1000;

constexpr int kMorale = 80;
constexpr int kOwnedOrder = 85;
constexpr int kUnownedOrder = 60;
constexpr int kConscripts = 2500;

// In percent of the garrison. A city has twice as much of the arm it is known for.
struct ArmStock {
    WEAPON weapon;
    CONST::CITYSPEC speciality;
    int percent;
};
// The percentages add up to 100, one weapon for each soldier. A speciality doubles its own share
// and takes nothing from the others, so such a city has arms to spare.
constexpr ArmStock kArmStocks[] = {
    {WEAPON::QIANG, CONST::CITYSPEC::QIANG, 30},
    {WEAPON::JI, CONST::CITYSPEC::JI, 25},
    {WEAPON::NU, CONST::CITYSPEC::NU, 25},
    {WEAPON::JUNMA, CONST::CITYSPEC::JUNMA, 20},
};

// The specialities are bits of one number, so a city can be known for several at once.
bool isKnownFor(const Place& place, CONST::CITYSPEC speciality) {
    return (place.specialities & static_cast<int>(speciality)) != 0;
}

// Rounds down, as the integer division drops the rest: 5250 becomes 5200.
int toHundreds(int amount) { return amount / 100 * 100; }

// Reads building.soldier, so the garrison must be set before. With 18000 soldiers, a stock of 30
// percent gives 5400 weapons, or 10800 where the city is known for them.
void arm(DataBuilding& building, const Place& place) {
    for (const ArmStock& stock : kArmStocks) {
        const int percent = isKnownFor(place, stock.speciality) ? 2 * stock.percent : stock.percent;
        building.weapons[stock.weapon] = toHundreds(building.soldier * percent / 100);
    }
}

// Merchants come every third month, and to a great city in two months of three.
int merchantMonths(const Place& city) {
    // The id shifts the months, so cities do not all have merchants at the same time. Months count
    // from 0: for city 4, (month + 4) % 3 is 0 in months 2, 5, 8 and 11, and a great city adds 0,
    // 3, 6 and 9, where the rest is 1.
    const int visitsPerSeason = isKnownFor(city, CONST::CITYSPEC::DADUSHI) ? 2 : 1;
    int mask = 0;
    for (int month = 0; month < 12; ++month)
        if ((month + city.id) % 3 < visitsPerSeason) mask |= 1 << month;
    return mask;
}

// Runs for owned cities only, after found and the defaults of addCity, and replaces the order that
// was set there.
void garrisonCity(DataCity& city, const Place& place, const ForcePlan& owner, const Draft& draft) {
    const bool front = draft.plan.isFront(place);
    // The first city in the force's list counts as its capital, so that list must not be empty and
    // its order matters.
    const bool capital = place.id == owner.cities.front();
    const int officers = std::min(countServingIn(place.id, draft.muster), kMostOfficersCounted);
    const int soldiers = (front || capital ? kFrontSoldiers : kRearSoldiers) + officers * kSoldiersPerOfficer;
    // `troops` is a percentage. A rear city with 3 officers has 9000 + 3000 = 12000 soldiers, and
    // at 85 percent 10200 remain.
    city.soldier = toHundreds(soldiers * owner.troops / 100);
    city.gold = place.gold * kMonthsOfGoldInStore + officers * kGoldPerOfficer;
    // Takes the larger of two amounts, so that a poor city with a large garrison can still feed
    // it: 3000 gold would give 15000 food, but 20000 soldiers raise that to 40000.
    city.food = std::max(city.gold * kFoodPerGold, city.soldier * kLeanestFoodPerSoldier);
    city.zhian = kOwnedOrder;
    city.bingyi = kConscripts;
    arm(city, place);
    city.weapons[WEAPON::CHONGCHE] = front || capital ? 1 : 0;
    city.weapons[WEAPON::JINGLAN] = isKnownFor(place, CONST::CITYSPEC::BINGQI) ? 1 : 0;
    city.weapons[WEAPON::LOUCHUAN] = isKnownFor(place, CONST::CITYSPEC::SHUIJUN) ? 3 : 0;
}

void garrisonOutpost(DataBuilding& outpost, const Place& place) {
    outpost.soldier = place.kind == PlaceKind::Gate ? kGateSoldiers : kHarbourSoldiers;
    outpost.gold = kOutpostGold;
    // Depends on the soldiers set above, as does arm below.
    outpost.food = outpost.soldier * kLeanestFoodPerSoldier;
    arm(outpost, place);
}

// Gives a building its owner, who is that of the city it stands by, and its facility on the map.
void found(DataBuilding& building, const Place& place, Draft& draft) {
    building.id = place.id;
    // Has to come before arm writes its amounts, as this assignment replaces the whole set of
    // weapons.
    building.weapons = DataHelper::initWeaponDic();
    if (const ForcePlan* owner = draft.plan.ownerOf(place.city)) {
        building.groupid = owner->id;
        building.subgroupid = CONST::SUBGROUP::ID_1;
        building.qili = kMorale;
    }
    // The facility has the same id as its building, so one number leads to both.
    DataSheshi& facility = draft.story.sheshis.add(place.id);
    facility.id = facility.buildingid = place.id;
    // The value of PlaceKind is stored as the facility type, so the numbers of the two must agree.
    facility.type = static_cast<int>(place.kind);
    // Copied from the building, so the owner must have been set above.
    facility.groupid = building.groupid;
    facility.hp = place.durability;
    facility.comp = true;
    facility.xy = {place.x, place.y};
    facility.angle = place.angle;
}

void describe(BuildingFix& fix, const Place& place) {
    fix.id = place.id;
    fix.maxhp = place.durability;
    fix.names = place.names;
}

void addCity(Draft& draft, const Place& place) {
    CityInfo& fix = draft.story.cityfix[place.id];
    describe(fix, place);
    fix.basegoldincome = place.gold;
    fix.basefoodincome = place.food;
    fix.spec = place.specialities;
    fix.zhouid = place.province;
    fix.nbs = place.neighbours;
    fix.robberid = place.bandits;

    DataCity& city = draft.story.citys.add(place.id);
    found(city, place, draft);
    city.shijia = kFoodPerGold;
    city.shangrenmask = merchantMonths(place);
    city.zhian = kUnownedOrder;
    // A city that nobody owns skips this and keeps the lower order, without getting a garrison or
    // stores here.
    if (const ForcePlan* owner = draft.plan.ownerOf(place.id)) garrisonCity(city, place, *owner, draft);
}

// The caller creates both records in the tables for gates or harbours, so one function serves
// either kind.
void addOutpost(Draft& draft, const Place& place, DataBuilding& outpost, BuildingFix& fix) {
    describe(fix, place);
    found(outpost, place, draft);
    // found has just set the owner, so it must run first. Without one the outpost gets no men,
    // arms or stores here.
    if (outpost.groupid != 0) garrisonOutpost(outpost, place);
}

}  // namespace

void addBuildings(Draft& draft) {
    DataStory& story = draft.story;
    const Places& places = draft.chronicle.places;
    for (const Place& city : places.cities) addCity(draft, city);
    for (const Place& gate : places.gates)
        addOutpost(draft, gate, story.stations.add(gate.id), story.stationfix[gate.id]);
    for (const Place& harbour : places.harbours)
        addOutpost(draft, harbour, story.harbors.add(harbour.id), story.harborfix[harbour.id]);
}

}  // namespace pack
