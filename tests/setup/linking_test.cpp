/*
 * Loads small scenarios built with World and checks the web of pointers that linking makes from
 * their ids, along with the refusal or repair of broken records. A test first describes its
 * records and then calls world.start(), or startDamaged() when the scenario has to be broken after
 * the builder has completed it. A refused scenario throws and must leave the running game as it
 * was, whereas a repaired one loads and shows the mending in its records or in the log. Some later
 * tests call single repairs or the turnly check on a game that is already linked.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "setup/consistency.h"
#include "setup/custom_heroes.h"
#include "setup/linking/link_records.h"
#include "setup/linking/spare_repairs.h"
#include "setup/new_game.h"
#include "state/map/map_data.h"
#include "state/store/rule_lookups.h"
#include "support/world.h"

using namespace CONST;
using namespace Datacenter;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The world is filled but not started, so that each test can still add to the scenario before
// anything is linked.
struct Linking : testing::Test {
    Linking() { world.addTwoRealms(); }

    // Writes a bare task into the scenario with ids only; the pointers between task, officers and
    // facility are left for linking to make. The reference is returned so that a caller can set
    // further fields before the start.
    DataTask& addTask(int id, int groupid, TASKTYPE type, int targetid, std::vector<int> heroids) {
        DataTask& task = world.story().tasks.add(id);
        task.id = id;
        task.groupid = groupid;
        task.type = type;
        task.targetid = targetid;
        task.heroidlist = std::move(heroids);
        return task;
    }

    // Starts the scenario as `damage` leaves it, after the builder has made it whole.
    void startDamaged(const std::function<void(DataStory&)>& damage) {
        world.publish();
        damage(world.story());
        // The flag is false because no custom forces are to join; the new-game tests pass true for
        // that.
        loadStory(World::kStoryId, false);
    }

    World world;
};

using Repairs = Linking;

TEST_F(Linking, RebuildsEveryKindOfReference) {
    // owner(1, 2) puts the gate under legion 2 of force 1. Hero 5 is stationed in gate 3, which is
    // why that legion is later expected to carry his name.
    world.addGate(3, {14, 3}, 1).owner(1, 2);
    world.addHero(5, 3).father(1).swornTo(2);
    world.addHero(6, 1).unattached(HEROSTATE::WEIFAXIAN);
    world.addHero(7, 1).captiveFrom(2);
    world.addFacility(SHESHITYPE::GONGFANG, {5, 11}, 1);
    world.addArmy(1, {12, 8}, {4});
    addTask(1, 1, TASKTYPE::SHENGCHANBINGZHUANG, 6, {2}).append = 1000;
    addTask(2, 2, TASKTYPE::RESEARCH_TECH, 17, {3});
    // The leader is not among the members, so linking has to reach force 1 through leadergroupid
    // and force 2 through membergroupids.
    DataAllyGroup& league = world.story().allygroups.add(1);
    league.id = league.leadergroupid = 1;
    league.membergroupids = {2};
    world.start();

    const DataCity& capital = world.city(1);
    EXPECT_EQ(capital.getWorkHero(), world.heroes({1, 2}));
    EXPECT_EQ(capital.weifaxianlist, world.heroes({6}));
    EXPECT_EQ(capital.fululist, world.heroes({7}));
    EXPECT_EQ(capital.taishou, &world.hero(1));
    EXPECT_THAT(capital.nbslist, ElementsAre(&world.city(2)));
    EXPECT_EQ(capital.devlist.size(), 6);
    EXPECT_EQ(capital.sheshi->range1.size(), 7);
    EXPECT_EQ(capital.sheshi->hp, 3000);

    EXPECT_EQ(world.legion(1, 2).Name(), "②Hero5");
    EXPECT_EQ(world.hero(1).childrenlist, world.heroes({5}));
    EXPECT_EQ(world.hero(2).brlist, world.heroes({5}));
    EXPECT_EQ(world.hero(4).curid, 65536 + 2);
    // Facility and officer must point at one and the same task object, not at two equal ones.
    EXPECT_EQ(world.facility(1000).assoTask, world.hero(2).task);
    EXPECT_EQ(world.force(2).curReaserchTechId, TECHID::SHULIANBING);
    // groupa is not simply the first id asked for: the pair is given as 1 and 2, yet force 2 is
    // expected.
    EXPECT_EQ(world.relation(1, 2).groupa, &world.force(2));
    EXPECT_EQ(world.force(1).allyGroup, GetAllyGroup(1));
    EXPECT_EQ(world.force(2).allyGroup, GetAllyGroup(1));
}

TEST_F(Linking, ItemsRaiseAnArmysStrength) {
    world.addItem(1).gives(ITEMATTR::HERO_ADD_WU, 30).heldBy(2);
    world.editHero(2).aptitude(WEAPONTYPE::QIANG, WEAPONCAP::S);
    world.addArmy(1, {12, 8}, {2}).weapon(WEAPON::QIANG);
    world.start();
    // Items have to reach their holders before the strength of armies is worked out; in the other
    // order the 30 from item 1 would be left out.
    EXPECT_EQ(world.army(1).atk_l, 100);
}

// Heroes 2 and 5 claim the same office. Hero 2 is linked first and keeps it, while hero 5 loses
// the claim itself and not just the place in the force's map.
TEST_F(Linking, AnOfficeGoesToTheHeroLinkedFirst) {
    world.editHero(2).office(TestOffice::Captain);
    world.addHero(5, 1).office(TestOffice::Captain);
    world.addHero(6, 1).office(GUANZHI{60});
    world.start();

    EXPECT_EQ(world.force(1).m_guanzhimap.at(TestOffice::Captain), &world.hero(2));
    EXPECT_EQ(world.hero(5).guanzhiid, GUANZHI::NONE);
    // An office that cannot be held leaves guanzhiInfo on the record for NONE, not on null, so it
    // can be read without a check.
    EXPECT_EQ(world.hero(6).guanzhiInfo->id, GUANZHI::NONE);
}

TEST_F(Linking, ACaptiveOfAVanishedArmyIsWhatHisHomeMakesHim) {
    // curid keeps the army id above its low 16 bits and the facility id within them, so this adds
    // army 9 and leaves the home city in place. No army 9 exists in this scenario.
    const auto inArmyNine = [](DataHero& hero) { hero.curid |= 9 << 16; };
    world.addHero(5, 1).captiveFrom(1).with(inArmyNine);
    world.addHero(6, 1).captiveFrom(2).with(inArmyNine);
    world.start();

    // Both heroes are in city 1, which belongs to force 1. Hero 5 was held as a captive from that
    // same force and so goes back to work, while hero 6 comes from force 2 and stays a captive;
    // his curid falls back to the bare city id.
    EXPECT_EQ(world.city(1).getWorkHero(), world.heroes({1, 2, 5}));
    EXPECT_EQ(world.city(1).fululist, world.heroes({6}));
    EXPECT_EQ(world.hero(6).curid, 1);
}

// Whom a hero names as kin, and who name him, by id.
std::vector<int> kinIds(const DataHero& hero) {
    const auto id = [](const DataHero* kin) { return kin ? kin->id : 0; };
    // Five fixed slots come first, with 0 for an empty one. The -1 marks divide the two lists
    // after them, as otherwise a child could not be told from an entry of brlist.
    std::vector<int> ids{id(hero.fa), id(hero.mo), id(hero.wi), id(hero.br), id(hero.follow), -1};
    for (const DataHero* child : hero.childrenlist) ids.push_back(child->id);
    ids.push_back(-1);
    for (const DataHero* younger : hero.brlist) ids.push_back(younger->id);
    return ids;
}

// A loaded game links its heroes when all are there; one added in play may be named already by those before
// him.
TEST_F(Linking, AHeroAddedInPlayIsTheKinOfThoseWhoNamedHimAsInALoadedGame) {
    world.start();
    // Nothing is created yet: this is the id that the first add() will use. The following ones
    // count up from it, so first + 2 can be named before that hero exists.
    const int first = genInternalHeroId();
    // The ids have to be filled in before linkHero(), which turns them into pointers and enters
    // the hero in the lists of his kin.
    const auto add = [](const std::function<void(DataHero&)>& describe) {
        DataHero& hero = newInternalHero();
        describe(hero);
        linkHero(hero);
    };
    add([&](DataHero& h) {
        h.heroinfo->faid = h.heroinfo->followid = first + 2;
        h.wiid = h.brid = first + 3;
    });
    add([&](DataHero& h) { h.heroinfo->moid = first + 2; });
    add([](DataHero&) {});
    // This hero names himself. He must keep his own id in that slot but must not turn up in his
    // own brlist.
    add([](DataHero& h) { h.brid = h.id; });
    add([&](DataHero& h) { h.heroinfo->faid = first + 2; });
    world.hero(first + 1).wiid = first + 5;  // as a script marries him to one who is yet to come
    // Id and pointer are set together, because linkHero() has already run for this hero and
    // nothing here runs it for him again.
    world.hero(first + 1).wi = kinOf(world.hero(first + 1), first + 5);
    add([](DataHero&) {});

    // Ids are kept instead of pointers so that the result can still be compared once the reload
    // has replaced the game.
    std::vector<std::vector<int>> inPlay;
    for (int id = first; id <= first + 5; ++id) inPlay.push_back(kinIds(world.hero(id)));
    EXPECT_THAT(inPlay[0], ElementsAre(first + 2, 0, first + 3, first + 3, first + 2, -1, -1));
    EXPECT_THAT(inPlay[1], ElementsAre(0, first + 2, first + 5, 0, 0, -1, -1));
    // Three children are expected in id order: first and first + 1 named this hero before he was
    // there, first + 4 only afterwards.
    EXPECT_THAT(inPlay[2], ElementsAre(0, 0, 0, 0, 0, -1, first, first + 1, first + 4, -1));
    EXPECT_THAT(inPlay[3], ElementsAre(0, 0, 0, first + 3, 0, -1, -1, first));

    world.saveAndReload();
    for (int id = first; id <= first + 5; ++id) EXPECT_EQ(kinIds(world.hero(id)), inPlay[id - first]) << id;
}

TEST_F(Linking, ARulePatchHoldsForItsOwnGameOnly) {
    DataFix& patch = world.story().patch;
    // This patch sets a name and nothing else, yet ap must still read 100, so a weapon patch is
    // laid over the general rule field by field. The facility patch below starts from a full copy
    // of its rule before hp is changed.
    patch.bingqi[WEAPON::QIANG].name = "Pike";
    patch.sheshi[SHESHITYPE::ZHEN] = world.rules().sheshi.at(SHESHITYPE::ZHEN);
    patch.sheshi[SHESHITYPE::ZHEN].hp = 42;
    world.start();
    EXPECT_EQ(getWeaponInfo(WEAPON::QIANG)->name, "Pike");
    EXPECT_EQ(getWeaponInfo(WEAPON::QIANG)->ap, 100);
    EXPECT_EQ(getSheshiInfo(SHESHITYPE::ZHEN)->hp, 42);

    // With the patch emptied, the next start must show the general name again. That fails if the
    // first start wrote the patch into the shared rules.
    patch = {};
    world.start();
    EXPECT_EQ(getWeaponInfo(WEAPON::QIANG)->name, "QIANG");
}

// Each case takes a sound running game, spoils one thing in the stored scenario and loads it
// again. The load has to throw a message that names the fault, and it must do so before it has
// replaced any part of the running game.
TEST_F(Linking, ABadScenarioIsRefusedAndTheRunningGameGoesOn) {
    struct Case {
        const char* error;
        std::function<void(DataStory&)> damage;
    };
    // A null entry counts as a missing rule record just as an erased key does: herofix keeps key 2
    // with null, while groupfix and cityfix lose theirs. The error texts are matched as parts of
    // the message, so wording around them may vary.
    const Case cases[] = {
        {"hero 2: has no rule record", [](DataStory& story) { story.herofix[2] = nullptr; }},
        {"hero 2: is listed under another id", [](DataStory& story) { story.heros.find(2)->id = 3; }},
        {"hero 4: serves a force, but", [](DataStory& story) { story.heros.find(4)->sheshiid = 77; }},
        {"force 2: has no rule record", [](DataStory& story) { story.groupfix.erase(2); }},
        {"city 1: has no rule record", [](DataStory& story) { story.cityfix.erase(1); }},
        {"city 2: needs exactly one facility", [](DataStory& story) { story.sheshis.remove(2); }},
        {"facility 1: stands off the map", [](DataStory& story) { story.sheshis.find(1)->xy = {30, 0}; }},
        {"facility 1: is of an unknown type", [](DataStory& story) { story.sheshis.find(1)->type = 99; }},
        {"army 1: stands off the map", [](DataStory& story) { story.armys.find(1)->cxy = {-1, 3}; }},
        {"army 1: wp_l is 40", [](DataStory& story) { story.armys.find(1)->wp_l = WEAPON{40}; }},
        {"army 1: belongs to no force", [](DataStory& story) { story.armys.find(1)->groupid = 7; }},
        {"month is 13", [](DataStory& story) { story.info.smonth = 13; }},
        {"map_format", [](DataStory& story) { story.mapinfo.format_ver = 2; }},
        {"map size", [](DataStory& story) { story.mapinfo.width = 2'000'000'000; }},
    };
    for (const Case& bad : cases) {
        // A new World for every case keeps the damage of one out of the next.
        World other;
        other.addTwoRealms();
        other.addArmy(1, {12, 8}, {2});
        other.start();
        const DataSave* running = curGame.get();
        const TileData* tile = MapData::getTile({12, 8});

        bad.damage(other.story());
        EXPECT_THAT([] { loadStory(World::kStoryId, false); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(bad.error)));
        // The game, its rules, the player's force and the map tiles are reached through globals.
        // They are compared by address, so even an equal copy put in their place would be noticed.
        EXPECT_EQ(curGame.get(), running);
        EXPECT_EQ(datafix, running->rules);
        EXPECT_EQ(curGroup, &other.force(1));
        EXPECT_EQ(MapData::getTile({12, 8}), tile);
    }
}

// A script may leave an army in a state of its own: the game only asks whether it is in good order.
TEST_F(Linking, AnArmyInAStateThatTheGameDoesNotNameIsLoaded) {
    World other;
    other.addTwoRealms();
    other.addArmy(1, {12, 8}, {2});
    other.start();
    other.story().armys.find(1)->state = ARMYSTATE{3};

    loadStory(World::kStoryId, false);
    // ASSERT ends the test here on null, since the next line dereferences the army.
    ASSERT_TRUE(getArmy(1));
    EXPECT_EQ(getArmy(1)->state, ARMYSTATE{3});
}

TEST_F(Repairs, AnIntactGameNeedsNone) {
    world.addArmy(1, {12, 8}, {2});
    Log::Capture log;
    world.start();

    // Even an intact game logs 13 lines that begin with FIX START. A repair step that adds or
    // drops such a line changes this count, and any actual mending would show up as a line with
    // another beginning.
    EXPECT_EQ(log.warnings.size(), 13);
    EXPECT_THAT(log.warnings, Each(StartsWith("FIX START")));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Repairs, TheLastLegionStandsInForAMissingFirst) {
    world.addCity(3, {14, 3}).owner(1, 2);
    world.addHero(5, 3);
    startDamaged([](DataStory& story) {
        DataGroup& force = *story.groups.find(1);
        // Force 1 is left with legions 2 and 5. The last one, 5, has to become legion 1, and the
        // city and heroes that named 5 must follow it, while legion 2 with hero 5 stays as it is.
        force.subgroups.remove(*force.getSubGroup(1));
        force.subgroups.add().id = 5;
        story.citys.find(1)->subgroupid = story.heros.find(1)->subgroupid = story.heros.find(2)->subgroupid =
            5;
    });

    EXPECT_EQ(world.city(1).subgroup, &world.legion(1, 1));
    EXPECT_EQ(world.hero(2).subgroupid, 1);
    EXPECT_EQ(world.hero(5).subgroup, &world.legion(1, 2));
}

TEST_F(Repairs, WhatBelongedToAVanishedForceIsSetFree) {
    addTask(1, 2, TASKTYPE::MOVE, 1, {4});
    world.editHero(4).office(TestOffice::Captain);
    // Only the force record goes. Its cities, heroes, task, office and relation still name force
    // 2, and each of them has to be cleared or removed by the load.
    startDamaged([](DataStory& story) { story.groups.remove(2); });

    EXPECT_EQ(world.city(2).groupid, 0);
    // A city's own facility has the same id as the city, and both must lose their owner together.
    EXPECT_EQ(world.facility(2).groupid, 0);
    EXPECT_EQ(world.city(2).zaiyeherolist, world.heroes({3, 4}));
    EXPECT_EQ(world.hero(4).guanzhiid, GUANZHI::NONE);
    EXPECT_EQ(getTask(1), nullptr);
    EXPECT_TRUE(getRelations().empty());
}

TEST_F(Repairs, ALegionWhoseLeaderHasLeftFoldsTheForceIntoOne) {
    world.addCity(3, {14, 3}).owner(1, 3);
    world.addHero(5, 3);
    // Legion 3 still owns city 3, but its only officer now says that he serves legion 1. No new
    // leader is sought: the force ends up with legion 1 alone, which takes over the city.
    startDamaged([](DataStory& story) { story.heros.find(5)->subgroupid = 1; });

    EXPECT_EQ(world.force(1).subgroups.size(), 1);
    EXPECT_EQ(world.city(3).subgroup, &world.legion(1));
}

TEST_F(Repairs, AForceWithoutAMasterGetsOne) {
    // Hero 3 led force 2. Hero 4 is the one officer left to it, and the name of the force changes
    // with its master.
    startDamaged([](DataStory& story) { story.heros.remove(3); });
    EXPECT_EQ(world.force(2).master, &world.hero(4));
    EXPECT_EQ(world.force(2).Name(), "Hero4");
}

TEST_F(Repairs, ImpossibleValuesAreMended) {
    world.editHero(1).merit(-1);
    world.editHero(2).merit(-65536).loyalty(-20);
    world.addHero(5, 1).unattached(HEROSTATE::YIBAN);
    world.setRelation(2, 2, 50);
    world.start();

    // The results are those of unsigned numbers that wrapped round. In 16 bits -1 is 65535, which
    // is cut to 60000, and -65536 is 0; in 8 bits a loyalty of -20 is 256 - 20 = 236.
    EXPECT_EQ(world.hero(1).exp, 60000);
    EXPECT_EQ(world.hero(2).exp, 0);
    EXPECT_EQ(world.hero(2).zhong, 236);
    EXPECT_TRUE(world.hero(5).isDead());
    EXPECT_THAT(getRelations(), ElementsAre(&world.relation(1, 2)));
}

TEST_F(Repairs, EveryRelationOfAForceWithItselfIsReportedBeforeAnyGoes) {
    world.setRelation(1, 1, 50);
    world.setRelation(2, 2, 50);
    Log::Capture log;
    world.start();

    std::vector<std::string> told;
    // Other repairs write to the same log, so only the lines about relations are picked out, in
    // the order in which they came.
    std::ranges::copy_if(log.warnings, std::back_inserter(told),
                         [](const std::string& line) { return line.find(" DR ") != std::string::npos; });
    const std::string first = std::to_string(DataRelation::RelationIdx(1, 1));
    const std::string second = std::to_string(DataRelation::RelationIdx(2, 2));
    // Both reports come before both removals. A repair that removed each relation as soon as it
    // was found would mix the lines and fail here.
    EXPECT_THAT(told, ElementsAre("detected invalid DR 1-1", "detected invalid DR 2-2", "remove DR " + first,
                                  "remove DR " + second));
    EXPECT_EQ(getRelationFrom(1, 1), nullptr);
    EXPECT_EQ(getRelationFrom(2, 2), nullptr);
}

TEST_F(Repairs, ArmiesThatCannotGoOnAreDissolved) {
    world.addForce(43).bandits();
    // Facilities added beside the cities are numbered from 1000, so this camp is the facility that
    // hero 5 is stationed in and that the damage removes.
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {15, 15}, 43);
    world.addHero(5, 1000);
    world.addArmy(1, {5, 9}, {2});  // within its city's walls
    // The builder's officer is replaced by an id that no hero has, which leaves the army without
    // anyone to lead it.
    world.addArmy(2, {12, 8}, {4}).with([](DataArmy& army) { army.heroidlist = {99}; });
    world.addArmy(3, {16, 15}, {5});  // of a camp that is gone
    // This army has an existing officer, an existing home and a place outside the walls, so it is
    // the one that must survive.
    world.addArmy(4, {13, 8}, {3});
    startDamaged([](DataStory& story) { story.sheshis.remove(1000); });

    EXPECT_THAT(getArmys(), ElementsAre(&world.army(4)));
    EXPECT_TRUE(world.hero(2).isFree());
    EXPECT_EQ(world.hero(5).curid, 0);
}

TEST_F(Repairs, BanditsWithoutACampAreSentOffOnlyOnceAllTheirOfficersAreLoose) {
    world.addForce(43).bandits();
    world.addFacility(SHESHITYPE::GENJUDI_ZEI, {15, 15}, 43);
    world.addHero(5, 1000);
    world.addHero(6, 1000);
    world.addArmy(1, {16, 15}, {5});
    world.addArmy(2, {16, 16}, {6});
    Log::Capture log;
    startDamaged([](DataStory& story) { story.sheshis.remove(1000); });

    std::vector<std::string> told;
    std::ranges::copy_if(log.warnings, std::back_inserter(told), [](const std::string& line) {
        return line.starts_with("set hero:") || line.starts_with("移除贼兵");
    });
    // Both officers are released before either army is removed. Handling one army completely
    // before the next would give hero 5, army 1, hero 6, army 2.
    EXPECT_THAT(told, ElementsAre("set hero:5,curid:0", "set hero:6,curid:0", "移除贼兵:1", "移除贼兵:2"));
    EXPECT_TRUE(getArmys().empty());
}

TEST_F(Repairs, SpareOnesMendOnlyWhatIsBroken) {
    world.addHero(5, 1).with([](DataHero& hero) { hero.curid = 2; });
    // Four heroes sworn to hero 3 are more than the repair allows, so the tie is cut. The single
    // tie of hero 2 to hero 1 is the intact counterpart and must remain.
    for (const int id : {6, 7, 8, 9}) world.addHero(id, 2).swornTo(3);
    world.editHero(2).swornTo(1);
    world.addArmy(1, {12, 8}, {4});
    addTask(1, 1, TASKTYPE::SHENGCHANBINGZHUANG, 6, {2}).append = 1000;
    world.start();

    // These repairs are called by hand after the start. Hero 5 with his false curid and hero 2
    // with his task must come out free, whereas hero 4, whose army is sound, must stay in it.
    temp_fix1();
    temp_fix_task_null();
    temp_fix_brother_over_3_befeore_link();
    EXPECT_TRUE(world.hero(5).isFree());
    EXPECT_TRUE(world.hero(2).isFree());
    EXPECT_TRUE(world.hero(4).isCurInArmy());
    EXPECT_FALSE(world.hero(6).brotherOf(3));
    EXPECT_TRUE(world.hero(2).brotherOf(1));
}

TEST_F(Linking, TheTurnlyCheckReportsLeadersOutOfPlace) {
    world.addCity(3, {14, 3}).owner(1, 2);
    world.addHero(5, 3);
    world.start();
    const Log::Capture log;
    check_db();
    // The log has to be empty at this point, so that the two lines expected below can come only
    // from the changes made next.
    EXPECT_TRUE(log.warnings.empty());

    // Only the ids are altered and the linked pointers stay as they were, so the check has to look
    // at the ids. One line is expected for the master in legion 2 and one for the city of legion
    // 2's leader that now counts as legion 1's.
    world.hero(1).subgroupid = 2;
    world.city(3).subgroupid = 1;
    check_db();
    EXPECT_THAT(log.warnings, ElementsAre(StartsWith("1:Hero1 's master 1:Hero1 now in"),
                                          "DBCHECK ERR:1:Hero1:②Hero5,leader'building 3City3 group:1"));
}

}  // namespace
