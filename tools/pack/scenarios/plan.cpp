/*
 * Reads the JSON of a scenario into a Plan, one force after another in the order of the source.
 * Each force is checked against those already in the plan, so of two that claim the same house or
 * city, the later is refused. The force being read joins the plan only when it is complete. Within
 * a force, the ruler is needed to read the cities, and the cities to check the arsenal. The
 * lookups on Plan serve these checks as well as later stages.
 */
#include "pack/scenarios/plan.h"

#include <algorithm>

#include "pack/officers/cells.h"
#include "state/records/const/enum_names.h"

namespace pack {
namespace {

constexpr int kHardest = 5;
constexpr int kHighestLevel = 4;
constexpr int kMostTroops = 300;

bool holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void addHouse(ForcePlan& force, const Json& key, const Plan& plan, const ScenarioFile& file) {
    const int house = file.house(key);
    if (isBanditHouse(house)) file.fail(key.dump(), "bandits hold no cities");
    if (plan.forceOfHouse(house)) file.fail(key.dump(), key.dump() + " belongs to two forces");
    force.houses.push_back(house);
}

// The force being read is not yet in plan.forces, so it has to be asked separately.
void post(ForcePlan& force, const Officer& officer, int city, const Plan& plan, const ScenarioFile& file) {
    const auto hasHim = [&](const ForcePlan& other) { return other.postings.contains(officer.id()); };
    if (hasHim(force) || std::ranges::any_of(plan.forces, hasHim))
        file.fail(officer.name, officer.name + " is posted twice");
    force.postings.set(officer.id(), city);
}

void readCities(ForcePlan& force, const Json& cities, const Plan& plan, const ScenarioFile& file) {
    // A force without cities would have no capital and no seat for its ruler.
    if (!cities.isObject() || cities.members().empty())
        file.fail(force.ruler->name, force.key + " has no city");
    for (const auto& [key, officers] : cities.members()) {
        const int city = file.place(key);
        const std::string quoted = Json(key).dump();
        if (file.chronicle().places.find(city)->kind != PlaceKind::City)
            file.fail(quoted, quoted + " is not a city");
        if (plan.ownerOf(city)) file.fail(quoted, quoted + " belongs to two forces");
        // The list is empty only at the first city, which thus becomes the capital and the ruler's
        // seat. He must not be named again under any city, since post would refuse him as posted
        // twice.
        if (force.cities.empty()) post(force, *force.ruler, city, plan, file);
        force.cities.push_back(city);
        for (const Json& name : officers.items()) post(force, file.officer(name), city, plan, file);
    }
}

ForcePlan readForce(const Json& source, const Plan& plan, const ScenarioFile& file) {
    file.allowOnly(source, {"house", "also", "ruler", "name", "rank", "difficulty", "level", "troops",
                            "technologies", "cities", "arsenal", "about"});
    ForcePlan force;
    addHouse(force, source["house"], plan, file);
    for (const Json& key : itemsOf(source["also"])) addHouse(force, key, plan, file);
    // The member "house" was added before those in "also", so the front is the force's own house
    // and gives it its id.
    force.id = force.houses.front();
    force.key = source["house"].asString();
    // Must be set before readCities, which posts the ruler and names him in an error.
    force.ruler = &file.officer(source["ruler"]);
    if (source.find("name")) force.stateName = file.wording(source["name"]);
    force.about = file.wording(source["about"]);
    force.difficulty = file.integer(source, "difficulty", 1, kHardest);
    // Members that are left out keep the defaults of ForcePlan, such as level 1 and troops 100.
    // The difficulty has no such way out and must be given.
    if (source.find("level")) force.level = file.integer(source, "level", 1, kHighestLevel);
    if (source.find("troops")) force.troops = file.integer(source, "troops", 1, kMostTroops);
    if (source.find("rank")) force.rank = file.enumerator<CONST::JUEWEI>(source["rank"]);
    for (const Json& name : itemsOf(source["technologies"]))
        force.technologies.push_back(file.enumerator<CONST::TECHID>(name));
    readCities(force, source["cities"], plan, file);
    if (const Json* arsenal = source.find("arsenal")) {
        force.arsenal = file.place(arsenal->asString());
        // Works only after readCities has filled the list. With no arsenal in the source, the id
        // stays 0 and nothing is checked.
        if (!holds(force.cities, force.arsenal))
            file.fail("\"arsenal\"", arsenal->dump() + " is not a city of " + force.key);
    }
    return force;
}

}  // namespace

// The pointer leads into the vector of forces, so it must not be kept while forces are still being
// added.
const ForcePlan* Plan::forceOfHouse(int house) const {
    for (const ForcePlan& force : forces)
        if (holds(force.houses, house)) return &force;
    return nullptr;
}

const ForcePlan* Plan::ownerOf(int city) const {
    for (const ForcePlan& force : forces)
        if (holds(force.cities, city)) return &force;
    return nullptr;
}

bool Plan::isFront(const Place& city) const {
    return std::ranges::any_of(city.neighbours, [&](int neighbour) {
        // A neighbour that no force owns does not make a front. Owners are compared by address,
        // which works because both pointers lead into the same vector.
        return ownerOf(neighbour) && ownerOf(neighbour) != ownerOf(city.id);
    });
}

Plan readPlan(const ScenarioFile& file) {
    const Json& source = file.root();
    file.allowOnly(source, {"title", "description", "year", "month", "careers", "timeless", "dead", "forces",
                            "league", "relations", "events"});
    Plan plan;
    plan.year = file.integer(source, "year", kEarliestYear, kLatestYear);
    plan.month = file.integer(source, "month", 1, 12);
    // The year is read first because it bounds this one: a scenario of 200 may use the careers of
    // 198, but not those of 201. Without the member, both years are the same.
    plan.careersYear =
        source.find("careers") ? file.integer(source, "careers", kEarliestYear, plan.year) : plan.year;
    plan.timeless = source.find("timeless") && source["timeless"].asBool();
    for (const Json& name : itemsOf(source["dead"])) plan.dead.push_back(file.officer(name).id());
    // Each call sees the forces read so far through the plan, and that is what lets it find double
    // claims.
    for (const Json& force : itemsOf(source["forces"])) plan.forces.push_back(readForce(force, plan, file));
    if (plan.forces.size() < 2) file.fail("\"forces\"", "a war needs two forces");
    return plan;
}

}  // namespace pack
