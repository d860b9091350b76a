/*
 * Settles in stages where each officer stands. First his career alone gives him a standing, then
 * the plan's postings overrule it, then members still without a city are spread over their force's
 * cities, and last each bandit house gets its chief. The stages share one Muster and depend on
 * their order, since city 0 in a force's member means that he is still to be placed. Whatever
 * cannot be satisfied ends in file.fail, which throws, so a returned muster has passed these
 * checks.
 */
#include "pack/scenarios/muster.h"

#include <algorithm>
#include <tuple>

namespace pack {
namespace {

using enum CONST::HEROSTATE;

constexpr int kYoungestOfficer = 12;
constexpr int kWellKnownCharm = 60;  // a masterless man with less must be searched for
constexpr int kFrontStaff = 5;       // with fewer, the computer mounts no attack from a city

// A man whose death year is the starting year still counts as alive, unless plan.dead lists him.
// In a timeless plan nobody is dead, not even those listed.
bool isDead(const Officer& officer, const Plan& plan) {
    return !plan.timeless &&
           (officer.info.dyear < plan.year || std::ranges::count(plan.dead, officer.id()) > 0);
}

Standing masterless(const Officer& officer, int city) {
    return {officer.info.mei >= kWellKnownCharm ? ZAIYE : WEIFAXIAN, 0, city};
}

// Death is tested first, because the career may well have a step for a year after it. The call to
// front() relies on standingByCareer having dealt with empty careers.
Standing standingInHistory(const Officer& officer, const Plan& plan) {
    if (isDead(officer, plan)) return {DEAD, 0, officer.home};
    const CareerStep* step = officer.stepIn(plan.careersYear);
    if (!step) return {WEIDENGCHANG, 0, officer.career.front().city};
    if (step->calling == Calling::Hidden) return {WEIFAXIAN, 0, step->city};
    if (step->calling == Calling::Free) return {ZAIYE, 0, step->city};
    // A force answers for all its houses, so he may join one whose id is that of another house.
    // City 0 leaves the choice to postTheRest. If no force of the plan holds his house, he is
    // masterless where he served.
    const ForcePlan* force = plan.forceOfHouse(step->house);
    return force ? Standing{YIBAN, force->id, 0} : masterless(officer, step->city);
}

// Outside time, he serves the force that he served longest.
Standing standingOutsideTime(const Officer& officer, const Plan& plan) {
    Standing standing = masterless(officer, officer.home);
    int longest = 0;
    for (const ForcePlan& force : plan.forces) {
        int years = 0;
        for (const int house : force.houses) years += officer.yearsWith(house);
        // Only a longer service replaces the choice, so the earlier force in the plan wins a tie
        // and zero years never count. Three years with one house and four with another of the same
        // force make 7, which beats 6 elsewhere.
        if (years <= longest) continue;
        longest = years;
        standing = {YIBAN, force.id, 0};
    }
    return standing;
}

Standing standingByCareer(const Officer& officer, const Plan& plan) {
    if (officer.career.empty()) return {WEIDENGCHANG, 0, officer.home};
    // The first career step alone decides this, before the year is looked at. The id of the bandit
    // house serves as the force id.
    if (const int house = officer.career.front().house; isBanditHouse(house)) return {YIBAN, house, 0};
    return plan.timeless ? standingOutsideTime(officer, plan) : standingInHistory(officer, plan);
}

void applyPostings(Muster& muster, const ForcePlan& force, const Plan& plan, const ScenarioFile& file) {
    for (const auto& [id, city] : force.postings) {
        const Officer& officer = file.chronicle().roster.at(id);
        if (isDead(officer, plan)) file.fail(officer.name, officer.name + " is dead by then");
        // Born in 190, he is refused in 201 at 11 and accepted in 202 at 12.
        if (!plan.timeless && plan.year - officer.info.byear < kYoungestOfficer)
            file.fail(officer.name, officer.name + " is too young");
        // The ruler is among the postings, since readCities puts him in the first city. He is told
        // apart by address, so both references must lead into the same roster.
        muster.set(id, {&officer == force.ruler ? MASTER : YIBAN, force.id, city});
    }
}

// Every city gets one officer, then the front gets its staff, and then the front and the capital get twice
// as many as the rear. Between equal needs, he goes home.
int neediestCity(const Officer& officer, const ForcePlan& force, const Table<int, int>& staff,
                 const Plan& plan, const Places& places) {
    // Tuples compare from left to right and the smallest wins. A front city with 6 officers and a
    // rear city with 3 both give (2, 6), so his home decides, as false sorts before true. If that
    // is equal too, the city listed first is taken.
    return *std::ranges::min_element(force.cities, {}, [&](int city) {
        const int count = staff.at(city);
        const bool front = plan.isFront(*places.find(city));
        const int urgency = count == 0 ? 0 : front && count < kFrontStaff ? 1 : 2;
        const bool important = front || city == force.cities.front();
        return std::tuple(urgency, important ? count : 2 * count, city != officer.home);
    });
}

void postTheRest(Muster& muster, const ForcePlan& force, const Plan& plan, const ScenarioFile& file) {
    const Chronicle& chronicle = file.chronicle();
    Table<int, int> staff;
    // Postings are counted before anyone is spread, so a city that was staffed by hand waits its
    // turn.
    for (const int city : force.cities) staff.set(city, countServingIn(city, muster));
    for (const Officer* officer : membersOf(force.id, muster, chronicle.roster)) {
        int& city = muster.at(officer->id()).city;
        if (city != 0) continue;
        city = neediestCity(*officer, force, staff, plan, chronicle.places);
        // The next officer must see this one counted, or all would choose the same city.
        ++staff.at(city);
    }
    // Empty cities go first in neediestCity, so a zero here means that the force ran out of
    // members to place.
    for (const auto& [city, count] : staff) {
        const std::string& key = chronicle.places.find(city)->key;
        if (count == 0) file.fail(Json(key).dump(), force.key + " has no officer left for " + key);
    }
}

void chooseBanditChiefs(Muster& muster, const ScenarioFile& file) {
    for (const House& house : file.chronicle().houses.all) {
        if (!isBanditHouse(house.id)) continue;
        const auto band = membersOf(house.id, muster, file.chronicle().roster);
        if (band.empty()) file.fail({}, "no officer serves the bandits of " + house.key);
        muster.at(band.front()->id()).state = MASTER;
    }
}

}  // namespace

Muster musterOfficers(const Plan& plan, const ScenarioFile& file) {
    Muster muster;
    for (const Officer& officer : file.chronicle().roster)
        muster.set(officer.id(), standingByCareer(officer, plan));
    // All postings must come before any spreading. A posting can take a man from another force,
    // which would otherwise have counted on him for one of its own cities.
    for (const ForcePlan& force : plan.forces) applyPostings(muster, force, plan, file);
    for (const ForcePlan& force : plan.forces) postTheRest(muster, force, plan, file);
    chooseBanditChiefs(muster, file);
    return muster;
}

std::vector<const Officer*> membersOf(int force, const Muster& muster, const Roster& roster) {
    std::vector<const Officer*> members;
    for (const auto& [id, standing] : muster)
        if (standing.force == force) members.push_back(&roster.at(id));
    // Officers of equal rank in this value keep the muster's order, so the same source gives the
    // same result each time.
    std::ranges::stable_sort(members, std::greater{},
                             [](const Officer* officer) { return officer->info.tong; });
    return members;
}

// The test for a force leaves out the masterless men who merely live in the city.
int countServingIn(int city, const Muster& muster) {
    return static_cast<int>(std::ranges::count_if(
        muster, [&](const auto& entry) { return entry.second.force != 0 && entry.second.city == city; }));
}

}  // namespace pack
