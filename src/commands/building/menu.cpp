/*
 * Builds the menu of a building and runs the command chosen from it. The facts that many entries
 * share, such as points, a free officer and a nearby enemy, are gathered once in `Means`, and one
 * function for each group turns them into entries. The finished menu goes to the script, which may
 * change it, and then to the popup. Groups and entries that do not apply are hidden or greyed
 * rather than left out, so positions hold.
 */
#include "commands/building/menu.h"

#include <algorithm>

#include "base/translate.h"
#include "commands/building/domestic.h"
#include "commands/building/missions.h"
#include "commands/building/personnel.h"
#include "commands/building/ruler.h"
#include "commands/building/war.h"
#include "commands/menu_flow.h"
#include "ports/hud.h"
#include "ports/script.h"
#include "ports/tutorial.h"
#include "rules/effects/city_orders.h"
#include "rules/effects/sides.h"
#include "rules/formulas/city_facilities.h"
#include "rules/formulas/command_points.h"
#include "rules/formulas/totals.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace BuildingCmd {
namespace {

namespace MP = Cfg::MP;
namespace GOLD = Cfg::GOLD;

// What the rules of the menu ask about a building. The points are always those of legion 1.
struct Means {
    const DataBuilding& building;
    // Members are initialised in the order of their declaration: `building` has to stand before
    // this line, and `force` before `points`. The building must belong to a force.
    const DataGroup& force = *building.group;
    int points = force.getSubGroup(CONST::SUBGROUP::ID_1)->mp;
    bool hasFreeHero = building.getFreeHeroCount() > 0;
    bool safe = !LogicHelper::isEnemyInL2Range(building);

    // The points come from the legion and the gold from the building itself. Having exactly the
    // cost is enough.
    bool canPay(int cost, int gold = 0) const { return points >= cost && building.gold >= gold; }
    // For commands that take an officer: on top of the price, someone in the building must be
    // free.
    bool canSend(int cost, int gold = 0) const { return hasFreeHero && canPay(cost, gold); }
};

// The kind of subject is deduced from the handler, so commands on a city and commands on a
// building share this function. Entries without an id of their own get 0.
template <class Subject>
ui_dynmenu_cell entry(const char* key, bool (*command)(Subject&), bool possible, int id = 0) {
    return {
        .id = id, .name = Translate::Str(key), .interactable = possible, .cb = MenuFlow::callback(command)};
}

// Places without a command. Scripts count positions, and may fill these in.
ui_dynmenu_cell greyed(const char* key) { return {.name = Translate::Str(key), .interactable = false}; }
ui_dynmenu_cell hidden(const char* key) { return {.name = Translate::Str(key), .active = false}; }

bool hasIdle(const DataCity& city, int type) {
    return city.getSpecSheshi(type, QUERY_NEIZHENG_SHESHI_STATE::FREE) != nullptr;
}

bool hasIdleWorkshop(const DataCity& city) {
    using namespace CONST::SHESHITYPE;
    // One idle workshop of any of the four kinds is enough; which weapon it can make is not asked
    // here.
    return std::ranges::any_of(std::array{DUANYECHANGL1, JIUSHEL1, GONGFANG, ZAOCHUANCHANG},
                               [&](int type) { return hasIdle(city, type); });
}

Menu domestic(const Means& means) {
    // Null when the building is not a city. Every flag below tests it first, so the group can
    // still be built, with all its entries greyed, and getBuildingMenu() hides it.
    const DataCity* city = means.building.asCity();
    const bool hasPlot = city && !DataHelper::getNeizhengXYList(*city, PlotFilter::Unused).empty();
    const bool hasLevies = city && city->bingyi > 0 && hasIdle(*city, CONST::SHESHITYPE::BINGSHEL1);
    const bool hasWorkshop = city && hasIdleWorkshop(*city);
    // Order below the maximum is not enough: a city whose `rxuncha` is set has to wait.
    const bool needsPatrol = city && city->zhian < Cfg::CITY::MAX_ZHIAN && !city->rxuncha;
    const bool hasMerchant = city && LogicHelper::hasShangren(*city) && !city->rshangren;
    // Development is the one entry here that also wants no enemy near. Research asks neither for
    // points nor for a free officer at this stage, but for a technology that can be paid for.
    return {
        entry("COMMON.KAIFA", cmdKaifa, hasPlot && means.safe && means.canSend(MP::DEV)),
        {.id = 12, .name = Translate::Str("COMMON.XISHOUHEBING"), .active = false, .interactable = false},
        entry("COMMON.ZHENGBING", cmdZhengbing, hasLevies && means.canSend(MP::ZHENGBING, GOLD::ZHENGBING),
              13),
        entry("COMMON.SHENGCHANBINGZHUANG", cmdShengchanbingzhuang,
              hasWorkshop && means.canSend(MP::SHENGCHANBINGZHUANG), 14),
        entry("COMMON.XUNCHA", cmdXuncha, needsPatrol && means.canSend(MP::XUNCHA, GOLD::XUNCHA), 15),
        entry("COMMON.SHANGREN", cmdShangren, hasMerchant && means.canSend(MP::SHANGREN), 16),
        entry("COMMON.YANJIUJIQIAO", cmdYanjiujiqiao, city && checkYanjiujiqiao(*city), 17),
    };
}

Menu war(const Means& means) {
    const DataBuilding& building = means.building;
    // The base cost is first adjusted for this building, and the result is what the legion's
    // points must cover.
    const auto canOrder = [&](int cost) { return means.canSend(DataHelper::calcJunshiMp(building, cost)); };
    // Drill is offered while morale is below the building's own maximum and `rxunlian` is not set.
    const bool needsDrill = !building.rxunlian && building.qili < building.MaxQili();
    return {
        entry("COMMON.XUNLIAN", cmdXunlian, needsDrill && canOrder(MP::XUNLIAN), 21),
        entry("COMMON.CHUZHENG", cmdZhanzheng, canOrder(MP::CHUZHEN), 22),
        entry("COMMON.YUNSHU", cmdYunshu, canOrder(MP::YUNSONG), 23),
    };
}

Menu personnel(const Means& means) {
    // Looks through the officers of the whole force, not just those in this building.
    const auto anyOfficer = [&](auto test) { return std::ranges::any_of(means.force.heros, test); };
    const bool anyWavers =
        anyOfficer([](const DataHero* hero) { return hero->Zhong() < Cfg::HERO::MAX_UI_ZHONG; });
    const bool anyTreasure = anyOfficer([](const DataHero* hero) { return !hero->items.empty(); });
    // Moving, summoning and hiring are closed while an enemy is in range; searching is not.
    // Summoning and rewarding use canPay(), so they stay open when nobody in the building is free.
    return {
        entry("COMMON.YIDONG", cmdYidong, means.safe && means.canSend(MP::YIDONG)),
        entry("COMMON.ZHAOHUAN", cmdZhaohuan, means.safe && means.canPay(MP::ZHAOHUAN)),
        entry("COMMON.SOUSUORENCAI", cmdSousuo, means.canSend(MP::SOUSUO)),
        entry("COMMON.DENGYONGWUJIANG", cmdDengyong, means.safe && means.canSend(MP::DENGYONG)),
        entry("COMMON.BAOJIANG", cmdBaojiang, anyWavers && means.canPay(MP::BAOJIANG, GOLD::BAOJIANG)),
        entry("COMMON.SHOUYUMOSHOU", cmdShouyumoshou, anyTreasure),
    };
}

// An ally may be recorded on the force itself or as an allied relation that names it. The
// relations are searched only when the first is missing.
bool hasAlly(const DataGroup& force) {
    const auto bindsIt = [&](const DataRelation& relation) {
        return relation.state == CONST::RELATIONSTATE::ALLIED && relation.containGroup(force.id);
    };
    return force.allyGroup || !Datacenter::getRelations(bindsIt).empty();
}

Menu diplomacy(const Means& means) {
    // A force with an `allyGroup` cannot propose an alliance or a truce, though it may still send
    // goodwill or ask for troops.
    const bool actsAlone = !means.force.allyGroup;
    return {
        entry("COMMON.QINSHAN", cmdQinshan, means.canSend(MP::QINSHAN, GOLD::QINSHAN)),
        entry("COMMON.TONGMENG", cmdTongmeng, actsAlone && means.canSend(MP::TONGMENG)),
        entry("COMMON.BINGQI", cmdBingqi, hasAlly(means.force) && means.canPay(MP::BINGQI)),
        entry("COMMON.TINGZHANXIEDING", cmdTingzhan, actsAlone && means.canSend(MP::TINGZHANXIEYI)),
        greyed("COMMON.QUANXIANG"),
        greyed("COMMON.JIAOHUANFULU"),
        entry("COMMON.QINGQIUYUANJUN", cmdYuanjun,
              means.canSend(MP::YAOQINGYUANJUN, GOLD::MAX_QINQIUYUANJUN)),
    };
}

// A force without a ruler counts as having him away. The building must have a group, which
// intrigue() makes sure of by its filter.
bool isRulerAway(const DataBuilding* building) {
    const DataHero* ruler = building->group->master;
    return !ruler || ruler->sheshiid != building->sheshi->id;
}

Menu intrigue(const Means& means) {
    const auto canPlot = [&](int cost) {
        return means.canSend(DataHelper::calcJilueMp(means.building, cost));
    };
    // Forces are compared by address, so this force is left out and every other one is kept.
    const auto rivals = Datacenter::getGroups([&](const DataGroup& other) { return &other != &means.force; });
    // Buildings that belong to nobody are dropped here, before isRulerAway() follows their group.
    const auto foreign = Datacenter::getBuildings(
        [&](const DataBuilding& other) { return other.group && other.group != &means.force; });
    const bool anyUnwatchedCity = std::ranges::any_of(
        foreign, [](const DataBuilding* other) { return other->asCity() && isRulerAway(other); });
    // The first plot needs two forces besides this one: with three in the game there are two
    // rivals and it can be offered, with two there is one and it stays greyed.
    return {
        entry("COMMON.ERHUJINGSHI", cmdErhu, rivals.size() > 1 && canPlot(MP::ERHUJINSHI)),
        entry("COMMON.QUHUTUNLANG", cmdQuhu, anyUnwatchedCity && canPlot(MP::QUHUTUNLANG)),
        entry("COMMON.LIUYAN", cmdLiuyan, !foreign.empty() && canPlot(MP::LIUYAN)),
    };
}

// No points or free officers are asked for here. What counts is the force's `sp`, its number of
// cities (a single one leaves the first entry greyed) and the building's waiting `fululist`.
Menu court(const Means& means) {
    return {
        entry("COMMON.JUNTUAN", cmdJuntuan, means.force.getCitys().size() > 1),
        entry("COMMON.JUNSHI", cmdSetAdvisor, true),
        entry("COMMON.GUANZHI", cmdGuanzhi, true),
        entry("COMMON.JIEYI", cmdJieyi, means.force.sp >= Cfg::SP::SUB_JIEYI),
        entry("COMMON.JIEYIN", cmdJieyin, means.force.sp >= Cfg::SP::SUB_JIEYIN),
        entry("COMMON.LIUFANG", cmdLiufang, true),
        hidden("COMMON.YANJIUNENGLI"),
        hidden("COMMON.PEIYUWUJIANG"),
        entry("COMMON.FULU", cmdChuliFulu, !means.building.fululist.empty()),
    };
}

}  // namespace

Menu getBuildingMenu(const DataBuilding& building) {
    using Translate::Str;
    // Runs before `Means` is made, so that the facts are read after the update.
    DataHelper::updateMetadata();
    const Means means{building};
    const bool direct = building.subgroupid == CONST::SUBGROUP::ID_1;  // other legions govern themselves
    const bool diplomacyAllowed = Datacenter::curGame->story->cfg.allowcmdwj;
    // The first five groups are hidden for a building of another legion, while the ruler's group
    // and the list of officers are not. The sub-entries are built in either case, so a script
    // finds them in their places.
    return {
        {.id = 1, .name = Str("COMMON.DUSHI"), .active = direct && building.asCity(), .l2 = domestic(means)},
        {.id = 2,
         .name = Str("COMMON.WAR"),
         .active = direct,
         .interactable = means.hasFreeHero,
         .l2 = war(means)},
        {.id = 3, .name = Str("COMMON.RENCAI"), .active = direct, .l2 = personnel(means)},
        {.id = 4,
         .name = Str("COMMON.WAIJIAO"),
         .active = direct && diplomacyAllowed,
         .l2 = diplomacy(means)},
        // Only a scenario's script opens this group.
        {.id = 5,
         .name = Str("COMMON.JILUE"),
         .active = direct,
         .interactable = false,
         .l2 = intrigue(means)},
        {.name = Str("COMMON.JUNZHU"), .l2 = court(means)},
        entry("COMMON.HEROINFO", cmdShowhero, true),
    };
}

// True if at least one technology could be started now. It can be called for any city that has a
// force, apart from the menu.
bool checkYanjiujiqiao(const DataCity& city) {
    // The empty id has two uses: no research under way, and a technology that needs no other
    // before it.
    constexpr CONST::TECHID kNone{};
    const DataGroup& force = *city.group;
    // A force researches one technology at a time, whichever of its cities began it.
    if (force.curReaserchTechId != kNone) return false;

    return std::ranges::any_of(Datacenter::getTechs(), [&](CONST::TECHID id) {
        const TechInfo& tech = *Datacenter::getTechInfo(id);
        const bool prepared = tech.need == kNone || force.hasTech(tech.need);
        // All conditions must hold for the same technology. Gold is the city's and `sp` the
        // force's: for a cost of 500 gold and 300 `sp`, a city with 500 gold fails if its force
        // has 299 `sp`.
        return !force.hasTech(id) && prepared && city.gold >= tech.cost && force.sp >= tech.sp;
    });
}

// Returns true only if the chosen command was carried through; a closed popup and a command backed
// out of both give false.
bool runMenu(DataBuilding& building) {
    Menu menu = getBuildingMenu(building);
    // The script gets the menu after it is complete and before it is shown, so its changes decide
    // what the player can press.
    ports::script().Handle_ModityFacilityMenu(menu, *building.sheshi);
    const ui_dynmenu_cell* chosen = MenuFlow::pickFromPopup(menu);
    if (!chosen) return false;

    ports::hud().closeDynUI();
    // Lives until the function returns, and so covers the command, the refresh and the word to the
    // tutorial.
    const MenuFlow::CommandRunning running;
    const bool done = MenuFlow::runAndRefresh(*chosen, &building);
    // The tutorial hears of finished commands only, so backing out does not move it on.
    if (done) ports::tutorial().Turtail(chosen);
    return done;
}

}  // namespace BuildingCmd
