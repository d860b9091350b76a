/*
 * Builds situations on the big map by changing the running game in place, and offers them by name
 * through one table. A case typically chooses who is played, sets heroes' aptitudes and skills,
 * places armies on fixed tiles and weakens the buildings before them. Nothing is undone
 * afterwards: changes to the game and to its rule data stay for whatever runs next. Cases that
 * need a duel, a debate or a camera move start a task and return at once, and the table marks them
 * as waiting.
 */
#include "devtools/harness/cases.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ai/decisions/appointments.h"
#include "base/log.h"
#include "base/tasks.h"
#include "combat/debate/debate.h"
#include "devtools/harness/fixtures.h"
#include "devtools/harness/harness.h"
#include "devtools/harness/jump_paths.h"
#include "ports/map.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/items.h"
#include "rules/effects/legions.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "rules/formulas/loyalty.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/fix.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "ui/panels/scene_mode.h"

namespace test2 {
namespace {

using CONST::ARMYDELEGATE;
using CONST::SKILLID;
using CONST::TECHID;
using CONST::WEAPON;
using CONST::WEAPONCAP;
using CONST::WEAPONTYPE;
namespace SHESHITYPE = CONST::SHESHITYPE;

// The forces, cities and heroes of the league against Dong Zhuo that the cases use.
constexpr int kCao = 1;       // a member of the league, who marches on Luoyang
constexpr int kLiuBei = 2;    // a member of the league, at Pingyuan
constexpr int kYuanShao = 4;  // its leader
constexpr int kDongZhuo = 6;
constexpr int kGongsunZan = 11;
constexpr int kLiuYu = 17;
constexpr int kLiuDai = 31;
constexpr int kBandits = 43;

// Cities and harbours share one range of ids, so building() takes either: simulate_kill_group's
// list holds 18 for Luoyang beside 73 for the harbour.
constexpr int kNanpi = 4, kPingyuan = 5, kYe = 7, kYoubeiping = 2, kJi = 3, kXuchang = 15, kLuoyang = 18;
constexpr int kChangan = 19, kAnding = 20, kJincheng = 22, kWuwei = 23, kWan = 30, kXinye = 31, kChengdu = 42;
constexpr int kMengjinHarbour = 73;
constexpr int kJiangeGate = 58;

// Ids are plain ints, so only the helper that takes one decides what it means: 58 is Ren Jun here
// and the Jiange gate above, and the compiler will not catch a mix-up.
constexpr int kCaoCao = 1, kXiahouDun = 24, kXiahouYuan = 25, kRenJun = 58, kWangBi = 104, kYueJin = 114;
constexpr int kDianWei = 121;
constexpr int kGuanYu = 99, kZhangFei = 433, kJianYong = 283, kLiuBeiHimself = 636;
constexpr int kYanLiang = 531, kWenChou = 532, kJiangQi = 546;
constexpr int kHuaXiong = 581, kZhangLiao = 113, kYangFeng = 593;
constexpr int kZhaoYun = 251, kGongsunZanHimself = 693, kShanJing = 699, kYanGang = 697, kTianKai = 698;
constexpr int kLiuHe = 689, kSunQian = 284;
constexpr int kRedHare = 1;

// kManySoldiers also serves as an amount of food; kFewSoldiers leaves an army nearly empty.
constexpr int kManySoldiers = 20000;
constexpr int kFewSoldiers = 10;
constexpr int kSkillPoints = 5000;

// Shortens ApiNewArmy for an army with a single leader. The reference returned is to the new army
// itself, so callers go on to set its soldiers, food or orders through it.
DataArmy& army(int hero, WEAPON land, GridXY tile, WEAPON water = WEAPON::ZOUKE) {
    return ApiNewArmy(hero, land, water, tile);
}

// Puts the technique straight on the force's list at no cost in points. One already known is
// skipped, so calling it twice leaves a single entry.
void addTech(DataGroup& group, TECHID tech) {
    if (!group.hasTech(tech)) group.techs.push_back(tech);
}

// Overwrites the date without playing the turns between. All three parts are written, so a case
// that wants to change one passes the present values for the others. The xun counts from 0: month
// 12 with xun 2 is the last turn of a year.
void setDate(int year, int month, int xun) {
    DataStorySetting& today = Datacenter::curGame->setting;
    today.year = year;
    today.month = month;
    today.xun = xun;
}

// Leaving comes before joining, so that the hero is taken out of his old place before the new one
// receives him in the given state.
void moveHero(DataHero& someone, DataBuilding& to, CONST::HEROSTATE state) {
    LogicHelper::heroLeave(someone, true, true);
    LogicHelper::heroJoin(someone, to, state);
}

// Logs each city with its neighbours, one line to a city, then times a search along every one of
// those links. Links are followed from each end that lists them: if A names B and B names A, that
// is two searches, one in each direction.
void pathcalc_performance() {
    std::string neighbours;
    for (const DataCity* from : Datacenter::getCitys()) {
        neighbours += from->Name();
        for (const DataCity* to : from->nbslist) neighbours += "\t" + to->Name();
        neighbours += "\n";
    }
    Log::info(neighbours);
    makePlayer(kLiuBei);
    int count = 0, succ = 0, fail = 0;
    // The clock starts after the neighbour table is logged, but the warnings for failed searches
    // fall inside the measured time, so many failures make the figure larger.
    const auto began = std::chrono::steady_clock::now();
    for (const DataCity* from : Datacenter::getCitys()) {
        for (const DataCity* to : from->nbslist) {
            ++count;
            const auto path = searchPath(from->sheshi->xy, to->sheshi->xy);
            // A missing path and an empty one both count as failures, so succ and fail always add
            // up to count.
            if (path && !path->empty()) {
                ++succ;
            } else {
                Log::warning("faild:{0}->{1}", from->DebugName(), to->DebugName());
                ++fail;
            }
        }
    }
    const auto elapsed = std::chrono::steady_clock::now() - began;
    // The cast drops the fraction: 12.9 ms is logged as 12.
    Log::info("calc path count={0},succ={1},fail={2}, with {3} ms", count, succ, fail,
              std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Jiang Qi belongs to another member of the league, so Liu Bei's coalition is dissolved before the
// two sides are set against each other. The hunter is placed at (139, 48), five columns and six
// rows from Guan Yu at (134, 42).
void simulate_army_1() {
    DataGroup& liubei = makePlayer(kLiuBei);
    liubei.setSp(kSkillPoints);
    addTech(liubei, TECHID::PILI);
    dissolveCoalitionIfAny(liubei);
    aptitude(kGuanYu, WEAPONTYPE::NU, WEAPONCAP::S);
    skill(kGuanYu, SKILLID::ZHANSHEN);
    DataArmy& guan = army(kGuanYu, WEAPON::NU, {134, 42}, WEAPON::DOUJIAN);
    guan.setFood(kManySoldiers);
    aptitude(kZhangFei, WEAPONTYPE::JUNMA, WEAPONCAP::S);
    army(kZhangFei, WEAPON::JUNMA, {132, 42}, WEAPON::DOUJIAN);
    aptitude(kLiuBeiHimself, WEAPONTYPE::JUNMA, WEAPONCAP::S);
    army(kLiuBeiHimself, WEAPON::JUNMA, {131, 42}, WEAPON::DOUJIAN);
    aptitude(kJiangQi, WEAPONTYPE::SHUIJUN, WEAPONCAP::S);
    DataArmy& enemy = army(kJiangQi, WEAPON::NU, {139, 48}, WEAPON::LOUCHUAN);
    enemy.setSoldier(10000);
    enemy.setFood(kManySoldiers);
    LogicHelper::setArmyDelegate(enemy, ARMYDELEGATE::ATTACK_ARMY);
    // What targetid means depends on the delegate: ATTACK_ARMY takes an army's id, while the
    // ATTACK_AREA cases put a city's id in the same field. Each case that gives orders sets the
    // delegate first and the target after it.
    enemy.targetid = guan.id;
    newFacility(SHESHITYPE::LIANNULOU, kLiuBei, {134, 40});
    newFacility(SHESHITYPE::TOUSHITAI, kLiuBei, {132, 40});
}

// Sets the sorcery skill and full wits on Liu Bei, then adds a second skill through a treasure, so
// that the two can be tried together on the neighbouring armies.
void test_yaoshu_luolei() {
    Datacenter::isNewGame = true;
    dissolveCoalition(makePlayer(kLiuBei));
    hero(kLiuBeiHimself).heroinfo->zhi = 100;
    skill(kLiuBeiHimself, SKILLID::GUIMEN, /*infoOnly=*/true);
    army(kLiuBeiHimself, WEAPON::NU, {133, 41}).setSoldier(kFewSoldiers);
    DataItem& horse = item(kRedHare);
    // The horse may start the scenario with an owner or without one. It is taken away first, so
    // that it has no holder while its rule is rewritten and is then handed to Liu Bei with the new
    // effect.
    if (horse.owner) LogicHelper::itemLeave(horse);
    ItemInfo& rule = Datacenter::datafix->items.at(kRedHare);
    // Entry 0 of attrs and entry 0 of vals belong together: the first says that a skill is added,
    // the second which one. This rewrites the rule record, not just this game's horse, and at()
    // throws if the rule has no first entry.
    rule.attrs.at(0) = CONST::ITEMATTR::SKILL_ADD;
    rule.vals.at(0) = static_cast<int>(SKILLID::BAICHU);
    LogicHelper::itemJoin(horse, hero(kLiuBeiHimself));
    army(kYanLiang, WEAPON::NU, {131, 42}).setSoldier(2000);
    army(kWenChou, WEAPON::NU, {132, 42});
    weaken(*LogicHelper::homeOf(hero(kWenChou)));
}

// The reverse of test_yaoshu_luolei: here the sorcerer stands on the other side and acts on his
// orders, while Liu Bei and Guan Yu wait on adjoining tiles as his possible victims.
void test_ai_yaoshu_luolei() {
    dissolveCoalition(makePlayer(kLiuBei));
    army(kLiuBeiHimself, WEAPON::NU, {131, 42});
    army(kGuanYu, WEAPON::NU, {132, 42});
    DataHero& jiang = hero(kJiangQi);
    jiang.heroinfo->zhi = 100;
    skill(kJiangQi, SKILLID::GUIMEN, /*infoOnly=*/true);
    jiang.heroinfo->xingge = CONST::HEROXINGGE::XIAOXIN;
    DataArmy& raider = army(kJiangQi, WEAPON::NU, {133, 40});
    LogicHelper::setArmyDelegate(raider, ARMYDELEGATE::ATTACK_AREA);
    raider.targetid = city(kPingyuan).id;
}

// Does not choose a player, so the force already played stays. Guan Yu gets the top aptitude for
// three weapons but only A for JI, the one his army carries.
void simulate_army_2() {
    for (const WEAPONTYPE type : {WEAPONTYPE::QIANG, WEAPONTYPE::JI, WEAPONTYPE::NU, WEAPONTYPE::JUNMA})
        aptitude(kJiangQi, type, WEAPONCAP::S);
    DataArmy& jiang = army(kJiangQi, WEAPON::QIANG, {133, 41});
    jiang.setSoldier(100);
    aptitude(kGuanYu, WEAPONTYPE::QIANG, WEAPONCAP::S);
    aptitude(kGuanYu, WEAPONTYPE::JI, WEAPONCAP::A);
    aptitude(kGuanYu, WEAPONTYPE::NU, WEAPONCAP::S);
    aptitude(kGuanYu, WEAPONTYPE::JUNMA, WEAPONCAP::S);
    DataArmy& guan = army(kGuanYu, WEAPON::JI, {133, 40});
    LogicHelper::setArmyDelegate(guan, ARMYDELEGATE::MANUAL);
    // The target is the city whose land Guan Yu stands on, read from the tile under him, so moving
    // his start tile may change it too.
    guan.targetid = MapData::getTile(guan.cxy)->cityid;
    // Comes last because the two forces are read from the armies just made.
    breakAlliance(*guan.group, *jiang.group);
}

void simulate_army_3() {
    DataHero& yang = hero(kYangFeng);
    moveHero(yang, city(kYe), CONST::HEROSTATE::YIBAN);
    // Loyalty is worked out while he is in service at Ye. The next move makes him a captive
    // elsewhere, so doing this afterwards would judge him in another position.
    yang.setZhong(DataHelper::recalcZhong(yang));
    moveHero(yang, city(kPingyuan), CONST::HEROSTATE::FULU);
}

void simulate_army_6() {
    makePlayer(kCao);
    DataArmy& xiahou = army(kXiahouDun, WEAPON::JUNMA, {88, 75});
    army(kXiahouYuan, WEAPON::JUNMA, {86, 75});
    weaken(city(kLuoyang));
    // Takes whichever force holds Luoyang now, rather than a fixed id, so it still fits if the
    // city has changed hands.
    breakAlliance(*xiahou.group, *city(kLuoyang).group);
}

// Fixes the city's gold, food and officers' ability to known values, so that what the city yields
// or decides does not depend on how the scenario filled them in.
void simulate_army_7() {
    makePlayer(kLiuBei);
    DataCity& pingyuan = city(kPingyuan);
    pingyuan.setGold(86183);
    pingyuan.setFood(41976);
    pingyuan.shijia = 7;
    pingyuan.shangrenmask = 65535;
    for (DataHero* someone : pingyuan.getWorkHero()) someone->heroinfo->zheng = 82;
    // The flag is shared by the whole game, and test_yaoshu_luolei sets it to true; a case that
    // depends on it has to set it itself.
    Datacenter::isNewGame = false;
}

// The common shape of the conquest cases: Cao Cao is played, each leader gets a cavalry army on
// his tile, and then each listed building is weakened. For example, one pair {24, (88, 75)} with
// the list {18, 73} puts Xiahou Dun with 5000 men before a weakened Luoyang and harbour.
void marchOn(const std::vector<std::pair<int, GridXY>>& armies, const std::vector<int>& weakened,
             int soldiers = 5000) {
    makePlayer(kCao);
    for (const auto& [leader, tile] : armies) army(leader, WEAPON::JUNMA, tile).setSoldier(soldiers);
    for (const int id : weakened) weaken(building(id));
}

// Gives Dong Zhuo's force a second legion at Xuchang, so that losing Luoyang leaves part of the
// force standing. The order matters throughout: the city changes hands, then gets its officer,
// then its legion, then that legion's leader.
void simulate_kill_sb1_with_sb2_left() {
    marchOn({{kXiahouDun, {88, 75}}}, {kLuoyang, kMengjinHarbour});
    DataHero& zhang = hero(kZhangLiao);
    DataCity& luoyang = city(kLuoyang);
    DataCity& xuchang = city(kXuchang);
    LogicHelper::heroLeave(zhang, false, true);
    // Xuchang goes over to Luoyang's force and legion before Zhang Liao joins it, so that he
    // enters a city of his own side.
    xuchang.setGroup(luoyang.group);
    xuchang.setSubGroup(luoyang.subgroup);
    LogicHelper::heroJoin(zhang, xuchang, CONST::HEROSTATE::YIBAN);
    // The draft is a local copy, so the new id and city list are not written to Luoyang's own
    // legion. The list is replaced, not extended; otherwise the second legion would also claim the
    // cities copied from the first.
    DataSubGroup draft = luoyang.subgroup->makeCopy();
    draft.id = 2;
    draft.citys = {&xuchang};
    LogicHelper::doApplySubGroup(*luoyang.group, draft);
    // The legion is fetched again from the force, because the draft is only a local object: a
    // leader set on the draft now would not reach the force.
    DataSubGroup& second = *luoyang.group->getSubGroup(2);
    second.setLeader(AIHelper::selectLeader(second));
}

// Sets three kinds of attack on buildings side by side: two land engines and one army afloat,
// against both the weakened city and a separate tower.
void simulate_wp1_wp2_attack_sheshi() {
    dissolveCoalition(makePlayer(kCao));
    army(kXiahouDun, WEAPON::MUSHOU, {88, 75});
    army(kXiahouYuan, WEAPON::TOUSHI, {86, 75});
    aptitude(kDianWei, WEAPONTYPE::SHUIJUN, WEAPONCAP::S);
    DataArmy& afloat = army(kDianWei, WEAPON::TOUSHI, {88, 68}, WEAPON::DOUJIAN);
    // Makes the army use its water weapon from the start instead of waiting for a move to switch
    // it.
    LogicHelper::setArmyWeapon(afloat, afloat.wp_w);
    weaken(city(kLuoyang));
    // The tower takes its force from the city, so it always stands on the defenders' side.
    newFacility(SHESHITYPE::JIANLOU, city(kLuoyang).groupid, {85, 75});
}

// The escort is made first, since the captive needs an army to be put in. With ten soldiers it
// should fall quickly, which shows what becomes of the captive it carries.
void simulate_fulu_army_dead() {
    dissolveCoalition(makePlayer(kCao));
    DataArmy& escort = army(kXiahouDun, WEAPON::JI, {88, 75});
    escort.setSoldier(kFewSoldiers);
    LogicHelper::fulu2Army(hero(kHuaXiong), escort);
    army(kXiahouYuan, WEAPON::MUSHOU, {86, 75});
    weaken(city(kLuoyang));
}

// makePlayer is called twice on purpose: the first call yields the force whose coalition is
// dissolved, and the second decides who is really played. Swapping them would leave Cao Cao as the
// player.
void simulate_skill_test_temp() {
    dissolveCoalition(makePlayer(kCao));
    makePlayer(kLiuBei);
    // Sun Qian is put into service at Pingyuan before he is given an army there.
    moveHero(hero(kSunQian), city(kPingyuan), CONST::HEROSTATE::YIBAN);
    skill(kSunQian, SKILLID::DAIFU, /*infoOnly=*/true);
    army(kSunQian, WEAPON::JI, {133, 41});
    skill(kJiangQi, SKILLID::JINMIAO);
    DataArmy& horse = army(kJiangQi, WEAPON::JUNMA, {134, 42});
    skill(kDianWei, SKILLID::CAOTUO);
    aptitude(kDianWei, WEAPONTYPE::SHUIJUN, WEAPONCAP::S);
    DataArmy& ships = army(kDianWei, WEAPON::TOUSHI, {141, 47}, WEAPON::LOUCHUAN);
    for (DataArmy* each : {&horse, &ships}) LogicHelper::setArmyWeapon(*each, each->weapon);
    skill(kXiahouDun, SKILLID::JIJIAO);
    ApiNewTrans({kXiahouDun}, {132, 42});
    facility(kJiangeGate).comp = false;
}

void test_custom_map() {
    DataGroup& liubei = makePlayer(kLiuBei);
    addTech(liubei, TECHID::KAIFATOUSHI);
    addTech(liubei, TECHID::KAIFAMUSHOU);
    army(kJianYong, WEAPON::JI, {131, 42});
    // Writes the flag directly on each harbour's building, so the whole map is affected, not only
    // Liu Bei's harbours.
    for (DataHarbour* harbour : Datacenter::getHarbours()) harbour->sheshi->comp = false;
}

// Guan Yu has 1 health and a long wound, and the pair's army has 1 qili against 100 for Jian
// Yong's beside it, so that any rise is easy to see.
void test_brother_qili_up() {
    makePlayer(kLiuBei);
    DataHero& guan = hero(kGuanYu);
    DataHero& zhang = hero(kZhangFei);
    // The bond is stored four times over: each hero keeps the other's id and a pointer to him. All
    // four must agree, or one hero would have a partner who does not know him.
    guan.wiid = zhang.id;
    guan.wi = &zhang;
    zhang.wiid = guan.id;
    zhang.wi = &guan;
    DataArmy& brothers = ApiNewArmy({kGuanYu, kZhangFei}, WEAPON::JI, WEAPON::ZOUKE, {133, 41});
    brothers.setQili(1);
    guan.setHurtXuns(40);
    guan.setHp(1);
    army(kJianYong, WEAPON::JI, {133, 40}).setQili(100);
    // The tile is copied into the task, which may run after this function has returned, so it
    // holds no reference to a local variable or to the army.
    const GridXY tile = brothers.cxy;
    tasks::start([tile] { ports::map().CamMoveTo(tile, /*animate=*/false, 100); });
}

void test_enemy_in_range2() {
    makePlayer(kLiuBei);
    DataArmy& guan = army(kGuanYu, WEAPON::JI, {131, 42});
    guan.setQili(50);
    guan.setFood(2000);
    aptitude(kZhangFei, WEAPONTYPE::NU, WEAPONCAP::S);
    army(kZhangFei, WEAPON::NU, {132, 42});
    hero(kJianYong).setZhong(66);
    army(kJianYong, WEAPON::NU, {130, 43});
}

// Flips one tile between two states: a value below 1 becomes 1, anything else becomes 0, so a
// second run turns a full tile back. Does nothing when the game has no map fog, and throws for a
// tile off the map.
void test_shader_fog(GridXY tile) {
    if (!Datacenter::curGame->setting.mapfog) return;
    TileData* fogged = MapData::getTile(tile);
    if (!fogged) throw std::runtime_error("there is no such tile");
    fogged->fow = fogged->fow < 1 ? 1 : 0;
    // The map is told after the value is written, so that it reads the new one. The span covers
    // just this one parameter and is valid only during the call.
    ports::map().fogChanged(std::span(&tile, 1));
}

// Tells three outcomes apart in the log: no path at all, a path of length 0 with no steps, and a
// path whose tiles follow one to a line in a single entry.
void yongan_calc_path_bug(GridXY tile) {
    const auto path = searchPath(city(kChengdu).sheshi->xy, tile);
    if (!path) return Log::info("path == null");
    std::string steps = strFormat("path len={0}", path->size());
    for (const GridXY xy : *path) steps += strFormat("\n->{0},{1}", xy.x, xy.y);
    Log::info(steps);
}

void calc_path_23_25_bug() {
    const auto path = searchPath(city(kWuwei).sheshi->xy, city(kJincheng).sheshi->xy, /*avoidNansuo=*/true);
    if (!path) return Log::info("path == null");
    Log::info("path len={0}", path->size());
    ports::map().showIndicator(*path, INDICATORTYPE::PATH, 0);
}

// Three forces meet here: Liu Bei's pair with 100 men, Jiang Qi's army with 10, and a tower owned
// by Xiahou Dun's force, whose skill is set although he leads no army.
void test_qi_force_pk() {
    makePlayer(kLiuBei);
    for (const WEAPONTYPE type : {WEAPONTYPE::QIANG, WEAPONTYPE::JI, WEAPONTYPE::NU, WEAPONTYPE::JUNMA})
        aptitude(kGuanYu, type, WEAPONCAP::S);
    skill(kGuanYu, SKILLID::MENGZHE, /*infoOnly=*/true);
    ApiNewArmy({kGuanYu, kZhangFei}, WEAPON::JI, WEAPON::ZOUKE, {133, 41}).setSoldier(100);
    skill(kXiahouDun, SKILLID::QIANGYUN, /*infoOnly=*/true);
    army(kJiangQi, WEAPON::JUNMA, {133, 40}).setSoldier(kFewSoldiers);
    DataSheshi& tower = newFacility(SHESHITYPE::JIANLOU, hero(kXiahouDun).groupid, {134, 41}, false);
    LogicHelper::setSheshiComp(tower);
}

// Both speakers get the same health and wits, so neither starts ahead. The task looks the heroes
// up when it runs and captures nothing from here.
void test_sz_prepare() {
    Datacenter::isNewGame = false;
    makePlayer(hero(kHuaXiong).groupid);
    for (const int id : {kGuanYu, kHuaXiong}) {
        hero(id).setHp(100);
        hero(id).heroinfo->zhi = 99;
    }
    tasks::start([] { SzManager::StartSZ(hero(kGuanYu), hero(kHuaXiong)); });
}

void test_pk() {
    DataStorySetting& setting = Datacenter::curGame->setting;
    // The settings are written before the task starts, so the duel finds them in place. They
    // remain changed for the rest of the game.
    setting.autopk = false;
    setting.datafog = true;
    tasks::start([] { pk_async(kGuanYu, kHuaXiong); });
}

void robber() {
    // The stores are set to 5000 horses, not increased by 5000: earlier stock is replaced.
    newFacility(SHESHITYPE::GENJUDI_ZEI, kBandits, {95, 101});
    city(kXinye).weapons[WEAPON::JUNMA] = 5000;
}

void babyhero() {
    makePlayer(kCao);
    Datacenter::curGame->setting.babyheroin = true;
    DataStorySetting& today = Datacenter::curGame->setting;
    // Only the turn moves to the year's end; the year is kept, so the next turn opens a new one.
    setDate(today.year, 12, 2);
}

void player(int forceId) { makePlayer(forceId); }

// Names are the keys that findCase compares, so they must be unique: of two equal names the later
// could never be found. The last field may be left out and is then false.
const std::vector<TestCase> kCases = {
    {"tc_test_pathcalc_performance", "searches the way between every pair of neighbouring cities",
     pathcalc_performance},
    {"tc_test_pathcalc_ok", "one path search beside Pingyuan",
     [] { logPathCount(searchPath({131, 42}, {135, 41})); }},
    {"tc_test_pathcalc_jps", "the same by jump points",
     [] { logPathCount(MapData::calcL2PathJPS({.source = {131, 42}, .dest = {135, 41}})); }},
    {"tc_test_scenario_import", "Cao Cao played, with technique points",
     [] { makePlayer(kCao).setSp(kSkillPoints); }},
    {"tc_simulate_army_1", "Liu Bei's armies and towers against a fleet that hunts Guan Yu", simulate_army_1},
    {"tc_3788", "Gongsun Zan's two crossbow armies, one nearly empty",
     [] {
         makePlayer(hero(kYanGang).groupid);
         army(kYanGang, WEAPON::NU, {157, 14});
         army(kTianKai, WEAPON::NU, {158, 15}).setSoldier(kFewSoldiers);
     }},
    {"tc_4748", "Liu Dai played in the spring of 191",
     [] {
         makePlayer(kLiuDai);
         setDate(191, 3, Datacenter::curGame->setting.xun);
     }},
    {"tc_test_yaoshu_luolei", "Liu Bei with sorcery and a treasure, beside two of Yuan Shao's armies",
     test_yaoshu_luolei},
    {"tc_test_ai_yaoshu_luolei", "a cautious sorcerer of Yuan Shao's sent against Pingyuan",
     test_ai_yaoshu_luolei},
    {"tc_test_ai_mid_sub_group_dead_3782", "Gongsun Zan's army sent against Liu Yu's Ji",
     [] {
         // Liu Bei is played although neither side is his, so the attack and the defence are both
         // left to the computer.
         makePlayer(kLiuBei);
         DataArmy& raider = army(kShanJing, WEAPON::NU, {154, 16});
         raider.setSoldier(10000);
         LogicHelper::setArmyDelegate(raider, ARMYDELEGATE::ATTACK_AREA);
         raider.targetid = city(kJi).id;
     }},
    {"tc_simulate_army_2", "Guan Yu and Jiang Qi face to face, their forces no longer allied",
     simulate_army_2, true},
    {"tc_simulate_army_3", "Yang Feng serves Han Fu at Ye, then is a captive at Pingyuan", simulate_army_3},
    {"tc_simulate_army_4", "two of Cao Cao's armies before Chenliu",
     [] {
         makePlayer(kCao);
         army(kYueJin, WEAPON::JI, {111, 72});
         army(kRenJun, WEAPON::NU, {112, 72});
     }},
    {"tc_simulate_army_5", "Dian Wei with a charging skill, beside Wang Bi",
     [] {
         makePlayer(kCao);
         skill(kDianWei, SKILLID::JICHI);
         army(kDianWei, WEAPON::QIANG, {116, 72});
         army(kWangBi, WEAPON::QIANG, {117, 72});
     }},
    {"tc_simulate_army_6", "Cao Cao's horse before a bare Luoyang", simulate_army_6, true},
    {"tc_simulate_army_7", "Pingyuan rich, with able governors", simulate_army_7},
    {"tc_simulate_army_8", "nothing", [] {}},
    {"tc_simulate_kill_master", "Dong Zhuo's Luoyang bare before two of Cao Cao's armies",
     [] { marchOn({{kXiahouDun, {88, 75}}, {kXiahouYuan, {86, 75}}}, {kLuoyang}); }},
    {"tc_simulate_kill_master2", "Yuan Shu's Wan bare before Xiahou Dun",
     [] { marchOn({{kXiahouDun, {85, 90}}}, {kWan}); }},
    {"tc_simulate_kill_leader", "Chang'an bare before two of Cao Cao's armies",
     [] { marchOn({{kXiahouDun, {58, 79}}, {kXiahouYuan, {56, 79}}}, {kChangan}); }},
    {"tc_test_kill_nanpi_1524", "Zhao Yun with a great army before a bare Nanpi",
     [] {
         setDate(191, Datacenter::curGame->setting.month, Datacenter::curGame->setting.xun);
         makePlayer(kGongsunZan);
         army(kZhaoYun, WEAPON::JUNMA, {134, 26}).setSoldier(kManySoldiers);
         weaken(city(kNanpi));
     }},
    {"tc_test_kill_sb1_with_master_outside_1236", "Gongsun Zan himself and Zhao Yun before a bare Ji",
     [] {
         makePlayer(kGongsunZan);
         army(kZhaoYun, WEAPON::JUNMA, {129, 11}).setSoldier(kManySoldiers);
         // This army is the whole difference from the next case, where the ruler is not sent into
         // the field and everything else is the same.
         army(kGongsunZanHimself, WEAPON::JUNMA, {131, 11}).setSoldier(kManySoldiers);
         weaken(city(kJi));
     }},
    {"tc_test_kill_sb1_with_master_inside_1236", "Zhao Yun before a bare Ji",
     [] {
         makePlayer(kGongsunZan);
         army(kZhaoYun, WEAPON::JUNMA, {129, 11}).setSoldier(kManySoldiers);
         weaken(city(kJi));
     }},
    {"tc_test_kill_sb1_1236", "Liu Yu's son before a bare Youbeiping",
     [] {
         makePlayer(kLiuYu);
         army(kLiuHe, WEAPON::JUNMA, {154, 16}).setSoldier(kManySoldiers);
         weaken(city(kYoubeiping));
     }},
    {"tc_test_yuanjun_1236", "a year later, Liu Bei played",
     [] {
         const DataStorySetting& today = Datacenter::curGame->setting;
         // Reading the date that is about to be overwritten is harmless, since setDate takes its
         // arguments by value.
         setDate(today.year + 1, today.month, today.xun);
         makePlayer(kLiuBei);
     }},
    {"tc_simulate_kill_leader_and_leader", "Chang'an and Anding bare, each before one of Cao Cao's armies",
     [] { marchOn({{kXiahouDun, {58, 79}}, {kXiahouYuan, {44, 58}}}, {kChangan, kAnding}); }},
    {"tc_simulate_kill_group", "Luoyang and its harbour bare before Xiahou Dun",
     [] { marchOn({{kXiahouDun, {88, 75}}}, {kLuoyang, kMengjinHarbour}); }},
    {"tc_simulate_kill_sb1_with_sb2_left", "as the last, with a second legion of Dong Zhuo's at Xuchang",
     simulate_kill_sb1_with_sb2_left},
    {"tc_simulate_wp1_wp2_attack_sheshi", "engines and a ship against Luoyang and its new tower",
     simulate_wp1_wp2_attack_sheshi},
    {"tc_simulate_fulu_army_dead", "a nearly empty army that carries Hua Xiong as a captive",
     simulate_fulu_army_dead},
    {"tc_simulate_skill_test_zhidao", "Cao Cao played with many technique points, Dian Wei with a skill",
     [] {
         makePlayer(kCao).setSp(100000);
         skill(kDianWei, SKILLID::ZHIDAO);
     }},
    {"tc_simulate_skill_test_temp", "armies with skills, ships and a transport; the Jiange gate unfinished",
     simulate_skill_test_temp},
    {"tc_test_custom_map", "Liu Bei with engines; every harbour unfinished", test_custom_map},
    {"tc_simulate_assist_attack", "four of Liu Bei's armies side by side",
     [] {
         makePlayer(kLiuBei);
         army(kGuanYu, WEAPON::JI, {131, 41});
         army(kZhangFei, WEAPON::JI, {132, 42});
         army(kLiuBeiHimself, WEAPON::JI, {130, 43});
         // Jian Yong stands in the middle at (131, 42), and the other three are at most one column
         // and one row away.
         army(kJianYong, WEAPON::NU, {131, 42});
     }},
    {"tc_test_brother_qili_up", "Guan Yu and Zhang Fei as partners, Guan Yu badly wounded",
     test_brother_qili_up, true},
    {"tc_test_enemy_in_range2", "three of Liu Bei's armies, one of them low in spirits",
     test_enemy_in_range2},
    {"tc_test_shader_fog", "toggles the fog of one tile beside Pingyuan", [] { test_shader_fog({133, 41}); }},
    {"tc_yongan_calc_path_bug", "the path from Chengdu to a tile west of it",
     [] { yongan_calc_path_bug({19, 124}); }},
    {"tc_23_25_calc_path_bug", "the path from Wuwei to Jincheng off the shallows, shown on the map",
     calc_path_23_25_bug},
    {"tc_test_pk", "three duels of Guan Yu and Hua Xiong", test_pk, true},
    {"tc_test_qi_force_pk", "Guan Yu and Zhang Fei against a weak army beside a tower", test_qi_force_pk},
    {"tc_test_jieyin", "Liu Bei with technique points, Jian Yong a woman",
     [] {
         makePlayer(kLiuBei).setSp(kSkillPoints);
         hero(kJianYong).heroinfo->male = false;
         skill(kGuanYu, SKILLID::NEIZHU, /*infoOnly=*/true);
     }},
    {"tc_test_toushitai_liannulou", "Liu Bei with better towers, which have 200 health",
     [] {
         addTech(force(kLiuBei), TECHID::QIANGHUASHESHI);
         addTech(force(kLiuBei), TECHID::KAIFATOUSHI);
         // Lowers the health in the rules for both kinds of tower, so the limit is not confined to
         // Liu Bei's.
         for (const int type : {SHESHITYPE::LIANNULOU, SHESHITYPE::TOUSHITAI})
             Datacenter::datafix->sheshi.at(type).hp = 200;
     }},
    {"tc_test_sz_prepare", "a debate of Guan Yu and Hua Xiong, Dong Zhuo played", test_sz_prepare, true},
    {"tc_test_sz", "the debate's stage", [] { switchSceneMode(SCENEMODE::SZ, {}); }, true},
    {"tc_3721_turtail", "Cao Cao played", [] { player(kCao); }},
    {"tc_robber", "a bandit camp beside Xinye, whose stores hold many horses", robber},
    {"tc_babyhero", "Cao Cao played on the last turn of the year, with children born", babyhero},
    {"tc_test_2223", "Cao Cao played", [] { player(kCao); }},
    {"tc_test_select_group", "the force of the start-up hook played", [] { player(select_group); }},
    {"tc_test_customui", "nothing", [] {}},
};

}  // namespace

// A view of the table, not a copy. The table is filled during static initialisation, so other
// files' static initialisers must not call this.
std::span<const TestCase> testCases() { return kCases; }

// Compares whole names, case included, and takes the first match. The pointer leads into the
// constant table, so it stays valid and must not be freed.
const TestCase* findCase(std::string_view name) {
    const auto found = std::ranges::find(kCases, name, &TestCase::name);
    return found == kCases.end() ? nullptr : &*found;
}

}  // namespace test2
