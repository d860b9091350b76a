/*
 * Starts a new game by itself when the big map is opened directly in the editor, then hands the
 * running game to a test case. onCreate brings up the services and loads the scenario; onStart
 * leaves a hook in SceneBigMap that makes the chosen force the player's and runs the case. Two
 * shared flags steer this: BigMapTestScene tells that the map was opened directly, m_inited that
 * the game has been started. The other functions are steps for the cases, and both battle armies
 * and transports come out of newArmy.
 */
#include "devtools/harness/harness.h"

#include <memory>
#include <stdexcept>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "combat/duel/duel.h"
#include "devtools/harness/fixtures.h"
#include "engine/app/app.h"
#include "frontend/scenes/big_map_scene.h"
#include "frontend/scenes/online_start.h"
#include "ports/hud.h"
#include "rules/effects/hero_moves.h"
#include "rules/field/armies.h"
#include "rules/formulas/army_attributes.h"
#include "services/adverts/ads_manager.h"
#include "services/cache/cache_manager.h"
#include "services/release/release_version.h"
#include "services/resources/model_helper.h"
#include "services/textures/texture_compress.h"
#include "setup/lifecycle/armies.h"
#include "setup/new_game.h"
#include "setup/startup.h"
#include "setup/stories.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/storage/data_folder.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace test2 {
namespace {

constexpr int kFramesPerSecondOnPhones = 30;
constexpr int kSoldiers = 5000;
constexpr int kFood = 10000;
constexpr int kGold = 1000;
constexpr int kMorale = 100;
constexpr int kBuildSpeed = 1000;
constexpr float kAwaitSeconds = 5;
constexpr int kDuels = 3;
constexpr int kDuelHp = 100;

// Outlives the scenes, like the bootstrap object of the game itself.
std::unique_ptr<ReleaseVersion> ownBootstrap;

// Instance() throws std::logic_error while there is no bootstrap object, so the attempt itself is
// the test. Exceptions of other kinds pass through.
bool hasBootstrap() {
    try {
        ReleaseVersion::Instance();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

DataHero& heroOf(int id) {
    DataHero* hero = Datacenter::getHero(id);
    if (!hero) throw std::runtime_error(strFormat("there is no hero {0}", id));
    return *hero;
}

HeroList heroesOf(const std::vector<int>& ids) {
    // An empty list is refused here because newArmy takes the front hero as leader, and front() of
    // an empty list is undefined.
    if (ids.empty()) throw std::runtime_error("an army needs a hero");
    HeroList heroes;
    for (const int id : ids) heroes.push_back(&heroOf(id));
    return heroes;
}

DataBuilding& homeBuildingOf(const DataHero& hero) {
    // The home is reached through the facility the hero is in; a hero in no facility, or in one
    // without a building, cannot lead a new army.
    DataBuilding* home = hero.sheshi ? hero.sheshi->building : nullptr;
    if (!home) throw std::runtime_error(hero.DebugName() + " has no home building");
    return *home;
}

void equip(DataArmy& army, CONST::WEAPON land, CONST::WEAPON water) {
    army.wp_l = land;
    army.wp_w = water;
    army.setSoldier(kSoldiers);
    army.setFood(kFood);
    army.setGold(kGold);
    army.setQili(kMorale);
}

// Builds every army of the harness. The heroes and the leader's home are looked up before the
// record is made, so a wrong id throws without leaving half an army in the game.
DataArmy& newArmy(const std::vector<int>& ids, CONST::ARMYTYPE type, CONST::WEAPON land, CONST::WEAPON water,
                  GridXY tile) {
    const HeroList heroes = heroesOf(ids);
    DataBuilding& home = homeBuildingOf(*heroes.front());
    DataArmy& army = Datacenter::newDataArmy(home, heroes);
    Log::info("NEW ARMY:{0}", army.DebugName());
    army.type = type;
    equip(army, land, water);
    if (type == CONST::ARMYTYPE::TRANS) army.trans = TransResource{};
    // The attributes are calculated once type, weapons, soldiers and cargo are set, and before the
    // army is entered into the game.
    DataHelper::calcArmyAttr(army);
    LogicHelper::addArmy(army);
    LogicHelper::setHeroActed(army.herolist, true);
    ApiSetArmyGrid(army, tile);
    // Written after calcArmyAttr, addArmy and the placing, so none of them can replace the fixed
    // value.
    army.devspeed = kBuildSpeed;
    ports::hud().addMsgItem(Translate::StrFormat("MSGLIST.ARMY_START", army.NameUI(), home.NameUI()));
    return army;
}

}  // namespace

void onCreate() {
    if (!Platform::inEditor()) {
        BigMapTestScene = false;
        return;
    }
    // A second big-map scene in the same run finds m_inited set and keeps the game already
    // started.
    if (m_inited || !BigMapTestScene) return;
    prepareEnvironment();
    tc_simulate_newgame(load_sid);
}

void onStart(std::function<void()> caseToRun) {
    Log::info("test l2 start:{0}", BigMapTestScene ? "True" : "False");
    if (!Platform::inEditor() || !BigMapTestScene) return;
    // The hook owns the case, since it runs after onStart has returned. select_group is read when
    // the hook runs, so a change made until then still counts.
    SceneBigMap::AfterStartUp = [caseToRun = std::move(caseToRun)] {
        if (!BigMapTestScene) return;  // the map was reached through the front end after all
        makePlayer(select_group);
        if (caseToRun) caseToRun();
        Log::info("test case set up");
    };
}

void prepareEnvironment() {
    // The file store is opened only together with a bootstrap object made here; an existing one is
    // taken as a sign that this has been done.
    if (!hasBootstrap()) {
        ownBootstrap = std::make_unique<ReleaseVersion>();
        GameDB::initOnce(false);
    }
    // The application may own the bootstrap object, but with the map opened directly the title never ran.
    OnlineStart::startAdverts(std::make_unique<AdsManager>());
    // Instance() would throw without a bootstrap object, so this has to follow the block that
    // makes one.
    ReleaseVersion::Instance().loadLocalSysCfg();
}

void tc_simulate_newgame(int sid) {
    if (m_inited) return;
    // Set before the loading begins, so a further call returns at once even if a step below
    // throws.
    m_inited = true;
    if (Platform::isMobile()) engine::App::current().setFrameRate(kFramesPerSecondOnPhones);
    Translate::setLanguage(LANG::ZHS);
    Datacenter::initOnce();
    CacheManager::initOnce();
    TextureCompressUtil::initOnce();
    ModelHelper::InitOnce();
    Datacenter::getRawStory(sid);
    Datacenter::loadStory(sid, false);
    // The settings belong to the current game, so they are changed only after loadStory.
    DataStorySetting& setting = Datacenter::curGame->setting;
    setting.mapfog = false;
    setting.datafog = false;
    setting.life = CONST::LIFE::INFINIT;
    Datacenter::isNewGame = true;
}

DataArmy& ApiNewArmy(const std::vector<int>& heroes, CONST::WEAPON land, CONST::WEAPON water, GridXY tile) {
    return newArmy(heroes, CONST::ARMYTYPE::BATTLE, land, water, tile);
}

DataArmy& ApiNewArmy(int hero, CONST::WEAPON land, CONST::WEAPON water, GridXY tile) {
    // The braces make a list holding this one id; parentheses would make a list of that many
    // zeros.
    return ApiNewArmy(std::vector{hero}, land, water, tile);
}

DataArmy& ApiNewTrans(const std::vector<int>& heroes, GridXY tile) {
    return newArmy(heroes, CONST::ARMYTYPE::TRANS, CONST::WEAPON::JIAN, CONST::WEAPON::ZOUKE, tile);
}

void ApiSetArmyGrid(DataArmy& army, GridXY tile) { LogicHelper::setArmyPos(army, tile); }

void TestAwait() {
    Log::info("before delay:{0}", tasks::frameCount());
    tasks::delay(kAwaitSeconds);
    Log::info("after delay{0}", tasks::frameCount());
    Log::info("Conroute before delay:{0}", tasks::frameCount());
    tasks::delay(kAwaitSeconds);
    Log::info("Conroute after delay{0}", tasks::frameCount());
}

void delayToDo(float seconds, std::function<void()> action) {
    // The action is moved into the task and outlives this call; whatever it refers to must still
    // exist when the delay ends.
    tasks::start([seconds, action = std::move(action)] {
        tasks::delay(seconds);
        action();
    });
}

void pk_async(int challenger, int opponent) {
    DataHero& source = heroOf(challenger);
    DataHero& dest = heroOf(opponent);
    // A hero without a force can still fight; then no force is made the player's.
    if (source.group) source.group->isplayer = true;
    for (int duel = 0; duel < kDuels; ++duel) {
        // Both are set back to 100 before each duel, so losses from one are not carried into the
        // next.
        source.setHp(kDuelHp);
        dest.setHp(kDuelHp);
        PKManager::StartPK({.source_hero = &source, .dest_hero = &dest});
    }
}

}  // namespace test2
