// The Story's members that raise and raze facilities, raise an army anywhere, destroy one, work out its
// strength or a blow it would strike, and end a task.
#include <algorithm>

#include "base/format.h"
#include "rules/effects/army_death.h"
#include "rules/effects/facilities.h"
#include "rules/field/armies.h"
#include "rules/field/facilities.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/battle_damage.h"
#include "rules/formulas/weapon_classes.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/story_calls.h"
#include "script/host/script_helper.h"
#include "script/runtime/machine.h"
#include "setup/lifecycle/armies.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "turn/tasks/binding.h"

namespace KELO_STUB {
namespace {

using CONST::WEAPON;
using script::NativeCall;
using script::Value;
using Member = script::MembersOf<ProxyStory>;

constexpr char kArmyTag[] = "CREATE ARMY";
// The text of the refusal in checkHeroes spells this bound out as 1-3, so the two must change
// together.
constexpr int kMaxArmyHeroes = 3;

// Facilities.

Value addFacility(ProxyStory& story, const NativeCall& call) {
    const int type = intArgument(call, 0), groupid = intArgument(call, 1);
    const GridXY xy = ProxyHelper::JsObj2Gridxy(argument(call, 2));
    // Each refusal logs its reason and gives the script null in place of a facility.
    const auto refuse = [&](const std::string& text) {
        ProxyStory::JSLog(call, text);
        return Value();
    };
    // The bounds are included. These kinds stand for a building and cannot be raised here, just as
    // delFacility will not raze them.
    if (type >= CONST::SHESHITYPE::CITY && type <= CONST::SHESHITYPE::HARBOR)
        return refuse(strFormat("not allowed add a facility with type={0}", type));
    if (!Datacenter::getSheshiInfo(type)) return refuse(strFormat("no such a facility with type={0}", type));
    // A place off the map has no tile, so this must be tested before the terrain is read.
    const TileData* tile = MapData::getTile(xy);
    if (!tile) return refuse("xy=" + xy.ToString() + " out of map");
    if (!tile->passable())
        return refuse(strFormat("facility({0}) must set on a movable terrain. but on terrain={1}", type,
                                enumToString(tile->terrain)));
    if (tile->sheshiid != 0)  // two on one tile would share its marks, and razing one would clear the other's
        return refuse(strFormat("facility({0}) cannot stand on facility={1}", type, tile->sheshiid));
    // Nothing has been changed up to here; all the checks have passed.
    DataSheshi& sheshi = LogicHelper::addSheshi(groupid, xy, type);
    LogicHelper::setSheshiComp(sheshi);
    // The script gets the story's own object for the new id, the same one that GetFacility would
    // give it.
    return Value(story.GetFacility(sheshi.id));
}

// An unknown id and a facility that stands for a building are both logged and left alone; neither
// throws.
void delFacility(int id) {
    DataSheshi* sheshi = Datacenter::getSheshi(id);
    if (!sheshi) return ScriptHelper::JSLog(strFormat("facility:{0} not exists", id));
    if (sheshi->standsForBuilding())
        return ScriptHelper::JSLog(strFormat("facility:{0} is a city, gate or harbour", id));
    LogicHelper::removeSheshi(*sheshi);
}

// A new army.

struct Muster {
    // What a checked order comes to. The heroes stand in the order of heroids, and for a transport
    // both weapons keep their zero value.
    DataBuilding* building = nullptr;
    HeroList heroes;
    GridXY xy;
    CONST::ARMYTYPE type = CONST::ARMYTYPE::BATTLE;
    WEAPON land{}, water{};
};

/// Each check that fails logs why, and leaves the muster without a building.
class ArmyOrder {
public:
    // Serves for one order: the heroes gather in m_muster, so a second check() on the same object
    // would find them listed already and refuse. The description is held by reference and must
    // outlive it.
    explicit ArmyOrder(script::ObjectValue& description) : m_description(description) {}

    std::optional<Muster> check();

private:
    Value read(const char* key) const { return m_description.GetOwnProperty(key); }
    static bool refuse(const std::string& text) {
        ScriptHelper::JSLog(text);
        return false;
    }
    bool checkBuilding();
    bool checkHeroes();
    bool checkHero(DataHero* hero, int heroid);
    bool checkTile();
    bool checkKind();

    script::ObjectValue& m_description;
    Muster m_muster;
    // Set by checkBuilding; checkHero names its id in a refusal.
    DataSheshi* m_sheshi = nullptr;
};

std::optional<Muster> ArmyOrder::check() {
    // The building must come first, because checkHero compares each hero with it. The chain stops
    // at the first failure, so one bad order logs one reason, and no army exists yet at that
    // point.
    if (!checkBuilding() || !checkHeroes() || !checkTile() || !checkKind()) return std::nullopt;
    return m_muster;
}

bool ArmyOrder::checkBuilding() {
    const int id = toInteger(read("buildingid"));
    if (id == 0) return refuse(std::string(kArmyTag) + ": buildingid must be a non-zero");
    m_sheshi = Datacenter::getSheshi(id);
    if (!m_sheshi) return refuse(strFormat("{0}: building id={1} not exist", kArmyTag, id));
    // The army will belong to the building's force, so a facility with none cannot send one out.
    if (m_sheshi->groupid == 0) return refuse(std::string(kArmyTag) + ": building groupid=0 isnt allowed");
    // The class alone is not enough: a facility of the right class must also hold a building,
    // since the army is made from that.
    if (m_sheshi->sheshiinfo->classs != CONST::SHESHICLASS::FIXED || !m_sheshi->building)
        return refuse(
            strFormat("{0}: building type error={1}", kArmyTag, enumToString(m_sheshi->sheshiinfo->classs)));
    m_muster.building = m_sheshi->building;
    return true;
}

bool ArmyOrder::checkHeroes() {
    const Value listed = read("heroids");  // kept, as the array may be a getter's
    // Points into the value kept above and is used to the end of the loop.
    const script::ArrayObject* ids = script::asArray(listed);
    if (!ids) return refuse(std::string(kArmyTag) + ": heroids must be a non-null array in type number");
    // The length is settled before any hero is looked up, so an overlong list costs no search.
    if (ids->Length() < 1 || ids->Length() > kMaxArmyHeroes)
        return refuse(strFormat("{0}: heroids expext 1-3, but {1}", kArmyTag, ids->Length()));
    // One unfit hero refuses the whole army; it is not raised with those who remain.
    for (const Value& id : ids->List()) {
        const int heroid = toInteger(id);
        if (!checkHero(Datacenter::getHero(heroid), heroid)) return false;
    }
    return true;
}

// The checks run on each hero in turn, and he is added to the muster only when all of them pass.
// The existence check is first because the others read his record.
bool ArmyOrder::checkHero(DataHero* hero, int heroid) {
    const DataBuilding& building = *m_muster.building;
    if (!hero) return refuse(strFormat("{0}: hero id={1} not exist", kArmyTag, heroid));
    if (!hero->isWork())
        return refuse(
            strFormat("{0}: hero id={1} has a bad state:{2}", kArmyTag, heroid, enumToString(hero->state)));
    // Both the force and its legion must match: a hero of group 2, legion 1 cannot set out from a
    // building of group 2, legion 3.
    if (hero->groupid != building.groupid || hero->subgroupid != building.subgroupid)
        return refuse(strFormat("{0}: hero id={1} group={2},{3} not equal building id={4} group={5},{6}",
                                kArmyTag, heroid, hero->groupid, hero->subgroupid, m_sheshi->id,
                                building.groupid, building.subgroupid));
    // A hero can be in one army at a time, so he has to leave his present one first.
    if (hero->curarmy)
        return refuse(strFormat("{0}: hero id={1} already in army:{2}", kArmyTag, heroid, hero->curarmy->id));
    // His task would take him out of the army again, and leave the army listing a hero who is not in it.
    if (hero->task)
        return refuse(strFormat("{0}: hero id={1} is on task:{2}", kArmyTag, heroid, hero->task->id));
    // The army check above cannot catch this, as no hero is put into the new army until the order
    // is accepted. For heroids of [7, 7] the first 7 is added and the second is refused here.
    if (std::ranges::find(m_muster.heroes, hero) != m_muster.heroes.end())
        return refuse(strFormat("{0}: hero id={1} is listed twice", kArmyTag, heroid));
    m_muster.heroes.push_back(hero);
    return true;
}

bool ArmyOrder::checkTile() {
    const Value place = read("xy");
    // Tested before the conversion, so that a missing place is logged as such and not turned into
    // some tile.
    if (!place.as<script::ObjectValue>()) return refuse(std::string(kArmyTag) + ": must spec an XY");
    m_muster.xy = ProxyHelper::JsObj2Gridxy(place);
    const TileData* tile = MapData::getTile(m_muster.xy);
    const std::string where = std::string(kArmyTag) + ": xy=" + m_muster.xy.ToString();
    if (!tile) return refuse(where + " not exist in map");
    if (!tile->passable()) return refuse(where + " not a movable grid");
    // The tile must be free of both an army and a facility, and the log gives both ids to show
    // which one is in the way.
    if (tile->armyid != 0 || tile->sheshiid != 0)
        return refuse(strFormat("{0}: xy={1} not a free grid, armyid={2} or sheshiid={3}", kArmyTag,
                                m_muster.xy.ToString(), tile->armyid, tile->sheshiid));
    return true;
}

// Runs last and fills in the kind of army, which decides whether the weapons matter at all.
bool ArmyOrder::checkKind() {
    const int type = toInteger(read("type"));
    if (type != static_cast<int>(CONST::ARMYTYPE::BATTLE) && type != static_cast<int>(CONST::ARMYTYPE::TRANS))
        return refuse(strFormat("{0}: type={1} is neither 0 (battle) nor 1 (transport)", kArmyTag, type));
    m_muster.type = static_cast<CONST::ARMYTYPE>(type);
    // A transport needs no weapons, so those keys are not even read and may be left out.
    if (m_muster.type == CONST::ARMYTYPE::TRANS) return true;
    const int land = toInteger(read("weapon_land")), water = toInteger(read("weapon_water"));
    m_muster.land = static_cast<WEAPON>(land);
    m_muster.water = static_cast<WEAPON>(water);
    // The land weapon is judged by the rules, the water one by its range, from ZOUKE to DOUJIAN
    // with both included. Both must be right even if the army never leaves the land.
    const bool known = DataHelper::isLandWp(m_muster.land) && m_muster.water >= WEAPON::ZOUKE &&
                       m_muster.water <= WEAPON::DOUJIAN;
    if (!known)
        return refuse(strFormat("invalid weapon types, armyid:{0} wp_l:{1},wp_w:{2}", 0, land, water));
    return true;
}

// Gives the new army's id, or 0 when the order is refused. Only an argument that is no object at
// all throws.
int doAddArmy(ProxyStory& story, const Value& value) {
    auto* description = value.as<script::ObjectValue>();
    if (!description) throw script::HostError("DoAddArmy takes a description of the army.");
    const std::optional<Muster> muster = ArmyOrder(*description).check();
    if (!muster) return 0;
    // The first change to the store; everything before it only reads and checks.
    DataArmy& army = Datacenter::newDataArmy(*muster->building, muster->heroes);
    army.type = muster->type;
    if (army.type == CONST::ARMYTYPE::TRANS) {
        // A transport starts with an empty load, and a battle army gets the two weapons instead.
        army.trans = TransResource{};
    } else {
        army.wp_l = muster->land;
        army.wp_w = muster->water;
    }
    // The strength is worked out after type, load and weapons are set, and before addArmy lets
    // scripts see the army.
    DataHelper::calcArmyAttr(army);
    LogicHelper::addArmy(army);  // the script hears of it, and may do anything
    // A script may have destroyed the army while addArmy ran. Its id is still returned, but it
    // must not be set on the map after its removal.
    if (army.removed()) return army.id;
    LogicHelper::setArmyPos(army, muster->xy);
    // The weapon depends on the ground, so the army has to stand on its tile first. The script's
    // object is brought up to date last, when place and weapon are both settled.
    LogicHelper::fitWeaponToGround(army);
    story.UpdateArmyInfo(army);
    return army.id;
}

// Armies.

void doArmyDie(int id) {
    // An unknown id is passed over without a log line, so a script may name an army that has
    // already gone.
    if (DataArmy* army = Datacenter::getArmy(id)) LogicHelper::doArmyDead(*army);
}

/// The CalcArmyAttr hook may call it, but the rules it starts will not call the hook for it again.
void doCalcArmyAttr(int id) {
    // Shared by all calls, not kept for each army: while one strength is being worked out, a call
    // for another army is refused as well. The outer call raises it from 0 to 1, a call from
    // within the hook sees 1, logs and returns, and the outer one brings it back to 0.
    static int depth = 0;
    DataArmy* army = Datacenter::getArmy(id);
    if (!army) return;
    if (depth > 0)
        return ScriptHelper::JSLog("DoCalcArmyAttr: not while the strength of an army is being worked out");
    ++depth;
    // A destructor does the lowering so that it also happens when the calculation throws;
    // otherwise the count would stay at 1 and every later call would be refused.
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    DataHelper::calcArmyAttr(*army);
}

// Works out the blow without striking it: both armies are read as const, and the script gets only
// the number of soldiers.
Value damage(ProxyStory& story, int attackerid, int defenderid) {
    const DataArmy* attacker = Datacenter::getArmy(attackerid);
    const DataArmy* defender = Datacenter::getArmy(defenderid);
    // If either army is missing the result is null, not a blow of 0.
    if (!attacker || !defender) return {};
    // Armies on neighbouring tiles fight hand to hand; at any greater distance the blow counts as
    // ranged.
    const bool ranged = !MapData::isHexNeighor(attacker->cxy, defender->cxy);
    const int soldiers = DataHelper::calcAttack_1(*attacker, attacker->cxy, *defender, defender->cxy,
                                                  CONST::ZHANFAID::ID_INVALID, ranged, false);
    script::Ref<script::ObjectValue> result = story.machine().CreateNewObject();
    result->SetOwnProperty("soldier", soldiers);
    return result;
}

// An id without a task is logged, so a script that ends the same task twice gets a message and not
// an error.
void taskDismiss(int id) {
    if (DataTask* task = Datacenter::getTask(id)) TaskHelper::dismissTask(*task);
    else ScriptHelper::JSLog(strFormat("task:{0} not exists", id));
}

}  // namespace

// Only DoArmyDie is registered as a waiting member here; the rest are plain ones. The names are
// the scripts' interface and must stay as they are.
std::vector<script::ClassMember> storyWorkMembers() {
    return {
        Member::method("AddFacility", addFacility),
        Member::method("DelFacility",
                       [](ProxyStory&, const NativeCall& call) { delFacility(intArgument(call, 0)); }),
        Member::method(
            "DoAddArmy",
            [](ProxyStory& story, const NativeCall& call) { return doAddArmy(story, argument(call, 0)); }),
        Member::waitingMethod("DoArmyDie",
                              [](ProxyStory&, const NativeCall& call) { doArmyDie(intArgument(call, 0)); }),
        Member::method("DoCalcArmyAttr",
                       [](ProxyStory&, const NativeCall& call) { doCalcArmyAttr(intArgument(call, 0)); }),
        Member::method("DoCalcArmyArmyDamage",
                       [](ProxyStory& story, const NativeCall& call) {
                           // The attacker's id comes first, and swapping the two asks for the blow
                           // in the other direction.
                           return damage(story, intArgument(call, 0), intArgument(call, 1));
                       }),
        Member::method("TaskDismiss",
                       [](ProxyStory&, const NativeCall& call) { taskDismiss(intArgument(call, 0)); }),
    };
}

}  // namespace KELO_STUB
