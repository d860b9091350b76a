// Seeded random skirmishes over all weapons, skills and commands, after which the game must still make sense.
// For a long run, set MERIDOX_SKIRMISHES to their number.
#include <cstdlib>

#include "base/lists.h"
#include "base/log.h"
#include "base/scoped.h"
#include "combat/attack/joint_attack.h"
#include "combat/battlefield.h"
#include "combat/facilities/facility_fire.h"
#include "combat/stratagems/stratagems.h"
#include "combat/targets/attack_targets.h"
#include "combat/targets/stratagem_targets.h"
#include "rules/effects/ending.h"
#include "setup/consistency.h"

namespace {

using namespace ArmyCmd;
using namespace BattleHelper;
using namespace CONST;
using Order = std::function<void()>;

// Each shard is a test of its own and takes every tenth seed: shard 3 plays 3, 13, 23 and so on to
// 493, which makes 50 of the usual 500.
constexpr int kShards = 10;
constexpr int kUsualSkirmishes = 500;
constexpr int kForces = 3;
constexpr int kArmies = 8;
constexpr int kRounds = 2;
constexpr int kLoadedDraws = 300;

// Three small realms crowd around the city of the second. One skirmish in four is a day of horsemen and
// freak luck, on which officers fall and duels break out as they otherwise hardly ever do.
class Skirmish : public World {
public:
    // The scene and the choice of orders are drawn from m_dice, apart from the game's own Rng.
    // chance() already uses m_dice in this list, so m_dice must be built before m_wild.
    explicit Skirmish(int seed) : World(12, 16), m_dice(seed), m_wild(chance(0.25f)) {
        constexpr GridXY kCities[] = {{2, 2}, {6, 9}, {9, 2}};
        for (int id = 1; id <= kForces; ++id) addRealm(id, kCities[id - 1]);
        if (chance(0.5f)) editForce(1).player();
        setRelation(1, 3, 60, m_dice.pick(std::array{RELATIONSTATE::NORMAL, RELATIONSTATE::ALLIED}));

        // Five columns by three rows give 15 tiles, of which eight armies, a facility and the YA
        // tile take 10. With more than 13 armies takeOne() would run out of tiles.
        std::vector<GridXY> free;
        for (int x = 4; x <= 8; ++x) {
            for (int y = 5; y <= 7; ++y) free.push_back({x, y});
        }
        for (int id = 1; id <= kArmies; ++id) addTroops(id, takeOne(free));
        // The upper bound of range() is left out, hence the + 1 to include JUNYUETAI. The owner,
        // from range(1, 3), is force 1 or 2 and never 3.
        addFacility(m_dice.range(SHESHITYPE::ZHEN, SHESHITYPE::JUNYUETAI + 1), takeOne(free),
                    m_dice.range(1, 3))
            .durability(m_dice.range(1, 500));
        paint(TERRAIN::YA, takeOne(free));

        Rng::seedAll(seed);
        start();
        setting().bdead = BATTLE_DEAD::HIGH;
        // Only after start(), so that the loaded draws are kept for the fight.
        if (m_wild) loadTheDice();
    }

    void fight() {
        for (int round = 0; round < kRounds; ++round) {
            for (DataArmy* army : Datacenter::getArmys()) {
                // An army may have been destroyed by an order given earlier in the same round.
                if (army->removed()) continue;
                const std::vector<std::vector<Order>> commands = commandsOf(*army);
                // First the kind of command is drawn and then its target, so a command with ten
                // targets is no likelier than one with a single target. Neither pick can meet an
                // empty list, because commandsOf() leaves out commands without targets.
                if (!commands.empty()) m_dice.pick(m_dice.pick(commands))();
            }
            for (DataSheshi* sheshi : Datacenter::getSheshis()) {
                if (sheshi->removed()) continue;
                if (sheshi->type == SHESHITYPE::TOUSHITAI) doSheshiToushiAttackXun(*sheshi);
                else if (sheshi->building || sheshi->type == SHESHITYPE::JIANLOU) doSheshiAttackXun(*sheshi);
            }
        }
    }

private:
    bool chance(float rate) { return m_dice.value() < rate; }

    void loadTheDice() {
        std::vector<float> draws(kLoadedDraws);
        // About half of the draws become 0, at which any chance above nothing succeeds; the others
        // stay ordinary.
        for (float& draw : draws) draw = chance(0.5f) ? 0 : m_dice.value();
        Rng::rules().forceNext(draws);
    }

    WEAPON drawWeapon() {
        if (m_wild) return WEAPON::JUNMA;
        // ZOUKE itself is left out as the upper bound, so no army gets this ship as its weapon on
        // land.
        return WEAPON{m_dice.range(static_cast<int>(WEAPON::JIAN), static_cast<int>(WEAPON::ZOUKE))};
    }

    GridXY takeOne(std::vector<GridXY>& tiles) {
        const GridXY xy = m_dice.pick(tiles);
        // The tiles in the list are all different, so this removes just the one drawn, and no two
        // things are set on the same tile.
        std::erase(tiles, xy);
        return xy;
    }

    void addOfficer(int id, int home) {
        // The first three attributes run from 1 to 100. A single draw from 2 to 4 fills the hero's
        // skill with all weapons alike.
        addHero(id, home)
            .attributes(m_dice.range(1, 101), m_dice.range(1, 101), m_dice.range(1, 101), 50, 50)
            .skill(SKILLID{m_dice.range(1, static_cast<int>(SKILLID::LIANSHE) + 1)})
            .with([&](DataHero& hero) { hero.wpcap.fill(m_dice.range(2, 5)); });
    }

    // Its ruler is hero `id`, and commands the army of the same number.
    void addRealm(int id, GridXY city) {
        std::vector<TECHID> techs;
        for (int tech = 1; tech <= static_cast<int>(TECHID::SHENHUOJI); ++tech) {
            if (chance(0.5f)) techs.push_back(TECHID{tech});
        }
        addForce(id).techs(techs);
        addCity(id, city, id).soldiers(m_dice.range(1, 2000)).durability(m_dice.range(1, 1000));
        addOfficer(id, id);
        // This officer joins no army. The ids 1 to 8, 101 to 103 and 201 to 208 are kept apart so
        // that no hero is added twice.
        if (chance(0.7f)) addOfficer(100 + id, id);
    }

    void addTroops(int id, GridXY xy) {
        // Deals the armies out in turn: 1, 4 and 7 to force 1, 2, 5 and 8 to force 2, and 3 and 6
        // to force 3.
        const int home = (id - 1) % kForces + 1;
        // The first three armies are led by the rulers, whom addRealm() has already added.
        if (id > kForces) addOfficer(id, home);
        std::vector<int> officers{id};
        // emplace_back() returns the new element, so the same id enters the army's list and the
        // world.
        if (chance(0.6f)) addOfficer(officers.emplace_back(200 + id), home);

        paint(m_dice.pick(std::array{TERRAIN::CAODI, TERRAIN::CAODI, TERRAIN::SEN, TERRAIN::HE}), xy);
        // Half of the armies have fewer than 400 soldiers, so that some are wiped out within two
        // rounds.
        addArmy(id, xy, officers)
            .weapon(drawWeapon())
            .ship(m_dice.pick(std::array{WEAPON::ZOUKE, WEAPON::LOUCHUAN, WEAPON::DOUJIAN}))
            .soldiers(m_dice.range(1, chance(0.5f) ? 400 : 5000));
    }

    // The commands that have a target, each with an order for every target. Tactics count thrice.
    static std::vector<std::vector<Order>> commandsOf(DataArmy& army) {
        std::vector<std::vector<Order>> commands;
        const auto offer = [&](const TargetList& targets,
                               const std::function<void(const TargetInfo&)>& carryOut) {
            if (!targets.empty()) commands.emplace_back();
            // The order copies both the target and `carryOut`, because the list and the function
            // passed in may be temporaries that are gone before the order is run.
            for (const TargetInfo& entry : targets) commands.back().push_back([=] { carryOut(entry); });
        };
        const auto attackWith = [&army](ZHANFAID tactic) {
            // Holds the army by reference, so an order is good only while the army exists. Whether
            // the attack is ranged is worked out when the order is carried out.
            return [&army, tactic](const TargetInfo& entry) {
                doArmyAttack(army, entry.target, entry.pos, tactic,
                             !MapData::isHexNeighor(army.cxy, entry.pos));
            };
        };
        const auto onArmy = [&army](void (*play)(DataArmy&, DataArmy&)) {
            return [&army, play](const TargetInfo& entry) { play(army, *entry.target.army()); };
        };
        const auto onTile = [&army](void (*play)(DataArmy&, GridXY)) {
            return [&army, play](const TargetInfo& entry) { play(army, entry.pos); };
        };

        if (army.canNormalAttack()) offer(checkGongji(army), attackWith({}));
        offer(checkQigong(army),
              [&army](const TargetInfo& entry) { doQigong(army, *entry.target.army(), entry); });
        // Every mention of a slot adds a list of its own, and so weight in the draw. If only the
        // plain attack and one tactic have targets, there are four lists and the tactic comes up
        // three times in four.
        for (const int slot : {0, 1, 2, 0, 1, 2, 0, 1, 2}) {
            offer(checkZhanfa(army, slot, *army.tile(), army.cxy), attackWith(army.CurZhanfaId()[slot]));
        }
        const StratagemAreas areas = stratagemAreas(army);
        offer(checkHuoji(army, army.cxy), onTile(doHuoji));
        offer(checkMiehuo(army, areas.dousing), onTile(doMiehuo));
        offer(checkRaoluan(army, areas.wiles), onArmy(doRaoluan));
        offer(checkWeibao(army, areas.wiles), onArmy(doWeibao));
        offer(checkZhenjing(army, areas.wiles), onArmy(doZhenjing));
        offer(checkFubing(army, areas.wiles), onArmy(doFubing));
        offer(checkNeihong(army, areas.wiles), onArmy(doNeihong));
        offer(checkYaoshu(army, areas.magic), onArmy(doYaoshu));
        offer(checkLuolei(army, areas.magic), onTile(doLuolei));
        return commands;
    }

    // Must stay declared before m_wild, since members are built in this order and not in that of
    // the constructor's list.
    Random m_dice;
    bool m_wild;
};

// An army that still stands must have soldiers and officers, each officer at work and of the
// army's own force, and must hold none of its own side captive.
bool isSound(const DataArmy* army) {
    const auto serves = [=](const DataHero* hero) {
        return hero->isWork() && hero->groupid == army->groupid;
    };
    const auto isOwn = [=](const DataHero* captive) { return captive->groupid == army->groupid; };
    return army->soldier > 0 && !army->herolist.empty() && std::ranges::all_of(army->herolist, serves) &&
           std::ranges::none_of(army->fululist, isOwn);
}

int skirmishCount() {
    const char* wanted = std::getenv("MERIDOX_SKIRMISHES");
    // Without the variable the usual number is played. A value that is not a number makes stoi()
    // throw.
    return wanted ? std::stoi(wanted) : kUsualSkirmishes;
}

class Skirmishes : public testing::TestWithParam<int> {};

TEST_P(Skirmishes, LeaveTheGameConsistent) {
    const ScopedValue unattended(LogicHelper::Unattended, true);
    for (int seed = GetParam(); seed < skirmishCount(); seed += kShards) {
        // Names the seed in any failure. Its last digit is the shard that replays it, so seed 137
        // belongs to shard 7.
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Skirmish skirmish(seed);
        {
            // Kept in a block of its own, so that this capture has ended before the next begins. A
            // failed ASSERT leaves the function, and the shard's later seeds are then not played.
            const Log::Capture log;
            skirmish.run([&] { skirmish.fight(); });
            ASSERT_THAT(log.errors, testing::IsEmpty());
        }
        ASSERT_TRUE(Battlefield::marksAgree());
        ASSERT_TRUE(std::ranges::all_of(Datacenter::getArmys(), isSound));

        const Log::Capture log;
        // The check reports what it finds as warnings, so here these are what must be empty, and
        // not the errors as above.
        Datacenter::check_db();
        ASSERT_THAT(log.warnings, testing::IsEmpty());
    }
}

// The range leaves out its end, so the first seeds are 0 to 9, one for each shard.
INSTANTIATE_TEST_SUITE_P(Seeded, Skirmishes, testing::Range(0, kShards));

}  // namespace
