// Where tactics leave the armies, and whom they hurt.
#include "base/log.h"
#include "combat/battlefield.h"
#include "combat/tactics/tactic.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "state/records/sheshi.h"

namespace {

using namespace CONST;
using namespace testing;
using enum ZHANFAID;
using Tactics = Battle;

/// Column 14 from north to south: A the attacker, T his target, e another enemy, o an army of his own,
/// W a wall, # a cliff, ~ water, s shallows.
struct Column {
    ZHANFAID tactic;
    std::string_view before;
    std::string_view after;
    std::string_view hurt;  // the letters of the armies that lose soldiers
    int top = 6;            // the map ends after row 19
};

constexpr Column kColumns[] = {
    {TUCI, "AT..", "A.T.", "T"},         {TUCI, "ATe.", "ATe.", "Te"},
    {TUCI, "ATo.", "ATo.", "To"},        {TUCI, "AT#.", "AT#.", "T"},
    {TUCI, "AT~.", "A.T.", "T"},         {TUCI, "AT", "AT", "T", 18},
    {ERDUANTUCI, "AT...", "A..T.", "T"}, {ERDUANTUCI, "AT.e", "A.Te", "Te"},
    {ERDUANTUCI, "AT.W", "A.TW", "T"},   {ERDUANTUCI, "AT.", "A.T", "T", 17},
    {XIONGSHOU, ".AT", "AT.", "T"},      {XIONGSHOU, "~AT", "AT.", "T"},
    {XIONGSHOU, "oAT", "oAT", "T"},      {XIONGSHOU, "AT", "AT", "T", 0},
    {HENGSHAO, "eAT", "eAT", "T"},       {XUANFENG, "eAT", "eAT", "eT"},
    {XUANFENG, "oAT", "oAT", "T"},       {GUANCHUAN, "AeTe", "AeTe", "eT"},
    {GUANCHUAN, "AoT", "AoT", "T"},      {LUANSHE, "o.ATee", "o.ATee", "oTe"},
    {TUJI, "AT..", ".AT.", "T"},         {TUJI, "AT#", "AT#", "T"},
    {TUJIN, "AT...", "..AT.", "T"},      {TUJIN, "AT.e", ".ATe", "T"},
    {TUJIN, "AT~~", "..AT", "T"},        {TUJIN, "AT.", ".AT", "T", 17},
    {TUPO, "AT.", ".TA", "T"},           {TUPO, "ATs", "ATs", "T"},
    {TUPO, "ATW", "ATW", "T"},
};

WEAPON weaponFor(ZHANFAID tactic) {
    constexpr WEAPON weapons[] = {WEAPON::QIANG, WEAPON::JI, WEAPON::NU, WEAPON::JUNMA};
    return weapons[(static_cast<int>(tactic) - 1) / 3];
}

class ColumnField : public Battlefield {
public:
    explicit ColumnField(const Column& column) : m_column(column) {
        mine(placeOf('A')).weapon(weaponFor(column.tactic));
        for (std::size_t row = 0; row < column.before.size(); ++row) lay(column.before[row], at(row));
        begin();
    }

    GridXY placeOf(char letter) const { return at(m_column.before.find(letter)); }

    std::string picture(bool hurtOnly) const {
        std::string picture;
        for (std::size_t row = 0; row < m_column.before.size(); ++row) {
            const int id = tile(at(row)).armyid;
            const char ground =
                std::isalpha(m_column.before[row]) && !isFixture(row) ? '.' : m_column.before[row];
            if (!hurtOnly) picture += id != 0 ? m_letters[id - 1] : ground == '~' ? '.' : ground;
            else if (id != 0 && army(id).soldier < 5000) picture += m_letters[id - 1];
        }
        return picture;
    }

private:
    GridXY at(std::size_t row) const { return {14, m_column.top + static_cast<int>(row)}; }
    bool isFixture(std::size_t row) const {
        return m_column.before[row] == 'W' || m_column.before[row] == 's';
    }

    void lay(char letter, GridXY xy) {
        switch (letter) {
            case '#': return paint(TERRAIN::YA, xy);
            case '~': return paint(TERRAIN::HE, xy);
            case 's': return paint(TERRAIN::QIANTAN, xy);
            case 'W': addFacility(SHESHITYPE::TULEI, xy, 2); return;
            case 'o': mine(xy); break;
            case 'T':
            case 'e': foe(xy); break;
            default: return;
        }
        m_letters += letter;
    }

    Column m_column;
    std::string m_letters = "A";  // by army id
};

TEST(TacticLayouts, EndOnTheRightTiles) {
    for (const Column& column : kColumns) {
        SCOPED_TRACE(testing::Message()
                     << "tactic " << static_cast<int>(column.tactic) << ": " << column.before);
        ColumnField field(column);
        field.attack(field.placeOf('T'), column.tactic);

        EXPECT_EQ(field.picture(false), column.after);
        EXPECT_EQ(field.picture(true), column.hurt);
        EXPECT_TRUE(field.marksAgree());
        for (const DataArmy* army : Datacenter::getArmys()) {
            EXPECT_EQ(army->weapon, army->onLand() ? army->wp_l : army->wp_w);
        }
    }
}

TEST_F(Tactics, ASweepPassesOverImpassableTiles) {
    paint(TERRAIN::YA, kSouth);
    mine(kCentre).weapon(WEAPON::JI);
    for (const GridXY xy : {GridXY{13, 8}, {15, 8}, {15, 7}, {14, 7}, {13, 7}}) foe(xy);
    begin();
    attack({13, 8}, HENGSHAO);
    EXPECT_THAT(armiesHurt(), ElementsAre(2, 3, 4));
}

TEST_F(Tactics, CostMoraleEitherWayButEarnPointsOnlyOnSuccess) {
    mine(kCentre).weapon(WEAPON::QIANG);
    foe(kSouth);
    begin(1);
    attack(kSouth, TUCI);
    EXPECT_EQ(army(1).qili, 85);
    EXPECT_EQ(force(1).sp, 0);
    EXPECT_EQ(army(2).cxy, kSouth);
    EXPECT_THAT(armiesHurt(), ElementsAre(2));

    army(2).state = ARMYSTATE::LIE;  // it cannot resist
    attack(kSouth, TUCI);
    EXPECT_EQ(army(1).qili, 70);
    EXPECT_EQ(force(1).sp, 30);
    EXPECT_EQ(army(2).cxy, kBehind);
}

TEST_F(Tactics, FriendlyFireKillsButTakesNoCaptive) {
    mine(kCentre, SKILLID::BUFU).weapon(WEAPON::NU);
    mine({14, 7}).soldiers(1);
    foe(kSouth);
    begin(0);
    attack(kSouth, LUANSHE);

    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
    EXPECT_TRUE(hero(12).isWork());
    EXPECT_THAT(army(1).fululist, IsEmpty());
}

// The catapult stands two tiles from where its stones burst.
TEST_F(Tactics, ACatapultsSplashCanWipeOutItsOwnCrewWhichThenLearnsNothing) {
    editForce(1).techs({TECHID::KAIFATOUSHI, TECHID::PILI});
    mine(kCentre).weapon(WEAPON::TOUSHI).soldiers(2);
    foe(kBehind);
    foe({14, 11}).soldiers(1);
    begin();
    DataArmy& crew = army(1);
    attack(kBehind, L_TOUSHI);

    EXPECT_TRUE(crew.removed());
    EXPECT_EQ(crew.soldier, 0);
    EXPECT_EQ(hero(11).exp, 0);  // a fallen crew learns nothing from its shot
    EXPECT_EQ(Datacenter::getArmy(3), nullptr);
    EXPECT_LT(army(2).soldier, 5000);
}

// The crew falls to its own stones before the facility it shot at gives way, and the facility falls all the
// same: a gate loses its garrison and arms but keeps its owner, and a wall is gone and angers its owner.
TEST(SiegeTactics, AFacilityFallsThoughTheCatapultsCrewDiesInItsOwnSplash) {
    for (const bool gate : {true, false}) {
        SCOPED_TRACE(gate ? "a gate" : "a wall");
        FacilityDeaths script;
        const ports::Plug<ports::ScriptPort> plug{script};
        Battlefield field;
        field.editForce(1).techs({TECHID::KAIFATOUSHI, TECHID::PILI});
        field.mine(Battlefield::kCentre).weapon(WEAPON::TOUSHI).soldiers(2);
        if (gate) field.addGate(3, Battlefield::kBehind, 2).stock(WEAPON::QIANG, 500);
        else field.addFacility(SHESHITYPE::SHIQIANG, Battlefield::kBehind, 2);
        field.begin();
        DataSheshi& target = field.facilityAt(Battlefield::kBehind);
        target.hp = 1;
        const DataArmy& crew = field.army(1);
        const int relation = field.relation(1, 2).relation;
        field.attack(Battlefield::kBehind, L_TOUSHI);

        EXPECT_TRUE(crew.removed());
        EXPECT_EQ(target.removed(), !gate);
        EXPECT_EQ(ports::transcript().count("OnFacilityDead"), 1);
        if (gate) {
            EXPECT_EQ(target.groupid, 2);  // nobody is left to take it
            EXPECT_EQ(field.building(3).soldier, 0);
            EXPECT_EQ(field.building(3).weapons[WEAPON::QIANG], 0);
        } else {
            EXPECT_EQ(field.relation(1, 2).relation, relation - 10);  // halved, for the player's force
        }
    }
}

// An engine or a ship told to play a tactic of spearmen only says so, each in its own words.
TEST(SiegeTactics, OfAnotherWeaponAreOnlyLogged) {
    for (const bool afloat : {false, true}) {
        Battlefield field;
        if (afloat) field.paint(TERRAIN::HE, {12, 6}, {16, 12});
        ArmySketch crew = field.mine(Battlefield::kCentre);
        afloat ? crew.ship(WEAPON::DOUJIAN) : crew.weapon(WEAPON::TOUSHI);
        field.foe(Battlefield::kBehind);
        field.begin();
        DataArmy& army = field.army(1);
        const Log::Capture log;
        field.run(
            [&] { BattleHelper::executeTactic({army, &field.army(2), Battlefield::kBehind, TUCI, false}); });

        const std::string expected =
            afloat ? "invalud branch:army:" + army.DebugName() + ",zfid=TUCI" : "invalud branch";
        EXPECT_THAT(log.errors, ElementsAre(expected)) << afloat;
        EXPECT_EQ(field.army(2).soldier, 5000) << afloat;
    }
}

// A shot of an engine or a ship at a tile that holds neither an army nor a facility hits nothing and says so.
TEST(SiegeTactics, AShotAtNothingIsOnlyLogged) {
    for (const ZHANFAID tactic : {L_HUOSHI, L_FANGSHE, L_TOUSHI, S_HUOSHI, S_TOUSHI}) {
        SCOPED_TRACE(testing::Message() << "tactic " << static_cast<int>(tactic));
        const bool afloat = tactic == S_HUOSHI || tactic == S_TOUSHI;
        Battlefield field;
        if (afloat) field.paint(TERRAIN::HE, {12, 6}, {16, 12});
        ArmySketch crew = field.mine(Battlefield::kCentre);
        afloat ? crew.ship(WEAPON::DOUJIAN) : crew.weapon(WEAPON::TOUSHI);
        field.begin();
        const Log::Capture log;
        field.run([&] {
            BattleHelper::executeTactic({field.army(1), MapObject{}, Battlefield::kBehind, tactic, false});
        });

        EXPECT_THAT(log.errors, ElementsAre("invalid branch"));
        EXPECT_EQ(field.tile(Battlefield::kBehind).fired, 0);
    }
}

// A tactic that the weapon has not is a slip of the rules: only halberds, and a weapon or target without any
// executor, say so; horsemen still ride into the target, without moving.
TEST(FieldTactics, OfAnotherWeaponAreLoggedOnlyWhereTheyAreNoneOfTheWeapons) {
    struct Case {
        WEAPON weapon;
        ZHANFAID tactic;
        bool atAWall;
        std::vector<std::string> errors;
        bool hurts;
    };
    const Case cases[] = {
        {WEAPON::QIANG, HENGSHAO, false, {}, false},
        {WEAPON::NU, TUJI, false, {}, false},
        {WEAPON::JI, TUCI, false, {"invalid branch"}, false},
        {WEAPON::JUNMA, TUCI, false, {}, true},
        {WEAPON::JIAN, TUCI, false, {"invalid branch"}, false},
        {WEAPON::QIANG, TUCI, true, {"invalid branch"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weapon " << static_cast<int>(test.weapon) << ", tactic "
                     << static_cast<int>(test.tactic) << (test.atAWall ? " at a wall" : ""));
        Battlefield field;
        field.mine(Battlefield::kCentre).weapon(test.weapon);
        if (test.atAWall) field.addFacility(SHESHITYPE::TULEI, Battlefield::kSouth, 2);
        else field.foe(Battlefield::kSouth);
        field.begin();
        const MapObject target = DataHelper::getObjAtTile(Battlefield::kSouth);
        const int hp = test.atAWall ? target.sheshi()->hp : 0;
        const Log::Capture log;
        field.run([&] {
            BattleHelper::executeTactic({field.army(1), target, Battlefield::kSouth, test.tactic, false});
        });

        EXPECT_EQ(log.errors, test.errors);
        if (test.atAWall) EXPECT_EQ(target.sheshi()->hp, hp);
        else EXPECT_EQ(field.armiesHurt(), test.hurts ? std::vector{2} : std::vector<int>{});
        EXPECT_EQ(field.army(1).cxy, Battlefield::kCentre);
        EXPECT_EQ(field.tile(Battlefield::kSouth).armyid, test.atAWall ? 0 : 2);
    }
}

// Riders given a halberd's hook still strike as riders: the officer they overrun is taken only as a charge
// takes him, and this one is too strong for that.
TEST_F(Tactics, HorsemenGivenAHalberdsTacticTakeNoCaptiveByItsHook) {
    mine(kCentre).weapon(WEAPON::JUNMA);
    foe(kSouth).soldiers(1);
    editHero(12).wu(120).zhi(120);
    begin(0.1f);
    run([&] { BattleHelper::executeTactic({army(1), &army(2), kSouth, XIONGSHOU, false}); });

    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
    EXPECT_THAT(army(1).fululist, IsEmpty());
    EXPECT_TRUE(hero(12).isWork());
}

TEST_F(Tactics, FireArrowsBurnAFacilityAndARamBringsItDown) {
    mine(kCentre).weapon(WEAPON::JINGLAN);
    mine(kBehind).weapon(WEAPON::CHONGCHE);
    addFacility(SHESHITYPE::SHIQIANG, kSouth, 2);
    begin(1);
    DataSheshi& wall = facilityAt(kSouth);
    attack(kSouth, L_HUOSHI);
    EXPECT_EQ(tile(kSouth).fired, 3);
    EXPECT_LT(wall.hp, 1000);

    wall.hp = 1;
    run([&] { BattleHelper::doArmyAttack(army(2), &wall, kSouth, L_POSUI, false); });
    EXPECT_TRUE(wall.removed());
}

// The scenario hears of his death before the player reads of it, and of the new ruler after.
TEST_F(Tactics, ARulerRiddenDownIsSucceededAndHisArmyIsLost) {
    mine(kCentre).weapon(WEAPON::JUNMA);
    addArmy(2, kSouth, {3});
    begin(0);
    setting().bdead = BATTLE_DEAD::HIGH;
    struct Script : ports::ScriptPort {
        void Handle_OnHeroDead(int heroid) override { ports::note({.what = "OnHeroDead", .id = heroid}); }
    } script;
    const ports::Plug<ports::ScriptPort> plug{script};
    attack(kSouth, TUJIN);

    std::vector<std::string> told;
    for (const ports::Shown& shown : ports::transcript().entries()) {
        if (shown.what == "OnHeroDead") told.emplace_back("OnHeroDead");
        if (shown.what == "msgbox") told.push_back(shown.text);
    }
    EXPECT_THAT(told, ElementsAre("OnHeroDead", "MSG.HERO_BATTLE_DEAD", "MSG.MASTER_CHANGE"));

    EXPECT_TRUE(hero(3).isDead());
    EXPECT_EQ(Datacenter::getArmy(2), nullptr);
    EXPECT_EQ(force(2).master, &hero(4));
    EXPECT_THAT(ports::transcript().texts("msgbox"),
                ElementsAre("MSG.HERO_BATTLE_DEAD", "MSG.MASTER_CHANGE"));
}

}  // namespace
