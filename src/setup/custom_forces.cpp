/*
 * Keeps the player's drafted forces in m_customgroups and turns them into real ones in a game
 * about to start. For each draft the force is founded first, then given its city, whose facility
 * becomes the seat, and then its heroes are enlisted there. A city, id or hero that is not
 * available throws std::runtime_error, and what was added before the throw stays in the game.
 */
#include "setup/custom_forces.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/misc.h"
#include "setup/custom_heroes.h"
#include "setup/dealing.h"
#include "setup/lifecycle/forces.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

using namespace CONST;

namespace Datacenter {
namespace {

// In a game that starts in 190, a custom hero appears in 190, was born in 172 and dies in 272.
constexpr int kAgeAtStart = 18;
constexpr int kYearsLeft = 82;

// Supplies grow with the number of officers on top of a fixed base. Three officers give 22000
// food, 18000 soldiers, 5000 gold and 3000 of each of the four weapons; none give 7000, 6000 and
// 2000, and no weapons.
void stock(DataCity& city, int officers) {
    city.food = 5000 * officers + 7000;
    city.soldier = 4000 * officers + 6000;
    city.gold = 1000 * officers + 2000;
    city.qili = 80;
    city.setZhian(90);
    for (const WEAPON weapon : {WEAPON::QIANG, WEAPON::JI, WEAPON::NU, WEAPON::JUNMA})
        city.weapons[weapon] = 1000 * officers;
}

void enlist(DataSave& game, int heroid, const DataGroup& force, const DataSheshi& seat) {
    const DataHero* stored = getCustomHero(heroid);
    // The second test also refuses a hero who is listed twice or already serves another custom
    // force.
    if (!stored || game.heros.contains(heroid)) {
        throw std::runtime_error(strFormat("force {0}: hero {1} is not available", force.id, heroid));
    }
    // A clone has its own HeroInfo, so the dates written below leave the player's stored hero as
    // he is.
    DataHero& hero = addHeroToGame(game, CloneHero(*stored));
    dealing::enlist(hero, force, seat);

    // The dates may be set after the hero is added, because the game's patch and story share this
    // HeroInfo and see the change.
    const int year = game.story->info.syear;
    hero.heroinfo->ayear = year;
    hero.heroinfo->byear = year - kAgeAtStart;
    hero.heroinfo->dyear = year + kYearsLeft;
}

void found(DataSave& game, const DataCustomGroup& custom) {
    DataCity* city = game.citys.find(custom.cityid);
    // Tested before anything is changed, so a refused draft leaves no half-founded force.
    if (!city || game.groups.contains(custom.id)) {
        throw std::runtime_error(
            strFormat("force {0} cannot be founded in city {1}", custom.id, custom.cityid));
    }
    const DataGroup& group = dealing::foundForce(game, DataGroup::FormCustomGroup(custom));
    PrepareStoryPatch(game).groupfix.set(group.id, group.groupfix);

    const DataSheshi& seat = dealing::grantCity(game, *city, group);
    // Counts the listed heroes only: a master missing from the list gets no supplies of his own.
    stock(*city, countOf(custom.heroidlist));

    for (const int heroid : custom.heroidlist) enlist(game, heroid, group, seat);
    // The master may or may not be on the list. Enlisting him again when he is would throw, since
    // he is already in the game.
    if (!contains(custom.heroidlist, custom.masterid)) enlist(game, custom.masterid, group, seat);
}

}  // namespace

DataCustomGroup newCustomGroup() {
    DataCustomGroup group;
    group.id = genCustomGroupId();
    group.color_uint = Misc::RandomColorUINT();
    return group;
}

void addCustomGroup(DataCustomGroup group) {
    // Copied first, because `group` is moved away in the call that needs the id.
    const int id = group.id;
    if (m_customgroups.contains(id)) throw std::invalid_argument(strFormat("the id {0} is taken", id));
    m_customgroups.set(id, std::move(group));
}

void delCustomGroup(int groupid) { m_customgroups.erase(groupid); }

void clearCustomGroup() { m_customgroups.clear(); }

std::vector<DataCustomGroup> getCustomGroups(const Filter<const DataCustomGroup>& filter) {
    std::vector<DataCustomGroup> found;
    for (const auto& [id, group] : m_customgroups) {
        // An empty filter accepts every force.
        if (!filter || filter(group)) found.push_back(group);
    }
    return found;
}

void AppendCustomGroup(DataSave& game) {
    for (const auto& [id, custom] : m_customgroups) found(game, custom);
}

}  // namespace Datacenter
