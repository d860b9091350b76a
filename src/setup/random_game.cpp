/*
 * Builds a random game on a private copy of a scenario. The old political state is wiped first, so
 * that the counts of cities and heroes taken afterwards are those that can really be dealt. Forces
 * are then founded under ids from the scenario, shuffled cities and heroes are handed out in equal
 * shares, and the heroes left over are scattered. The running game is not touched before linkGame
 * at the end, so an exception on the way leaves it alone.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "rules/formulas/chance.h"
#include "setup/dealing.h"
#include "setup/linking/link_game.h"
#include "setup/new_game.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/options.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/hero_place.h"

using namespace CONST;

namespace Datacenter {
namespace {

constexpr int kFewestForces = 2;
constexpr int kFirstExtra = 714;  // bandits and stock speakers, who take no part
constexpr int kLastExtra = 762;
constexpr float kShareToDiscover = 0.3f;

int draw(int min, int max) { return Rng::rules().range(min, max); }

void vacate(const auto& buildings) {
    for (DataBuilding* building : buildings) {
        building->groupid = GROUP::ID_INVALID;
        building->subgroupid = SUBGROUP::ID_1;
        building->taishouid = HERO::ID_INVALID;
        building->soldier = building->gold = building->food = 0;
    }
}

void wipePolitics(DataSave& game) {
    game.groups = {};
    game.relations = {};
    game.allygroups = {};
    game.armys = {};
    game.tasks = {};
    // These heroes go before anything is counted or shuffled, or they would be dealt to forces or
    // scattered like the others.
    for (int id = kFirstExtra; id <= kLastExtra; ++id) game.heros.remove(id);
    for (DataHero* hero : game.heros) hero->guanzhiid = GUANZHI::NONE;
    for (DataSheshi* sheshi : game.sheshis) sheshi->groupid = GROUP::ID_INVALID;
    vacate(game.citys);
    vacate(game.harbors);
    vacate(game.stations);
}

// Lowers the number wanted to what can be dealt. A request for 1 is raised to 2, yet a scenario
// with a single city still gives one force, because the second limit is applied after the clamp.
std::vector<int> chooseForceIds(const DataSave& game, int wanted) {
    std::vector<int> ids;
    for (const auto& [id, fix] : game.story->groupfix) {
        if (fix && !fix->robber) ids.push_back(id);
    }
    const int count = std::clamp(wanted, kFewestForces, Cfg::RANDOM_MODE_CFG::MAX_RANDOM_GROUP);
    // The minimum includes the ids themselves, so this can shorten the list but not pad it with
    // zeros. It also gives each force a city and at least one hero, on which randomStory relies.
    ids.resize(std::min({count, countOf(ids), countOf(game.citys), countOf(game.heros)}));
    if (ids.empty()) throw std::runtime_error("the scenario has no forces, cities or heroes to deal out");
    return ids;
}

DataGroup newForce(int id) {
    DataGroup force;
    force.id = id;
    force.active = true;
    force.fangzheng = ZHANLUE::ZHONGHUATONGYI;
    force.jueweiid = static_cast<JUEWEI>(draw(0, static_cast<int>(JUEWEI::ZHOUCISHI) + 1));
    return force;
}

void stock(DataCity& city) {
    city.gold = 1000 * draw(4, 10);
    city.food = 5000 * draw(2, 8);
    city.soldier = 1000 * draw(8, 11);
    city.qili = draw(50, 90);
    city.zhian = draw(50, 90);
}

// The first of the heroes becomes the master.
void settle(DataSave& game, DataGroup& group, DataCity& city, std::span<DataHero* const> heroes) {
    // The city is granted first, because enlisting the heroes needs the seat that this returns.
    const DataSheshi& seat = dealing::grantCity(game, city, group);
    stock(city);

    // The span must not be empty. The same hero leads the force and its first subgroup.
    group.masterid = group.subgroups[0]->leaderid = heroes.front()->id;
    for (DataHero* hero : heroes) {
        dealing::enlist(*hero, group, seat);
        if (hero->id == HERO::ID_QELVOR) Log::info("QELVOR in city {0}", city.id);
    }
}

void scatter(const DataSave& game, std::span<DataHero* const> heroes) {
    const auto homes = filtered(game.sheshis.list(), &DataSheshi::standsForBuilding);
    for (DataHero* hero : heroes) {
        hero->groupid = GROUP::ID_INVALID;
        hero->subgroupid = SUBGROUP::ID_1;
        hero->zhong = 0;
        hero->state = DataHelper::isSucc(kShareToDiscover) ? HEROSTATE::WEIFAXIAN : HEROSTATE::WEIDENGCHANG;
        setHeroCurInSheshi(*hero, Rng::rules().pick(homes)->id);
        if (hero->id == HERO::ID_QELVOR)
            Log::info("QELVOR in facility {0}, {1}", hero->sheshiid, hero->state);
    }
}

}  // namespace

void randomStory(const RandomModeParam& param) {
    const std::shared_ptr<DataSave> game = gameFromStory(param.ref_story_id);
    wipePolitics(*game);

    for (const int id : chooseForceIds(*game, param.group_num)) dealing::foundForce(*game, newForce(id));
    const std::vector<DataGroup*> forces = game->groups.list();
    Rng::rules().pick(forces)->isplayer = true;

    const std::vector<DataCity*> cities = DataHelper::randomList(game->citys.list());
    const HeroList heroes = DataHelper::randomList(game->heros.list());
    // With 100 heroes and 7 forces the limit is 14: a request for 20 gives 14 each, and 2 heroes
    // are left to scatter. The limit cannot fall below 1, as clamp requires, since there are no
    // more forces than heroes.
    const int share = std::clamp(param.hero_num, 1, countOf(heroes) / countOf(forces));
    std::span<DataHero* const> undealt = heroes;
    for (size_t i = 0; i < forces.size(); ++i) {
        // Taking the next share from the front of the shuffled list keeps a hero from being dealt
        // twice.
        settle(*game, *forces[i], *cities[i], undealt.first(share));
        undealt = undealt.subspan(share);
    }
    scatter(*game, undealt);

    linkGame(game, true);
}

}  // namespace Datacenter
