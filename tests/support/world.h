// The small world in which the game's tests play. Describe it, start it, act, and look:
//
//     World world;
//     world.addTwoRealms();
//     world.addHero(5, 1).wu(95).aptitude(WEAPONTYPE::QIANG, WEAPONCAP::S);
//     world.addArmy(1, {14, 6}, {5}).weapon(WEAPON::QIANG).soldiers(3000);
//     world.start();
//     world.run([&] { feedArmies(); });
//     EXPECT_EQ(world.army(1).food, 9700);
//
// It is a real scenario, started the way every game is, so it can be saved and loaded too. The rules are
// those of test_rules.h. No text table is loaded: a message reads as its key. Heroes are named "Hero5",
// cities "City1". The ports are the windowless ones: see ports::transcript() and ports::answers(). To decide
// a chance, use Rng::rules().forceNext or forceAll.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/tasks.h"
#include "ports/windowless/windowless.h"
#include "state/map/tile.h"
#include "state/records/save.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "support/sketches.h"
#include "support/test_rules.h"

/// Forgets the running game and all that the program holds beside it. Global state of the game belongs here.
void resetGameState();

class World {
public:
    static constexpr int kStoryId = 9;
    static constexpr int kStartYear = 200;  // in the first turn of January

    /// Grassland, where every tile belongs to the area of the nearest city.
    explicit World(int width = 30, int height = 20);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Describing. A building's facility has the building's id, so no two buildings may share one.

    /// Force 1, the player's, holds city 1 at (5, 8) with heroes 1 and 2. Force 2 holds city 2 at (24, 8)
    /// with heroes 3 and 4. Heroes 1 and 3 are the masters.
    void addTwoRealms();

    /// An active force needs a hero. Its relation to every other is 50.
    ForceSketch addForce(int id);
    /// It has six plots for domestic facilities: columns x - 1 to x + 1 of rows y + 3 and y + 4.
    BuildingSketch addCity(int id, GridXY xy, int groupid = 0);
    BuildingSketch addGate(int id, GridXY xy, int groupid = 0);
    BuildingSketch addHarbour(int id, GridXY xy, int groupid = 0);
    HeroSketch addHero(int id, int homeid);
    ArmySketch addArmy(int id, GridXY xy, std::vector<int> heroids);
    /// Facilities are numbered from 1000. The tile of a domestic one becomes a plot.
    FacilitySketch addFacility(int type, GridXY xy, int groupid);
    ItemSketch addItem(int id);
    void setRelation(int a, int b, int value, CONST::RELATIONSTATE state = CONST::RELATIONSTATE::NORMAL);

    // More about something that has been added.
    ForceSketch editForce(int id);
    BuildingSketch editBuilding(int id);
    HeroSketch editHero(int id);

    void paint(CONST::TERRAIN terrain, GridXY xy) { paint(terrain, xy, xy); }
    void paint(CONST::TERRAIN terrain, GridXY northWest, GridXY southEast);
    void setArea(int cityid, GridXY northWest, GridXY southEast);
    void addPlot(GridXY xy) { groundAt(xy).plot = true; }

    /// For what has no call of its own. A started game has copies of both.
    DataStory& story() { return *m_story; }
    DataFix& rules() { return *m_rules; }

    /// Completes the scenario and puts it among the stored ones, without starting it.
    void publish();
    /// Starts the game and opens its map. It is the first force's turn, the player's forces coming first.
    void start();
    /// Saves the game, loads it and opens its map. References to its records are then those of the old game.
    void saveAndReload();

    /// Runs code that may wait, in virtual time, and gives its result.
    template <class Body>
    auto run(Body body) {
        if constexpr (std::is_void_v<decltype(body())>) {
            tasks::run(body);
        } else {
            std::optional<decltype(body())> result;
            tasks::run([&] { result.emplace(body()); });
            return std::move(result).value();
        }
    }

    // The started game. These throw when there is no such record.
    DataSave& game() const;
    DataStorySetting& setting() const { return game().setting; }
    DataGroup& force(int id) const;
    DataSubGroup& legion(int groupid, int id = CONST::SUBGROUP::ID_1) const;
    DataRelation& relation(int a, int b) const;
    DataCity& city(int id) const;
    DataBuilding& building(int id) const;
    DataSheshi& facility(int id) const;
    DataSheshi& facilityAt(GridXY xy) const;
    DataHero& hero(int id) const;
    HeroList heroes(const std::vector<int>& ids) const;
    DataArmy& army(int id) const;
    DataItem& item(int id) const;
    TileData& tile(GridXY xy) const;

private:
    struct Ground {
        CONST::TERRAIN terrain = CONST::TERRAIN::CAODI;
        std::optional<int> area;
        bool plot = false;
    };

    Ground& groundAt(GridXY xy);
    BuildingSketch place(DataBuilding& building, int id, GridXY xy, int groupid);
    void drawMap();
    void openMap();

    std::shared_ptr<DataFix> m_rules;
    std::shared_ptr<DataStory> m_story;
    std::vector<Ground> m_ground;  // column after column
    int m_nextFacilityId = 1000;
};
