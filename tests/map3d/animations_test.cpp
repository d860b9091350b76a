// The map's animations, played by the real rules in virtual time.
#include "base/format.h"
#include "base/log.h"
#include "combat/battlefield.h"
#include "combat/facilities/field_works.h"
#include "combat/stratagems/stratagems.h"
#include "engine/app/pace.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/auras.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/clouds.h"
#include "map3d/effects/components.h"
#include "map3d/effects/explosion.h"
#include "map3d/effects/frame_anims.h"
#include "map3d/effects/missiles.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/view/army_view.h"
#include "map3d/view/formations.h"
#include "ports/messages.h"
#include "rules/effects/army_death.h"
#include "rules/field/armies.h"
#include "services/resources/prefab_manager.h"
#include "state/map/hex.h"
#include "support/screen/map_screen.h"
#include "ui/panels/registry.h"

namespace {

using namespace BattleHelper;
using namespace CONST;
using namespace testing;

constexpr GridXY kCentre = Battlefield::kCentre;
constexpr GridXY kSouth = Battlefield::kSouth;
constexpr GridXY kBehind = Battlefield::kBehind;

EffectPool& pool() { return BigMapEffect::Inst->pool(); }

/// The battlefield on the screen. Messages answer by themselves, and there are no clouds.
struct Shown {
    Shown() {
        BigMapEffect::Inst->EnableCloud(false);
        screen.lookAt(kCentre);
    }

    double secondsOf(const std::function<void()>& body) {
        const double began = tasks::now();
        screen.run(body);
        return tasks::now() - began;
    }

    /// What animations still hold, once those that were only started have had their time.
    std::vector<std::string> unreturned() {
        using enum POOLITEM;
        screen.app.stepFor(3.f);
        std::vector<std::string> held;
        for (auto kind = ARCH_LAUNCHER; kind != TREE_1; kind = POOLITEM{static_cast<int>(kind) + 1}) {
            constexpr std::array kLasting{CONFUSE, LIE,         FIRE3,      SHESHI_FIRE,
                                          CLOUD,   SHADOW_ARMY, IDLE_SMOKE, SIEGE_BGM};
            if (pool().lentCount(kind) > 0 && std::ranges::count(kLasting, kind) == 0)
                held.push_back(templateOf(kind));
        }
        return held;
    }

    bool viewsStandOnTheirTiles() const {
        return std::ranges::all_of(screen.view().armyViews(), [](const auto& entry) {
            return glm::distance(entry.second->node().position(), GridToGPos(entry.second->army().cxy)) <
                   0.01f;
        });
    }

    ports::MessagesPort& windowless = ports::messages();
    MapScreen screen;
    ports::Plug<ports::MessagesPort> quiet{windowless};
};

/// The foes about a crossbow army at the centre, to the south, the east and the west.
constexpr std::array<GridXY, 3> kVolleyTargets{kSouth, GridXY{16, 8}, GridXY{12, 7}};

/// How long one volley takes from the centre to a tile.
double volleySeconds(Shown& shown, GridXY to) {
    const Lent launcher = Fx::borrow(POOLITEM::ARCH_LAUNCHER, GridToGPos(kCentre));
    return shown.secondsOf(
        [&] { launcher.as<EfArchLauncher>().Play(GridToGPos(kCentre), GridToGPos(to), {}); });
}

/// How long a crossbow tactic's burst and the forming of its ranks take before its volleys.
double crossbowLead() {
    const float burst =
        Fx::borrow(POOLITEM::STARTZHANFA, {})->get<engine::ParticleSystem>()->settings.duration;
    return burst + 2 * (0.5 + 0.3);
}

struct Scene {
    std::string name;
    WEAPON weapon;
    POOLITEM effect;  // that it must show
    std::function<void(Battlefield&)> play;
    bool againstCamp = false;
};

Scene tactic(ZHANFAID id, WEAPON weapon, POOLITEM effect, bool againstCamp = false) {
    const auto play = [id](Battlefield& field) {
        doArmyAttack(field.army(1), DataHelper::getObjAtTile(kSouth), kSouth, id, /*ranged=*/false);
    };
    return {"tactic " + std::to_string(static_cast<int>(id)), weapon, effect, play, againstCamp};
}

Scene wile(const char* name, void (*play)(DataArmy&, DataArmy&), POOLITEM effect) {
    return {name, WEAPON::QIANG, effect, [play](Battlefield& field) { play(field.army(1), field.army(2)); }};
}

std::vector<Scene> everyScene() {
    using enum ZHANFAID;
    using enum POOLITEM;
    return {
        tactic({}, WEAPON::QIANG, ATTACK_ARMY_LIGHT),
        tactic(TUCI, WEAPON::QIANG, ZF_QIANG_1),
        tactic(LUOXUANTUCI, WEAPON::QIANG, ZF_QIANG_3),
        tactic(ERDUANTUCI, WEAPON::QIANG, ZF_QIANG_1),
        tactic(XIONGSHOU, WEAPON::JI, ZF_JI_1),
        tactic(HENGSHAO, WEAPON::JI, ZF_JI_2),
        tactic(XUANFENG, WEAPON::JI, ZF_JI_3),
        tactic(HUOSHI, WEAPON::NU, ARCH_LAUNCHER),
        tactic(GUANCHUAN, WEAPON::NU, ARCH_LAUNCHER),
        tactic(LUANSHE, WEAPON::NU, ARCH_LAUNCHER),
        tactic(TUJI, WEAPON::JUNMA, ZF_QI),
        tactic(TUPO, WEAPON::JUNMA, ZF_QI),
        tactic(TUJIN, WEAPON::JUNMA, ZF_QI),
        tactic(L_HUOSHI, WEAPON::JINGLAN, ARCH_LAUNCHER),
        tactic(L_POSUI, WEAPON::CHONGCHE, ATTACK_SHESHI_LIGHT, /*againstCamp=*/true),
        tactic(L_FANGSHE, WEAPON::MUSHOU, FANGSHE),
        tactic(L_TOUSHI, WEAPON::TOUSHI, HITDUST),
        tactic(S_HUOSHI, WEAPON::DOUJIAN, ARCH_LAUNCHER),
        tactic(S_MENGZHUANG, WEAPON::DOUJIAN, STARTZHANFA),
        tactic(S_TOUSHI, WEAPON::DOUJIAN, SHITOU),
        wile(
            "fire", [](DataArmy& army, DataArmy& target) { doHuoji(army, target.cxy); }, FIRE3),
        wile(
            "dousing",
            [](DataArmy& army, DataArmy& target) { doHuoji(army, target.cxy), doMiehuo(army, kSouth); },
            FIRE3),
        wile("confusion", doRaoluan, CONFUSE),
        wile("false report", doWeibao, LIE),
        wile(
            "calming",
            [](DataArmy& army, DataArmy& target) { doRaoluan(target, army), doZhenjing(army, army); },
            CONFUSE),
        wile("ambush", doFubing, FUBING),
        wile("infighting", doNeihong, ATTACK_ARMY_LIGHT),
        wile("sorcery", doYaoshu, YAOSHU),
        wile(
            "thunder", [](DataArmy& army, DataArmy& target) { doLuolei(army, target.cxy); }, LUOLEI),
    };
}

void drawUp(Battlefield& field, const Scene& scene) {
    const bool afloat = scene.weapon == WEAPON::DOUJIAN;
    if (afloat) field.paint(TERRAIN::HE, {12, 6}, {16, 12});
    ArmySketch attacker = field.mine(kCentre);
    afloat ? attacker.ship(scene.weapon) : attacker.weapon(scene.weapon);
    if (scene.againstCamp) field.addFacility(SHESHITYPE::ZHEN, kSouth, 2);
    else field.foe(kSouth);
    field.foe({15, 9});
}

// What the rules decide. Facings are left out: an army struck close in sight keeps facing its attacker, and
// one struck unseen does not turn.
std::vector<std::array<int, 4>> outcome() {
    std::vector<std::array<int, 4>> armies;
    for (const DataArmy* army : Datacenter::getArmys())
        armies.push_back({army->id, army->soldier, army->qili, army->cxy.Encode()});
    return armies;
}

float luckFor(const Scene& scene) { return scene.name.starts_with("tactic") ? Battlefield::kPlainLuck : 0.f; }

TEST(Animations, EveryTacticAndStratagemIsShownAndPutsEverythingBack) {
    for (const Scene& scene : everyScene()) {
        SCOPED_TRACE(scene.name);
        Battlefield field;
        drawUp(field, scene);
        field.begin(luckFor(scene));
        Shown shown;
        const Log::Capture log;
        shown.screen.run([&] { scene.play(field); });

        EXPECT_GT(pool().lentCount(scene.effect) + pool().idleCount(scene.effect), 0);
        EXPECT_THAT(shown.unreturned(), IsEmpty());
        EXPECT_TRUE(shown.viewsStandOnTheirTiles());
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

TEST_F(Battle, WorksTowersAndSignalsTakeTheirTimeAndPutEverythingBack) {
    using enum POOLITEM;
    constexpr GridXY kTower{14, 6};
    mine(kCentre);
    addFacility(SHESHITYPE::ZHEN, kSouth, 1);
    addFacility(SHESHITYPE::TOUSHITAI, kTower, 2);
    begin();
    Shown shown;
    MapAnimations& animations = BigMapEffect::Inst->animations();
    DataSheshi& camp = *DataHelper::getObjAtTile(kSouth).sheshi();
    DataSheshi& tower = *DataHelper::getObjAtTile(kTower).sheshi();

    struct Case {
        const char* name;
        std::function<void()> play;
        double seconds;
        std::optional<POOLITEM> effect = {};
    };
    const Case cases[] = {
        {"repairs", [&] { doXiubu(army(1), camp); }, 2.2},
        {"falling rocks", [&] { animations.playLuoshi(kTower, kCentre); }, 2.2, HITDUST},
        {"catapult tower", [&] { animations.playToushitaiToushi(tower, army(1), kCentre); }, 3.4, SHITOU},
        {"rock spray", [&] { animations.playSplash(kCentre); }, 1, SPLASH_LAUNCHER},
        {"music", [&] { animations.playJunyuetai(kSouth); }, 1.2, JUNYUETAI_EFFECT},
        {"muzzle flash", [&] { animations.playMGunFire1(kCentre, kTower, 3); }, 0.8, MGUN_FIRE_1},
        {"message", [&] { animations.playFlyText(kCentre, "Hold!"); }, 1.5},
        {"voice", [&] { animations.PlayVoice(army(1), VOICE_ID::ACTKNOWLEDGED); }, 0, VOICE},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Log::Capture log;
        EXPECT_NEAR(shown.secondsOf(each.play), each.seconds, 0.35);
        EXPECT_TRUE(!each.effect || pool().lentCount(*each.effect) + pool().idleCount(*each.effect) > 0);
        EXPECT_THAT(shown.unreturned(), IsEmpty());
        EXPECT_TRUE(shown.viewsStandOnTheirTiles());
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

TEST(Animations, ASeededBattleEndsTheSameShownAndUnshown) {
    const auto fought = [](const Scene& scene, bool onScreen) {
        Battlefield field;
        drawUp(field, scene);
        field.start();
        std::optional<Shown> shown;
        if (onScreen) shown.emplace();
        Rng::seedAll(11);
        const auto play = [&] { scene.play(field); };
        onScreen ? shown->screen.run(play) : field.run(play);
        return std::pair(outcome(), Rng::rules().bits());
    };
    for (const Scene& scene : everyScene())
        EXPECT_EQ(fought(scene, true), fought(scene, false)) << scene.name;

    const auto toTheDeath = [](Battlefield& field) {
        DataArmy* attacker = &field.army(1);
        DataArmy* defender = &field.army(2);
        for (int blow = 0; blow < 200 && !attacker->removed() && !defender->removed(); ++blow) {
            doArmyAttack(*attacker, defender, defender->cxy, {}, /*ranged=*/false);
            std::swap(attacker, defender);
        }
    };
    const Scene battle{"to the death", WEAPON::QIANG, POOLITEM::ARMY_DEAD, toTheDeath};
    const auto seen = fought(battle, true);
    EXPECT_EQ(seen, fought(battle, false));
    EXPECT_EQ(seen.first.size(), 2u);  // one of the three has fallen
}

TEST(Animations, OneThatOutlivesItsArmiesEndsQuietly) {
    using enum ZHANFAID;
    using Play = void (*)(DataArmy&, DataArmy&);
    const Play plays[] = {
        [](DataArmy& a, DataArmy&) {
            ports::effects().playArmyMoving(a, std::array<GridXY, 3>{{{14, 7}, {14, 6}, {14, 5}}});
        },
        [](DataArmy& a, DataArmy&) {
            BigMapEffect::Inst->animations().playArmyMovingV2(a, std::array{GridXY{14, 7}});
        },
        [](DataArmy& a, DataArmy& b) { ports::effects().playArmyAttackNormal(a, kSouth, &b, true); },
        [](DataArmy& a, DataArmy& b) {
            ports::effects().playArchAttack(kCentre, kSouth, EF_ARCHTYPE::FIRE, &a, &b);
        },
        [](DataArmy& a, DataArmy& b) {
            ports::effects().playQiangZhanfa(a, kSouth, TUCI, b, kBehind, kBehind);
        },
        [](DataArmy& a, DataArmy& b) {
            ports::effects().playJiZhanfa(a, b, XIONGSHOU, {14, 7}, kCentre, {});
        },
        [](DataArmy& a, DataArmy& b) { ports::effects().playQiZhanfa(a, b, TUJI, kBehind, kSouth, kBehind); },
        [](DataArmy& a, DataArmy& b) { ports::effects().playWp1Zhanfa(a, &b, kSouth, L_FANGSHE); },
        [](DataArmy&, DataArmy& b) { ports::effects().playFubing(b, false); },
    };
    for (const Play& play : plays) {
        for (const float moment : {0.2f, 0.9f, 1.68f, 1.9f}) {
            SCOPED_TRACE(Message() << "play " << &play - plays << " at " << moment);
            Battlefield field;
            field.mine(kCentre).weapon(WEAPON::QIANG);
            field.foe(kSouth);
            field.begin();
            Shown shown;
            const Log::Capture log;
            const tasks::Task task = tasks::scene().start([&] { play(field.army(1), field.army(2)); });
            shown.screen.app.stepFor(moment);
            for (const int id : {1, 2}) shown.screen.run([&] { LogicHelper::removeArmy(field.army(id)); });

            EXPECT_TRUE(shown.screen.app.stepUntil([&] { return task.done(); }));
            EXPECT_THAT(shown.unreturned(), IsEmpty());
            EXPECT_THAT(log.errors, IsEmpty());
        }
    }
}

TEST_F(Battle, AMarchEmbarksAtTheShoreAndCanBeHurriedOrGoUnseen) {
    paint(TERRAIN::HE, {14, 10}, {14, 11});
    mine(kCentre);
    begin();
    Shown shown;
    const ViewArmy3D& view = *shown.screen.view().viewOf(army(1));
    const auto march = [&](std::vector<GridXY> path) {
        return shown.secondsOf([&] { LogicHelper::marchArmy(army(1), path); });
    };

    std::vector<bool> afloat;
    tasks::scene().start([&] {
        for (const float wait : {0.7f, 0.4f}) {
            tasks::delay(wait);
            afloat.push_back(view.GetUnit().empty());
        }
    });
    EXPECT_NEAR(march({{14, 9}, {14, 10}, {14, 11}}), 0.5 + 3 * 0.3, 0.2);  // ships have no ranks to dress
    EXPECT_THAT(afloat, ElementsAre(false, true));

    tasks::scene().start([&] {
        tasks::delay(0.1f);
        shown.screen.view().OnMapDoubleClicked.emit(kCentre);
    });
    EXPECT_NEAR(march({{14, 10}, {14, 9}, {14, 8}, {14, 7}, {14, 6}}), 0.3 + 0.5, 0.2);

    shown.screen.lookAt(kCentre, 1.f);
    EXPECT_LT(march({{14, 7}, {14, 8}}), 0.05);
    EXPECT_TRUE(shown.viewsStandOnTheirTiles());
    EXPECT_THAT(shown.unreturned(), IsEmpty());
}

// An army that stands in sight, its soldiers marking time beside the map's pointer, changes the screen only
// at the steps of the clock of what moves on its own: on every other frame at 30 frames a second, not on
// frames of its own between them.
TEST_F(Battle, AStandingArmyChangesTheStillScreenOnlyOnEveryOtherFrame) {
    mine(kCentre);
    begin();
    MapScreen screen(engine::Display::Offscreen);
    BigMapEffect::Inst->EnableCloud(false);
    screen.lookAt(kCentre);
    engine::App& app = screen.app;
    app.stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
    MapView3D::Instance->setPointer(kSouth);
    app.stepFor(2.f);
    for (int frame = 0; frame < 4; ++frame) {
        app.step();
        app.draw();
    }
    const long before = app.framesDrawn();
    for (int frame = 0; frame < 60; ++frame) {
        app.step();
        app.draw();
    }
    EXPECT_GT(app.framesDrawn() - before, 10) << "the soldiers and the pointer move";
    EXPECT_LE(app.framesDrawn() - before, 30);
}

// The factors of a hit are drawn once, so that two hits scatter the ranks alike; a march loosens them across
// the ground, every figure at its own height.
TEST_F(Battle, AHitScattersTheFiguresAlikeEachTimeAndAMarchLoosensThemAtTheirHeight) {
    mine(kCentre);
    begin();
    Shown shown;
    const Troop troop(army(1));
    const auto drawUp = [&](ARMYFORMAT format) {
        shown.screen.run([&] { troop.playArmyFormat(format, 0.f, 0.f); });
        std::vector<engine::Vec3> places;
        for (const engine::NodePtr& unit : troop.view()->GetUnit()) places.push_back(unit->position());
        return places;
    };
    const std::vector<engine::Vec3> ranks = drawUp(ARMYFORMAT::F_DEFAULT);
    ASSERT_FALSE(ranks.empty());
    const std::vector<engine::Vec3> scattered = drawUp(ARMYFORMAT::F_UNDERATTACK_1);
    EXPECT_NE(scattered, ranks);
    EXPECT_EQ(drawUp(ARMYFORMAT::F_DEFAULT), ranks);
    EXPECT_EQ(drawUp(ARMYFORMAT::F_UNDERATTACK_1), scattered);
    drawUp(ARMYFORMAT::F_DEFAULT);
    const std::vector<engine::Vec3> loosened = drawUp(ARMYFORMAT::F_MOVEING);
    ASSERT_EQ(loosened.size(), ranks.size());
    EXPECT_NE(loosened, ranks);
    for (std::size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(loosened[i].y, ranks[i].y) << i;
}

// A change of formation that takes its time stops where its last frame left the figures, about a frame short
// of their places; one made at once puts them there.
TEST_F(Battle, AFormationTakingTimeStopsAFrameShortOfItsPlaces) {
    mine(kCentre);
    begin();
    Shown shown;
    const Troop troop(army(1));
    const auto drawUp = [&](ARMYFORMAT format, float seconds) {
        float frame = 0.f;
        shown.screen.run([&] {
            troop.playArmyFormat(format, seconds, 0.f);
            frame = tasks::deltaTime();
        });
        std::vector<engine::Vec3> places;
        for (const engine::NodePtr& unit : troop.view()->GetUnit()) places.push_back(unit->position());
        return std::pair{places, frame};
    };
    constexpr float kSeconds = 0.51f;  // no whole number of frames
    const std::vector<engine::Vec3> ranks = drawUp(ARMYFORMAT::F_DEFAULT, 0.f).first;
    const std::vector<engine::Vec3> scattered = drawUp(ARMYFORMAT::F_UNDERATTACK_1, 0.f).first;
    drawUp(ARMYFORMAT::F_DEFAULT, 0.f);
    const auto [reached, frame] = drawUp(ARMYFORMAT::F_UNDERATTACK_1, kSeconds);
    ASSERT_GT(frame, 0.f);
    ASSERT_EQ(reached.size(), ranks.size());
    ASSERT_EQ(scattered.size(), ranks.size());
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (glm::distance(scattered[i], ranks[i]) > glm::distance(scattered[farthest], ranks[farthest]))
            farthest = i;
    }
    const engine::Vec3 way = scattered[farthest] - ranks[farthest];
    ASSERT_GT(glm::length(way), 0.05f);
    const float share = glm::dot(reached[farthest] - ranks[farthest], way) / glm::dot(way, way);
    EXPECT_LT(share, 1.f - 1e-3f);
    EXPECT_GT(share, 1.f - frame / kSeconds - 1e-3f);
}

// Ashore again, the figures are loosened once more from where they stood when they embarked, and the dust
// goes on while they dress their ranks at the end.
TEST_F(Battle, AnArmyThatLandsLoosensItsRanksAgainAndRaisesDustToTheEnd) {
    paint(TERRAIN::HE, {14, 10}, {14, 10});
    mine(kCentre);
    begin();
    Shown shown;
    const Troop troop(army(1));
    const std::vector<engine::NodePtr> figures = troop.view()->GetUnit();
    const std::vector<engine::Vec3> ranks = getArmyFormat(ARMYFORMAT::F_DEFAULT);
    ASSERT_FALSE(figures.empty());
    const std::string dust = PrefabManager::Load(templateOf(POOLITEM::MOVE_SMOKE))->name;
    const auto raisingDust = [&] {
        return std::ranges::any_of(troop.node().children(), [&](const engine::NodePtr& child) {
            const auto* particles = child->get<engine::ParticleSystem>();
            return child->name == dust && particles && particles->isEmitting();
        });
    };
    std::vector<engine::Vec3> embarked, landed;
    bool dustWhileDressing = false;
    tasks::scene().start([&] {
        tasks::delay(0.5f + 0.15f);  // loosened for the march, on its first step
        for (const engine::NodePtr& figure : figures) embarked.push_back(figure->position());
        tasks::delay(2 * 0.3f);  // on the step back ashore
        for (const engine::NodePtr& figure : figures) landed.push_back(figure->position());
        tasks::delay(0.3f + 0.25f);  // half-way through the last dressing of the ranks
        dustWhileDressing = raisingDust();
    });
    shown.screen.run(
        [&] { LogicHelper::marchArmy(army(1), std::vector<GridXY>{{14, 9}, {14, 10}, {14, 9}}); });

    const std::span<const engine::Vec3> loosen = BigMapEffect::Inst->movingFactors();
    ASSERT_EQ(landed.size(), figures.size());
    ASSERT_EQ(embarked.size(), figures.size());
    for (std::size_t i = 0; i < std::min({landed.size(), ranks.size(), loosen.size()}); ++i) {
        EXPECT_NE(embarked[i], ranks[i]) << i;
        EXPECT_NEAR(landed[i].x, embarked[i].x * loosen[i].x, 1e-4f) << i;
        EXPECT_NEAR(landed[i].z, embarked[i].z * loosen[i].z, 1e-4f) << i;
    }
    EXPECT_TRUE(dustWhileDressing);
}

// Archers in the fog shoot at a target in sight without aiming: their view keeps their record's direction.
TEST_F(Battle, ArchersOutOfSightKeepTheirRecordsDirection) {
    mine(kCentre).weapon(WEAPON::NU);
    foe(kBehind);
    begin();
    Shown shown;
    Datacenter::curGame->setting.mapfog = true;
    MapData::getTile(kCentre)->fow = 1;
    ASSERT_FALSE(BigMapEffect::isVisible(kCentre));
    ASSERT_TRUE(BigMapEffect::isVisible(kBehind));
    army(1).dir = MAP_DIR::UP;
    Troop(army(1)).setAngle(0.f);
    shown.screen.run(
        [&] { ports::effects().playArchAttack(kCentre, kBehind, EF_ARCHTYPE::NORMAL, &army(1), &army(2)); });
    EXPECT_NEAR(shown.screen.view().viewOf(army(1))->Angle(), ViewArmy3D::Dir2Angle(MAP_DIR::UP), 0.01f);
}

// Every arrow of a volley leaves from the middle of the archers' tile, on the ground.
TEST_F(Battle, ArrowsLeaveFromTheMiddleOfTheirTile) {
    begin();
    Shown shown;
    const Lent launcher = Fx::borrow(POOLITEM::ARCH_LAUNCHER, GridToGPos(kCentre));
    const tasks::Task volley = tasks::scene().start(
        [&] { launcher.as<EfArchLauncher>().Play(GridToGPos(kCentre), GridToGPos(kSouth), {}); });
    int arrows = 0;
    for (const engine::NodePtr& part : launcher->children()) {
        if (!part->get<EfArchUnit>() || !part->active()) continue;
        ++arrows;
        EXPECT_EQ(part->worldPosition(), GridToGPos(kCentre));
    }
    EXPECT_GT(arrows, 0);
    EXPECT_TRUE(shown.screen.app.stepUntil([&] { return volley.done(); }, 10.f));
}

/// How far a node's first axis stretches in the world.
float worldWidth(const engine::Node& node) { return glm::length(engine::Vec3(node.worldMatrix()[0])); }

// The rings pulse twice in a second, each time growing from their first scale to their last while fading; an
// explosion of scale 2 is twice as large throughout, rings and flames included.
TEST_F(Battle, AnExplosionsRingsPulseAndFadeAtTheScaleOfTheWhole) {
    begin();
    Shown shown;
    constexpr float kFrame = tasks::kVirtualFrameSeconds;
    const struct {
        int frames;
        float least;  // how far into its pulse the ring may be
        float most;
    } moments[] = {
        {9, 0.6f, 0.6f},                   // in the first pulse
        {24, 0.6f - kFrame / 0.5f, 0.6f},  // in the second, begun on the 15th or 16th frame
    };
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        const Lent blast = Fx::borrow(POOLITEM::EXPLOSION, GridToGPos(kCentre));
        EfExplosion& explosion = blast.as<EfExplosion>();
        const tasks::Task playing = tasks::scene().start([&] { explosion.Play(scale); });
        int stepped = 0;
        for (const auto& moment : moments) {
            SCOPED_TRACE(moment.frames);
            for (; stepped < moment.frames; ++stepped) shown.screen.app.step();
            const float u = (moment.least + moment.most) / 2;
            const float slack = (moment.most - moment.least) / 2 + 1e-4f;
            EXPECT_EQ(blast->scale(), engine::Vec3(scale));
            EXPECT_NEAR(worldWidth(explosion.m_fire_anim->node()), scale, 1e-4f);
            EXPECT_NEAR(worldWidth(explosion.m_bottom1->node()), scale * (3.f + u), scale * slack);
            EXPECT_NEAR(worldWidth(explosion.m_bottom2->node()), scale * (2.f + 3.f * u),
                        3.f * scale * slack);
            EXPECT_EQ(explosion.m_bottom1->color, explosion.m_bottom2->color);
            EXPECT_NEAR(explosion.m_bottom1->color.a, 1.f - 0.9f * u, 0.9f * slack);
            EXPECT_TRUE(explosion.m_fire_anim->isPlaying());
        }
        EXPECT_TRUE(shown.screen.app.stepUntil([&] { return playing.done(); }, 5.f));
        EXPECT_FALSE(explosion.m_particle->isPlaying());
        EXPECT_FALSE(explosion.m_fire_anim->isPlaying());
    }

    const double seconds =
        shown.secondsOf([] { BigMapEffect::Inst->animations().playExplosion(kCentre, 2.f); });
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(pool().lentCount(POOLITEM::EXPLOSION), 0);
}

// Each piece flies out along its own way at 2 a second, rising ever faster by a tenth a second, for just over
// a second; then it is hidden, and the next spray throws it again from the middle at a new size. Each
// moves before its first frame is drawn.
TEST_F(Battle, ARockSprayFliesOutForASecondHidesItsRocksAndStartsAgainFromTheMiddle) {
    begin();
    Shown shown;
    const engine::Vec3 ways[] = {{0, 1, 1},  {-0.6f, 1, 0.4f}, {-0.6f, 1, -0.4f},
                                 {0, 1, -1}, {0.6f, 1, -0.4f}, {0.6f, 1, 0.4f}};
    const Lent splash = Fx::borrow(POOLITEM::SPLASH_LAUNCHER, GridToGPos(kCentre));
    EfSplashLauncher& launcher = splash.as<EfSplashLauncher>();
    ASSERT_EQ(launcher.m_rock_pieces.size(), std::size(ways));
    const struct {
        std::vector<float> draws;  // for the first piece's size
        engine::Vec3 size;
    } sprays[] = {{{0.f, 0.5f, 1.f}, {0.5f, 0.75f, 1.f}}, {{1.f, 1.f, 0.f}, {1.f, 1.f, 0.5f}}};
    for (const auto& spray : sprays) {
        Rng::cosmetic().forceNext(spray.draws);
        const double began = tasks::now();
        const tasks::Task flying = tasks::scene().start([&] { launcher.Play(); });
        for (std::size_t i = 0; i < std::size(ways); ++i) {  // one frame out from the middle
            const engine::Node& rock = *launcher.m_rock_pieces[i];
            EXPECT_TRUE(rock.active());
            EXPECT_NEAR(glm::distance(rock.position(), ways[i] * 2.f * tasks::kVirtualFrameSeconds), 0.f,
                        1e-5f);
        }
        EXPECT_NEAR(glm::distance(launcher.m_rock_pieces[0]->scale(), spray.size), 0.f, 1e-5f);

        ASSERT_TRUE(shown.screen.app.stepUntil([&] { return flying.done(); }, 5.f));
        const auto flown = static_cast<float>(tasks::now() - began);
        EXPECT_GE(flown, 1.f - 1e-4f);
        EXPECT_LE(flown, 1.f + 1.5f * tasks::kVirtualFrameSeconds);
        for (std::size_t i = 0; i < std::size(ways); ++i) {
            SCOPED_TRACE(i);
            const engine::Node& rock = *launcher.m_rock_pieces[i];
            EXPECT_FALSE(rock.active());
            const engine::Vec3 expected =
                ways[i] * 2.f * flown + engine::Vec3(0.f, 0.05f * flown * flown, 0.f);
            EXPECT_NEAR(glm::distance(rock.worldPosition() - GridToGPos(kCentre), expected), 0.f, 4e-3f);
        }
    }
}

// Neither plays on a tile under the fog: the pool is not even asked.
TEST_F(Battle, NoExplosionOrRockSprayOnAFoggedTile) {
    begin();
    Shown shown;
    Datacenter::curGame->setting.mapfog = true;
    MapData::getTile(kCentre)->fow = 1;
    ASSERT_FALSE(BigMapEffect::isVisible(kCentre));
    MapAnimations& animations = BigMapEffect::Inst->animations();
    EXPECT_EQ(shown.secondsOf([&] { animations.playExplosion(kCentre, 1.f); }), 0.0);
    EXPECT_EQ(shown.secondsOf([&] { animations.playSplash(kCentre); }), 0.0);
    for (const POOLITEM kind : {POOLITEM::EXPLOSION, POOLITEM::SPLASH_LAUNCHER})
        EXPECT_EQ(pool().lentCount(kind) + pool().idleCount(kind), 0) << templateOf(kind);
}

// An arrow flies 6.5 a second and stops after the step that reaches its mark, so a little past it, and below
// the arc's end; one that has nowhere to go lies at its mark.
TEST(Arrows, TheLastStepCarriesAnArrowPastItsMark) {
    const struct {
        engine::Vec3 stop;
        int steps;
        engine::Vec3 end;
    } cases[] = {
        {{1.f, 0.f, 0.f}, 8, {1.04f, 4 * 1.5f * 1.04f * (1.f - 1.04f), 0.f}},
        {{0.f, 0.f, 0.f}, 0, {0.f, 0.f, 0.f}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Message() << "case " << &row - cases);
        const engine::NodePtr node = engine::Node::create();
        EfArchUnit& arrow = node->add<EfArchUnit>();
        arrow.Play({0.f, 0.f, 0.f}, row.stop, {});
        int steps = 0;
        for (; !arrow.IsArrived(); ++steps) arrow.fixedUpdate(0.02f);
        arrow.fixedUpdate(0.02f);  // a landed arrow stays
        EXPECT_EQ(steps, row.steps);
        EXPECT_NEAR(glm::distance(node->worldPosition(), row.end), 0.f, 1e-4f);
    }
}

// A scattering volley looses a whole volley at each target in turn, the crossbowmen turning to each while
// their record keeps its direction; a piercing one looses one volley at the first, and every army it passes
// through flinches.
TEST_F(Battle, CrossbowTacticsLooseAVolleyAtEachTargetOrOneThroughThemAll) {
    mine(kCentre).weapon(WEAPON::NU);
    for (const GridXY xy : kVolleyTargets) foe(xy);
    begin();
    Shown shown;
    std::vector<DataArmy*> struck;
    for (int id = 2; id <= 4; ++id) struck.push_back(&army(id));
    const MAP_DIR facing = army(1).dir;

    std::set<int> flinched;
    tasks::Scope watching;
    watching.start([&] {
        std::map<int, std::vector<engine::Vec3>> ranks;
        for (const DataArmy* foe : struck) {
            for (const engine::NodePtr& unit : shown.screen.view().viewOf(*foe)->GetUnit())
                ranks[foe->id].push_back(unit->position());
        }
        for (;; tasks::nextFrame()) {
            for (const DataArmy* foe : struck) {
                const std::vector<engine::NodePtr> units = shown.screen.view().viewOf(*foe)->GetUnit();
                if (!units.empty() && units.front()->position() != ranks[foe->id].front())
                    flinched.insert(foe->id);
            }
        }
    });

    const double oneVolley = volleySeconds(shown, kVolleyTargets[0]);
    const double piercing =
        shown.secondsOf([&] { ports::effects().playArchZhanfa(army(1), ZHANFAID::GUANCHUAN, struck); });
    EXPECT_NEAR(piercing, crossbowLead() + oneVolley, 0.12);
    EXPECT_THAT(flinched, ElementsAre(2, 3, 4));

    double volleys = 0;
    for (const GridXY xy : kVolleyTargets) volleys += volleySeconds(shown, xy);
    const double scattering =
        shown.secondsOf([&] { ports::effects().playArchZhanfa(army(1), ZHANFAID::LUANSHE, struck); });
    EXPECT_NEAR(scattering, crossbowLead() + volleys, 0.12);
    EXPECT_EQ(army(1).dir, facing);
    EXPECT_NEAR(shown.screen.view().viewOf(army(1))->Angle(), Fx::calcAngle(kCentre, kVolleyTargets[2]),
                0.01f);
}

// The crossbowmen loose at every army they were given, also at the tile of one that has left the map since.
TEST_F(Battle, AScatteringVolleyIsLoosedAtEveryArmyItWasGiven) {
    mine(kCentre).weapon(WEAPON::NU);
    for (const GridXY xy : kVolleyTargets) foe(xy);
    begin();
    Shown shown;
    double volleys = 0;
    for (const GridXY to : kVolleyTargets) volleys += volleySeconds(shown, to);
    std::vector<DataArmy*> struck;
    for (int id = 2; id <= 4; ++id) struck.push_back(&army(id));
    shown.screen.run([&] { LogicHelper::removeArmy(*struck[1]); });

    const double seconds =
        shown.secondsOf([&] { ports::effects().playArchZhanfa(army(1), ZHANFAID::LUANSHE, struck); });
    EXPECT_NEAR(seconds, crossbowLead() + volleys, 0.12);
    EXPECT_NEAR(shown.screen.view().viewOf(army(1))->Angle(), Fx::calcAngle(kCentre, kVolleyTargets[2]),
                0.01f);
}

// The fire jet burns three seconds and fades for one and a half; then a blow lights the tile in front of the
// engines, wherever their target lies.
TEST_F(Battle, AFireJetEndsWithABlowOnTheTileAheadOfIt) {
    mine(kCentre).weapon(WEAPON::MUSHOU);
    foe(GridXY{16, 8});
    begin();
    Shown shown;
    army(1).dir = MAP_DIR::DOWN;
    const float blow =
        Fx::borrow(POOLITEM::ATTACK_ARMY_LIGHT, {})->get<engine::ParticleSystem>()->settings.duration;
    const std::string light = PrefabManager::Load(templateOf(POOLITEM::ATTACK_ARMY_LIGHT))->name;
    std::set<std::pair<float, float>> lit;
    tasks::Scope watching;
    watching.start([&] {
        for (;; tasks::nextFrame()) {
            for (const engine::NodePtr& object : pool().root().children())
                if (object->name == light && object->active())
                    lit.insert({object->position().x, object->position().z});
        }
    });
    const double seconds = shown.secondsOf(
        [&] { ports::effects().playWp1Zhanfa(army(1), &army(2), army(2).cxy, ZHANFAID::L_FANGSHE); });
    EXPECT_NEAR(seconds, 3 + 1.5 + blow, 0.1);
    const engine::Vec3 ahead = GridToGPos(kSouth);
    EXPECT_THAT(lit, ElementsAre(std::pair{ahead.x, ahead.z}));
}

// A stone's flight is logged: how far, how long, and how fast it sets off upward.
TEST_F(Battle, AStoneLogsItsFlight) {
    begin();
    Shown shown;
    const Log::Capture log;
    shown.screen.run([] { BigMapEffect::Inst->animations().playToushi(kCentre, {14, 4}); });
    const float distance = glm::distance(GridToGPos(kCentre), GridToGPos({14, 4}));
    EXPECT_TRUE(
        log.contains(strFormat("dist={0},t={1},v_start={2}", distance, distance / 5, distance / 5 * 10)));
}

// A spinning thrust flashes one strike at a time for a beat, then lets the sparks fall before the blow.
TEST_F(Battle, ASpinningThrustLetsItsSparksFall) {
    mine(kCentre).weapon(WEAPON::QIANG);
    foe(kSouth);
    begin();
    Shown shown;
    const auto durationOf = [](POOLITEM kind, bool ofAStrike) {
        const Lent object = Fx::borrow(kind, {});
        const engine::Node& holder = ofAStrike ? *object->children().front() : *object;
        return holder.get<engine::ParticleSystem>()->settings.duration;
    };
    const float burst = durationOf(POOLITEM::STARTZHANFA, false);
    const float sparks = durationOf(POOLITEM::ZF_QIANG_3, true);
    const auto strikes = static_cast<float>(Fx::borrow(POOLITEM::ZF_QIANG_3, {})->children().size());
    const float forming = 0.5f + 0.3f;
    const std::string spin = PrefabManager::Load(templateOf(POOLITEM::ZF_QIANG_3))->name;
    std::size_t mostFlashing = 0;
    tasks::scene().start([&] {
        for (;;) {
            tasks::nextFrame();
            for (const engine::NodePtr& object : pool().root().children()) {
                if (object->name != spin || !object->active()) continue;
                mostFlashing =
                    std::max(mostFlashing, static_cast<std::size_t>(std::ranges::count_if(
                                               object->children(), [](const engine::NodePtr& strike) {
                                                   return strike->get<engine::ParticleSystem>()->isEmitting();
                                               })));
            }
        }
    });
    const double seconds = shown.secondsOf([&] {
        ports::effects().playQiangZhanfa(army(1), GridXY::Invalid, ZHANFAID::LUOXUANTUCI, army(2),
                                         GridXY::Invalid, GridXY::Invalid);
    });
    EXPECT_NEAR(seconds, burst + forming + 0.1 + strikes * 0.1 + sparks + 0.1 + 0.05 + forming, 0.12);
    EXPECT_EQ(mostFlashing, 1u);
}

TEST_F(Battle, AnArmyShakesAndBurstsAndStandsUntilItIsTakenAway) {
    mine(kCentre);
    begin();
    Shown shown;
    EXPECT_NEAR(shown.secondsOf([&] { ports::effects().playArmyDead(army(1)); }), 0.5 + 1.0, 0.1);
    const ViewArmy3D* view = shown.screen.view().viewOf(army(1));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->node().active());
    EXPECT_TRUE(shown.viewsStandOnTheirTiles());
    EXPECT_THAT(shown.unreturned(), IsEmpty());
}

// A sweep, and the swing of a halberd's hook, stop where their last frame left them, a frame short of their
// end; a turn ends on its heading.
TEST_F(Battle, ASweepAndAHookStopAFrameShortWhereATurnEndsOnItsHeading) {
    mine(kCentre).weapon(WEAPON::JI);
    foe(kSouth);
    begin();
    Shown shown;
    constexpr float kSeconds = 0.51f;  // no whole number of frames
    const engine::NodePtr probe = engine::Node::create("probe");
    float frame = 0.f;
    shown.screen.run([&] {
        Fx::RotateHelper(*probe, 0.f, 90.f, kSeconds);
        frame = tasks::deltaTime();
    });
    ASSERT_GT(frame, 0.f);
    EXPECT_LT(probe->rotation().y, 90.f - 1.f);
    EXPECT_GT(probe->rotation().y, 90.f * (1.f - frame / kSeconds) - 0.01f);
    shown.screen.run([&] { Fx::turnModelAngle(*probe, 10.f, kSeconds); });
    EXPECT_FLOAT_EQ(probe->rotation().y, 10.f);

    // The hook is lowered from upright to level as the halberds lunge.
    const engine::Node& halberds = shown.screen.view().viewOf(army(1))->node();
    float lowest = 90.f;
    shown.screen.run([&] {
        const tasks::Task watch = tasks::scene().start([&] {
            for (;;) {
                for (const engine::NodePtr& child : halberds.children()) {
                    if (child->active() && child->get<engine::Line>())
                        lowest = std::min(lowest, child->rotation().z);
                }
                tasks::nextFrame();
            }
        });
        ports::effects().playJiZhanfa(army(1), army(2), ZHANFAID::XIONGSHOU, {14, 7}, kCentre, {});
        watch.cancel();
    });
    EXPECT_LT(lowest, 90.f * 2.f * frame / 0.3f);
    EXPECT_GT(lowest, 0.f);
}

// Standing through its burst, the army leaves the map with its record: the rules take its view away.
TEST_F(Battle, ADestroyedArmyLeavesTheMapOnceItHasBurst) {
    mine(kCentre);
    foe(kSouth);
    begin();
    Shown shown;
    const auto& views = shown.screen.view().armyViews();
    ASSERT_TRUE(views.contains(2));
    int framesStood = 0, framesHidden = 0;
    shown.screen.run([&] {
        tasks::scene().start([&] {
            while (views.contains(2) && pool().lentCount(POOLITEM::ARMY_DEAD) == 0) tasks::nextFrame();
            while (views.contains(2) && pool().lentCount(POOLITEM::ARMY_DEAD) > 0) {
                ++(views.at(2)->node().active() ? framesStood : framesHidden);
                tasks::nextFrame();
            }
        });
        LogicHelper::doArmyDead(army(2), &army(1));
    });
    EXPECT_GT(framesStood, 0);
    EXPECT_EQ(framesHidden, 0);
    EXPECT_FALSE(views.contains(2));
    EXPECT_TRUE(views.contains(1));
    EXPECT_THAT(shown.unreturned(), IsEmpty());
}

// A defender turned toward its attacker keeps facing it in its record: turning it away again takes its time,
// and a view built again faces the attacker too.
TEST_F(Battle, AnArmyStruckCloseInSightKeepsFacingItsAttacker) {
    mine(kCentre);
    foe(kSouth).state(ARMYSTATE::CONFUSE);  // it does not strike back, which would turn it anyway
    begin();
    Shown shown;
    const auto faceAway = [&] { LogicHelper::faceArmyTo(army(2), kBehind); };
    shown.screen.run(faceAway);
    shown.screen.run([&] { doArmyAttack(army(1), &army(2), kSouth, {}, /*ranged=*/false); });
    EXPECT_EQ(army(2).dir, MapData::calcGridDir(kSouth, kCentre));

    shown.screen.view().armyRemoved(army(2));
    shown.screen.view().armyAdded(army(2));
    EXPECT_NEAR(shown.screen.view().viewOf(army(2))->Angle(), ViewArmy3D::Dir2Angle(army(2).dir), 0.01f);
    EXPECT_GT(shown.secondsOf(faceAway), 0.05);
}

// The record takes the nearest of the six directions, and the view the heading itself: after a turn that is
// seen, and after one that is not played because the record faces that way already.
TEST_F(Battle, AnArmyTurnedTowardsATileEndsFacingItExactly) {
    mine(kCentre);
    begin();
    Shown shown;
    constexpr GridXY kAside{17, 6};
    const float heading = Fx::calcAngle(kCentre, kAside);
    const MAP_DIR dir = MapData::calcGridDir(kCentre, kAside);
    ASSERT_GT(std::abs(heading - ViewArmy3D::Dir2Angle(dir)), 5.f);
    const auto faceAside = [&] { LogicHelper::faceArmyTo(army(1), kAside); };
    const auto angle = [&] { return shown.screen.view().viewOf(army(1))->Angle(); };

    army(1).dir = MapData::calcGridDir(kCentre, kSouth);
    Troop(army(1)).setAngle(ViewArmy3D::Dir2Angle(army(1).dir));
    EXPECT_GT(shown.secondsOf(faceAside), 0.05);
    EXPECT_EQ(army(1).dir, dir);
    EXPECT_NEAR(angle(), heading, 0.01f);

    Troop(army(1)).setAngle(0.f);
    EXPECT_LT(shown.secondsOf(faceAside), 0.05);
    EXPECT_EQ(army(1).dir, dir);
    EXPECT_NEAR(angle(), heading, 0.01f);
}

// 720 degrees a second over the difference of the two angles, less a half turn when it is more than one.
TEST_F(Battle, ATurnTakesTheDifferenceOfTheAnglesFoldedOnce) {
    mine(kCentre);
    foe(kSouth);
    begin();
    Shown shown;
    const float heading = Fx::calcAngle(kCentre, kSouth);
    const auto faceSouth = [&] { LogicHelper::faceArmyTo(army(1), kSouth); };
    for (const auto& [from, seconds] : {std::pair{190.f, 10.f / 720}, {100.f, 100.f / 720}}) {
        army(1).dir = MapData::calcGridDir(kCentre, {14, 7});
        Troop(army(1)).setAngle(heading + from);
        EXPECT_NEAR(shown.secondsOf(faceSouth), seconds, 0.04) << from;
    }
    // It goes the short way round, and an exact half turn always by +180.
    for (const auto& [from, to, turn] : {std::tuple{350.f, 10.f, 20.f},
                                         {10.f, 350.f, -20.f},
                                         {0.f, -180.f, 180.f},
                                         {90.f, 630.f, 180.f},
                                         {-90.f, 90.f, 180.f}})
        EXPECT_EQ(Fx::shortTurn(from, to), turn) << from << " to " << to;
}

TEST_F(Battle, AFireRelitWhileItFadesStaysLit) {
    begin();
    Shown shown;
    ports::effects().lightFire(kCentre);
    ports::effects().putOutFire(kCentre, /*wait=*/false);
    ports::effects().lightFire(kCentre);
    shown.screen.app.stepFor(1.f);
    EXPECT_EQ(pool().lentCount(POOLITEM::FIRE3), 1);
    EXPECT_NEAR(shown.secondsOf([] { ports::effects().putOutFire(kCentre, /*wait=*/true); }), 0.2, 0.07);
    EXPECT_EQ(pool().lentCount(POOLITEM::FIRE3), 0);
}

TEST_F(Battle, QueuedNumbersFollowOneAnotherOnATileAndRiseTogetherOnTwo) {
    begin();
    Shown shown;
    for (const GridXY xy : {kCentre, kSouth, kCentre, kCentre})
        ports::effects().queueFlyNumber(xy, 5, FLYNUMBERTYPE::GOLD);
    const auto drained = [] { tasks::until([] { return !ports::effects().isPlayingFlyNumber(); }); };
    EXPECT_NEAR(shown.secondsOf(drained), 3, 0.3);

    shown.screen.lookAt(kCentre, 1.f);
    ports::effects().queueFlyNumber(kCentre, 5, FLYNUMBERTYPE::GOLD);
    EXPECT_FALSE(ports::effects().isPlayingFlyNumber());
}

TEST_F(Battle, NumbersAndWordsRiseFromTheGroundOfTheirTile) {
    begin();
    Shown shown;
    const auto shownAt = [&](const std::string& name) -> std::optional<engine::Vec2> {
        std::function<const engine::Widget*(const engine::Widget&)> search =
            [&](const engine::Widget& widget) -> const engine::Widget* {
            if (widget.name() == name && widget.isShown()) return &widget;
            for (const auto& child : widget.children())
                if (const engine::Widget* found = search(*child)) return found;
            return nullptr;
        };
        const engine::Widget* item = search(resRef::Inst().root(PanelRoot::BigMap));
        if (!item) return {};
        return item->screenRect().center();
    };
    const struct {
        const char* item;
        std::function<void()> play;
    } cases[] = {
        {"flynumber", [] { ports::effects().queueFlyNumber(kCentre, 5, FLYNUMBERTYPE::GOLD); }},
        {"flynumber", [] { ports::effects().playFlyNumber(kCentre, 5, FLYNUMBERTYPE::GOLD, false); }},
        {"flytext", [] { ports::effects().playFlyText(kCentre, FLYTEXTTYPE::CRITICAL, false); }},
        {"flytext",
         [] { Fx::start([] { BigMapEffect::Inst->animations().playFlyText(kCentre, "Hold!"); }); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.item);
        each.play();
        shown.screen.app.stepFor(0.01f);
        const std::optional<engine::Vec2> at = shownAt(each.item);
        ASSERT_TRUE(at.has_value());
        EXPECT_NEAR(at->x, shown.screen.pixelOf(kCentre).x, 1.f);
        EXPECT_NEAR(at->y, shown.screen.pixelOf(kCentre).y, 1.f);
        shown.screen.app.stepFor(2.f);
    }
}

TEST_F(Battle, AnAuraLinksOnlyFriendsWithinItsReach) {
    mine(kCentre, SKILLID::JILI);
    for (const GridXY xy : {GridXY{14, 6}, kSouth, GridXY{14, 11}}) mine(xy);
    foe({14, 7});
    begin();
    Shown shown;
    BuffHelper::showBuf(&army(2));
    EXPECT_EQ(pool().lentCount(POOLITEM::BUF_SOURCE), 0);
    BuffHelper::showBuf(&army(1));
    EXPECT_EQ(pool().lentCount(POOLITEM::BUF_DEST), 2);
    EXPECT_EQ(pool().lentCount(POOLITEM::BUF_LINK), 2);
    BuffHelper::closeBuf();
    EXPECT_THAT(shown.unreturned(), IsEmpty());
}

// Clouds rise from three units in front of the camera, a third of a screen below it, and drift slowly.
TEST_F(Battle, ACloudSetsOutCloseBelowTheScreenAndDriftsSlowly) {
    for (int n = 0; n < 8; ++n)
        EXPECT_NE(resRef::getMapSprite("cloud_" + std::to_string(n), true), nullptr) << n;
    begin();
    Shown shown;
    BigMapEffect::Inst->EnableCloud(true);
    ASSERT_TRUE(shown.screen.app.stepUntil([] { return pool().lentCount(POOLITEM::CLOUD) > 0; }, 5.f));
    const engine::Node& cloud = pool().root().first<engine::SpriteRenderer>()->node();
    const engine::Camera& camera = Camera3D::Instance->cam();
    const engine::Vec3 launched = cloud.position();
    const engine::Vec3 seen = camera.worldToScreen(launched);
    EXPECT_NEAR(seen.z, 3.f, 0.05f);
    EXPECT_NEAR(seen.y, -camera.pixelSize().y / 3, 2.f);
    shown.screen.app.stepFor(1.f);
    const engine::Vec3 drift = cloud.position() - launched;
    EXPECT_NEAR(drift.x, 0.02f, 0.002f);
    EXPECT_THAT(drift.z, AllOf(Ge(0.08f * 0.97f), Le(0.12f * 1.03f)));
}

TEST_F(Battle, ACloudDriftsIntoViewBeforeItIsRecycled) {
    begin();
    Shown shown;
    BigMapEffect::Inst->EnableCloud(true);
    shown.screen.app.stepFor(1.f);
    ASSERT_EQ(pool().lentCount(POOLITEM::CLOUD), 2);
    const engine::Node& cloud = pool().root().first<engine::SpriteRenderer>()->node();
    const auto inView = [&] { return Camera3D::Instance->Contain(cloud.position()); };
    EXPECT_FALSE(inView());
    EXPECT_TRUE(shown.screen.app.stepUntil(inView, 20.f));

    BigMapEffect::Inst->EnableCloud(false);
    const engine::Vec3 halted = cloud.position();
    shown.screen.app.stepFor(1.f);
    EXPECT_EQ(cloud.position(), halted);
    EXPECT_FALSE(cloud.get<engine::SpriteRenderer>()->running());
    BigMapEffect::Inst->EnableCloud(true);
    shown.screen.app.stepFor(1.f);
    EXPECT_GT(cloud.position().z, halted.z);
    EXPECT_TRUE(cloud.get<engine::SpriteRenderer>()->running());
}

// On a screen that stands still but for what moves on its own, the flames, smoke and glints of a burning tile
// and the drifting clouds change only on the frames where the clock of the flags steps.
TEST_F(Battle, OnAStillScreenAFireAndTheCloudsChangeOnlyWithTheFlags) {
    begin();
    Shown shown;
    BigMapEffect::Inst->EnableCloud(true);
    const std::vector<engine::ParticleSystem*> earlier = pool().root().all<engine::ParticleSystem>();
    ports::effects().lightFire(kCentre);
    ASSERT_TRUE(shown.screen.app.stepUntil([] { return pool().lentCount(POOLITEM::CLOUD) == 2; }, 5.f));
    std::vector<engine::ParticleSystem*> fire;
    for (engine::ParticleSystem* system : pool().root().all<engine::ParticleSystem>()) {
        if (system->isPlaying() && std::ranges::count(earlier, system) == 0) fire.push_back(system);
    }
    ASSERT_EQ(fire.size(), 4u) << "the fire's own, and its flames, smoke and glints";
    std::vector<const engine::Node*> drifting;
    for (const engine::SpriteRenderer* cloud : pool().root().all<engine::SpriteRenderer>()) {
        if (cloud->node().activeInTree()) drifting.push_back(&cloud->node());
    }
    ASSERT_EQ(drifting.size(), 2u);
    Clouds& clouds = *shown.screen.app.scene().root().first<Clouds>();
    const auto shownNow = [&] {
        std::vector<float> state;
        for (const engine::ParticleSystem* system : fire)
            state.push_back(static_cast<float>(system->particleCount()));
        for (const engine::Node* cloud : drifting) state.push_back(cloud->position().z);
        return state;
    };

    engine::pace::restart();
    int changedAtSteps = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const std::vector<float> before = shownNow();
        engine::pace::beginFrame(1.f / 30, /*still=*/true);
        clouds.fixedUpdate(1.f / 30);
        for (engine::ParticleSystem* system : fire) system->update(1.f / 30);
        if (!engine::pace::steps()) EXPECT_EQ(shownNow(), before) << "frame " << frame;
        else if (shownNow() != before) ++changedAtSteps;
    }
    EXPECT_EQ(changedAtSteps, 45) << "the clouds drift at every step";
}

}  // namespace
