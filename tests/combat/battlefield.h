// Open ground between the two realms, on which the tests of combat draw up their armies.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/random.h"
#include "combat/attack/army_attack.h"
#include "ports/script.h"
#include "ports/windowless/transcript.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "support/world.h"

inline void PrintTo(GridXY xy, std::ostream* out) { *out << xy.ToString(); }

/// Armies are numbered from 1 as they are added. The commander of army n is hero 10 + n: a master of every
/// weapon, but too weak for duels, and with a critical chance of 0.3.
class Battlefield : public World {
public:
    static constexpr GridXY kCentre{14, 8};
    static constexpr GridXY kSouth{14, 9};
    static constexpr GridXY kBehind{14, 10};
    /// With every draw here, tactics succeed and nothing is critical.
    static constexpr float kPlainLuck = 0.35f;

    Battlefield() { addTwoRealms(); }

    ArmySketch mine(GridXY xy, CONST::SKILLID skill = {}) { return enlist(1, xy, skill); }
    ArmySketch foe(GridXY xy, CONST::SKILLID skill = {}) { return enlist(2, xy, skill); }

    /// Force 3, with a city in the south-west, and this treaty with force 1.
    void addThirdRealm(CONST::RELATIONSTATE treaty) {
        addForce(3);
        addCity(3, {5, 15}, 3);
        addHero(5, 3);
        setRelation(1, 3, 80, treaty);
    }

    ArmySketch enlist(int home, GridXY xy, CONST::SKILLID skill = {}) {
        const int id = ++m_armies;
        addHero(10 + id, home).wu(50).skill(skill).with([](DataHero& hero) { hero.wpcap.fill(4); });
        return addArmy(id, xy, {10 + id});
    }

    void begin(float luck = kPlainLuck) {
        start();
        ports::transcript().clear();
        Rng::rules().forceAll(luck);
    }

    /// Army 1 attacks whatever stands there.
    void attack(GridXY xy, CONST::ZHANFAID tactic = {}) {
        DataArmy& attacker = army(1);
        const bool ranged = !MapData::isHexNeighor(attacker.cxy, xy);
        run([&] { BattleHelper::doArmyAttack(attacker, DataHelper::getObjAtTile(xy), xy, tactic, ranged); });
    }

    /// The armies that are gone or have fewer than their 5000 soldiers.
    std::vector<int> armiesHurt() const {
        std::vector<int> hurt;
        for (int id = 1; id <= m_armies; ++id) {
            const DataArmy* army = Datacenter::getArmy(id);
            if (!army || army->soldier < 5000) hurt.push_back(id);
        }
        return hurt;
    }

    /// Every army holds its tile, and no other tile is marked.
    static bool marksAgree() {
        const auto marked =
            std::ranges::count_if(MapData::grid.tiles, [](auto& tile) { return tile.armyid != 0; });
        const auto armies = Datacenter::getArmys();
        return marked == std::ssize(armies) &&
               std::ranges::all_of(armies, [](DataArmy* army) { return army->tile()->armyid == army->id; });
    }

private:
    int m_armies = 0;
};

class Battle : public testing::Test, protected Battlefield {};

/// A scenario's script that notes in the transcript each facility that falls, and the army it is told took
/// it.
struct FacilityDeaths : ports::ScriptPort {
    void Handle_OnFacilityDead(int facilityid, int armyid) override {
        ports::note({.what = "OnFacilityDead", .id = facilityid, .value = armyid});
    }
};
