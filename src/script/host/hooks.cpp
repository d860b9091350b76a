// The game's events and rule points, as calls of the scenario's handler. Events wait for it; rules take its
// answer at once, and without one the built-in rule holds.
#include "base/enum_names.h"
#include "base/log.h"
#include "script/host/context.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "script/host/proxies/value_objects.h"
#include "script/host/script_helper.h"
#include "script/runtime/values/array.h"
#include "state/records/const.h"

using KELO_STUB::asInteger;
using KELO_STUB::asRate;
using script::Value;

namespace {

// Shared by the attack rules: the same name serves to ask whether the member is there and then to
// read it.
const script::Name kSoldier = "soldier";
const script::Name kHp = "hp";

/// Without the array methods, as the scripts of these hooks have always had them.
Value bareArray(std::span<const int> ids) {
    script::ValueList values;
    for (const int id : ids) values.emplace_back(id);
    return script::make<script::ArrayObject>(script::Arguments(values));
}

// An answer that is no object, null included, gives a null pointer, which the rules below take as
// no answer. The pointer is only borrowed, so a caller keeps the `Value` in a local for as long as
// it reads members.
script::ObjectValue* answerObject(const Value& answer) { return answer.as<script::ObjectValue>(); }

// A member that does not convert to an integer counts as 0, and the caller cannot tell that from a
// real 0. Rules that need the difference ask `HasOwnProperty` first.
int memberAsInteger(script::ObjectValue& answer, const script::Name& name) {
    return asInteger(answer.GetOwnProperty(name)).value_or(0);
}

/// A city, gate or harbour stands for a building, which no officer can raise: the save would not load.
bool standsForBuilding(int type) {
    // Relies on the enumerators from CITY to HARBOR being the building types and nothing else: a
    // type numbered between them would be refused to cities as well.
    return type >= CONST::SHESHITYPE::CITY && type <= CONST::SHESHITYPE::HARBOR;
}

// Whose answer is being read. Only `City` filters the list in `facilityTypes`.
enum class Builders { Army, City };

// An army's choice is among the military works alone, whatever the script offers; a city builds whatever
// it is offered, so the types that stand for buildings are left out of its list.
std::optional<std::vector<int>> facilityTypes(const Value& answer, Builders builders) {
    // An answer that is no array, null included, leaves the built-in list in force. An empty array
    // is a real answer and gives an empty list.
    const script::ArrayObject* array = script::asArray(answer);
    if (!array) return std::nullopt;
    std::vector<int> types;
    for (const Value& element : array->List()) {
        // An element that does not convert becomes 0 and keeps its place, so one odd element does
        // not cost the script the rest of its list.
        const int type = asInteger(element).value_or(0);
        Log::warning("{0}", type);
        // A refused type is logged and skipped, and reading goes on: of three offered types with a
        // gate in the middle, a city gets the first and the third, an army all three.
        if (builders == Builders::City && standsForBuilding(type))
            ScriptHelper::JSLog("a city, gate or harbour cannot be built: type " + std::to_string(type));
        else types.push_back(type);
    }
    return types;
}

// The script's view of an action: `cmd` tells the kind, and which other members exist depends on
// it.
Value actionObject(const ports::ArmyAction& action) {
    script::Ref<script::ObjectValue> object = KELO_STUB::KeloStub::newObject();
    // The last branch takes whatever is neither standby nor duel. A new kind of action in the
    // variant would land there too, and compile only if it had the attack's members, so it needs a
    // branch of its own.
    std::visit(
        [&](const auto& act) {
            using Act = std::decay_t<decltype(act)>;
            if constexpr (std::is_same_v<Act, ports::StandbyAction>) {
                object->SetOwnProperty("cmd", "standby");
            } else if constexpr (std::is_same_v<Act, ports::DuelAction>) {
                object->SetOwnProperty("cmd", "pk");
                object->SetOwnProperty("destarmyid", act.destarmyid);
                // An id of 0 stands for none, and the member is then left out instead of being set
                // to 0, so a script can test for its presence.
                if (act.destheroid != 0) object->SetOwnProperty("destheroid", act.destheroid);
            } else {
                object->SetOwnProperty("cmd", "attack");
                // One target is named, the army first: `destarmyid` 12 gives {destarmyid: 12},
                // while `destarmyid` 0 with `destfacilityid` 7 gives {destfacilityid: 7}.
                if (act.destarmyid != 0) object->SetOwnProperty("destarmyid", act.destarmyid);
                else object->SetOwnProperty("destfacilityid", act.destfacilityid);
                // The tactic goes over as `enumToString` gives it, whereas the attack rules below
                // pass the same enum as an integer. A script that compares the two has to convert.
                object->SetOwnProperty("zfid", enumToString(act.zfid));
                object->SetOwnProperty("critical", act.critical);
            }
        },
        action);
    return object;
}

}  // namespace

// Comes back only when the handler has ended, its own waits included, so the game's event is held
// up until then. The answer is dropped.
void SSContext::notify(std::string_view name, script::Arguments args) { CallHandlerAsync(name, args); }

// The quoted names are what scenarios write in their handlers. Changing one stops the hook without
// any error, because a handler that lacks the member is simply passed over.
void SSContext::Handle_OnStoryStart() { notify("OnStoryStart"); }
void SSContext::Handle_OnStoryLoad() { notify("OnStoryLoad"); }
void SSContext::Handle_OnStorySave() { notify("OnStorySave"); }
void SSContext::Handle_OnStoryEnd() { notify("OnStoryEnd"); }
void SSContext::Handle_OnNewTurn() { notify("OnNewTurn"); }

void SSContext::Handle_OnSubgroupTurn(int groupid, int subgroupid) {
    notify("OnSubgroupTurn", {groupid, subgroupid});
}

void SSContext::Handle_OnGroupDead(int groupid) { notify("OnGroupDead", {groupid}); }
void SSContext::Handle_OnHeroDead(int heroid) { notify("OnHeroDead", {heroid}); }
void SSContext::Handle_OnHeroGetItem(int heroid, int itemid) { notify("OnHeroGetItem", {heroid, itemid}); }

void SSContext::Handle_OnHeroMarried(int husbandid, int wifeid) {
    notify("OnHeroMarried", {husbandid, wifeid});
}

void SSContext::Handle_OnHeroBecameBrothers(Ids heroids) {
    // The handler gets a copy of the ids, so nothing it does to the array reaches the game's own
    // list.
    notify("OnHeroBecameBrothers", {bareArray(heroids)});
}
void SSContext::Handle_OnFacilityCreated(int facilityid) { notify("OnFacilityCreated", {facilityid}); }

void SSContext::Handle_OnFacilityDead(int facilityid, int armyid) {
    notify("OnFacilityDead", {facilityid, armyid});
}

void SSContext::Handle_OnArmyActionStart(int armyid) { notify("OnArmyActionStart", {armyid}); }
void SSContext::Handle_OnArmyActionEnd(int armyid) { notify("OnArmyActionEnd", {armyid}); }

void SSContext::Handle_OnArmyAction(int armyid, const ports::ArmyAction& action) {
    notify("OnArmyAction", {armyid, actionObject(action)});
}

void SSContext::Handle_OnArmyDead(int armyid, int sourceArmyid, int sourceSheshiid) {
    // Stays null when neither id is set. Otherwise it is an object with one member, the army
    // before the facility: (5, 0, 9) gives {source_sheshiid: 9}, and (5, 3, 9) gives
    // {source_armyid: 3}.
    Value source;
    if (sourceArmyid != 0 || sourceSheshiid != 0) {
        script::Ref<script::ObjectValue> object = KELO_STUB::KeloStub::newObject();
        if (sourceArmyid != 0) object->SetOwnProperty("source_armyid", sourceArmyid);
        else object->SetOwnProperty("source_sheshiid", sourceSheshiid);
        source = object;
    }
    notify("OnArmyDead", {armyid, source});
}

void SSContext::Handle_OnPKStart(int heroida, int heroidb) { notify("OnPKStart", {heroida, heroidb}); }

void SSContext::Handle_OnPKEnd(int heroida, int heroidb, int result) {
    notify("OnPKEnd", {heroida, heroidb, result});
}

void SSContext::Handle_OnPKTurn(int heroida, int heroidb, int round) {
    notify("OnPKTurn", {heroida, heroidb, round});
}

void SSContext::Handle_OnSZStart(int heroida, int heroidb) { notify("OnSZStart", {heroida, heroidb}); }

void SSContext::Handle_OnSZTurn(int heroida, int heroidb, int round) {
    notify("OnSZTurn", {heroida, heroidb, round});
}

void SSContext::Handle_OnSZEnd(int heroida, int heroidb, int result) {
    notify("OnSZEnd", {heroida, heroidb, result});
}

// Started without waiting, unlike the events above: the handler may still run after this call has
// returned, so `StartHandler` takes an owned string and a vector.
void SSContext::Handle_OnArmyCreate(int armyid) { StartHandler("OnArmyCreate", {armyid}); }

void SSContext::Handle_OnArmyVisible(int armyid, bool visible) {
    StartHandler("OnArmyVisible", {armyid, visible});
}

void SSContext::Handle_OnMapClick(GridXY xy) {
    // Made through the factory and not with a bare `script::make`, so that the tile is linked to
    // its constructor and has what scripts add to the prototype.
    StartHandler("OnMapClick", {KELO_STUB::KeloStub::create<KELO_STUB::ProxyGridXY>(xy)});
}

void SSContext::Handle_OnUpdate(float dlt) {
    try {
        // Asks the machine itself and not the handler, so the logging of script errors that
        // `CallHandler` does is repeated here.
        m_srm->InvokeFunctionIfExisted("OnUpdate", {dlt});
    } catch (const script::KeloScriptException& error) {
        ScriptHelper::JSLog("Error: " + error.GetFullErrorInfo());
    }
}

std::optional<int> SSContext::Handle_CheckGameEnd() {
    const Value answer = CallHandler("CheckGameEnd");
    // Null, be it from a missing hook, a script error or the handler itself, leaves the built-in
    // check in force, and so does an answer that `asInteger` cannot convert. Testing null first
    // keeps the result independent of how `asInteger` treats null.
    return answer.isNull() ? std::nullopt : asInteger(answer);
}

std::optional<float> SSContext::Handle_CalcRecuitRate(int recruiterid, int heroid) {
    const Value answer = CallHandler("CalcRecuitRate", {recruiterid, heroid});
    // A rate of 0 is an answer and replaces the built-in one; null, or a value for which `asRate`
    // gives nothing, does not.
    return answer.isNull() ? std::nullopt : asRate(answer);
}

std::optional<float> SSContext::Handle_CalcCaptiveRate(int armyid, int heroid) {
    const Value answer = CallHandler("CalcCaptiveRate", {armyid, heroid});
    return answer.isNull() ? std::nullopt : asRate(answer);
}

std::optional<int> SSContext::Handle_CalcCaptiveResult(int captorid, int heroid) {
    const Value answer = CallHandler("CalcCaptiveResult", {captorid, heroid});
    return answer.isNull() ? std::nullopt : asInteger(answer);
}

std::optional<ports::ArmyAttributes> SSContext::Handle_CalcArmyAttr(int armyid) {
    const Value result = CallHandler("CalcArmyAttr", {armyid});  // keeps the object alive
    script::ObjectValue* answer = answerObject(result);
    if (!answer) return std::nullopt;
    // An object replaces all eight attributes together. Members it lacks become 0 and do not keep
    // their built-in values: {atk_l: 120, def_l: 80} leaves the other six at 0.
    return ports::ArmyAttributes{
        .atk_l = memberAsInteger(*answer, "atk_l"),
        .def_l = memberAsInteger(*answer, "def_l"),
        .mp_l = memberAsInteger(*answer, "mp_l"),
        .atk_w = memberAsInteger(*answer, "atk_w"),
        .def_w = memberAsInteger(*answer, "def_w"),
        .mp_w = memberAsInteger(*answer, "mp_w"),
        .zhi = memberAsInteger(*answer, "zhi"),
        .buildspeed = memberAsInteger(*answer, "buildspeed"),
    };
}

std::optional<int> SSContext::Handle_CalcAttackArmyArmy(int armyid, int targetid, CONST::ZHANFAID tactic,
                                                        bool critical) {
    const Value answer =
        CallHandler("CalcAttackArmyArmy", {armyid, targetid, static_cast<int>(tactic), critical});
    script::ObjectValue* object = answerObject(answer);
    if (!object) return std::nullopt;
    return memberAsInteger(*object, kSoldier);  // read without asking whether it is there
}

std::optional<int> SSContext::Handle_CalcAttackFacilityArmy(int facilityid, int armyid) {
    const Value answer = CallHandler("CalcAttackFacilityArmy", {facilityid, armyid});
    script::ObjectValue* object = answerObject(answer);
    // Unlike the army against army rule, an object without `soldier` is no answer here: {} leaves
    // the built-in damage in force, while {soldier: 0} sets it to 0.
    if (!object || !object->HasOwnProperty(kSoldier)) return std::nullopt;
    return memberAsInteger(*object, kSoldier);
}

std::optional<ports::FacilityDamage> SSContext::Handle_CalcAttackArmyFacility(int armyid, int facilityid,
                                                                              CONST::ZHANFAID tactic,
                                                                              bool critical) {
    const Value answer =
        CallHandler("CalcAttackArmyFacility", {armyid, facilityid, static_cast<int>(tactic), critical});
    script::ObjectValue* object = answerObject(answer);
    // Both members are needed, as half an answer is not mixed with the built-in rule: {soldier:
    // 50} alone counts as none. The pointer is tested first because the other two tests go through
    // it.
    if (!object || !object->HasOwnProperty(kSoldier) || !object->HasOwnProperty(kHp)) return std::nullopt;
    // Filled by position, so `soldier` and `hp` must stay in the order of the fields of
    // `FacilityDamage`.
    return ports::FacilityDamage{memberAsInteger(*object, kSoldier), memberAsInteger(*object, kHp)};
}

ports::FacilityDamage SSContext::Handle_CalcAttackFacilityFacility(int facilityid, int targetid) {
    const Value answer = CallHandler("CalcAttackFacilityFacility", {facilityid, targetid});
    script::ObjectValue* object = answerObject(answer);
    // With no optional to return, a missing or partial answer becomes a default `FacilityDamage`,
    // which the caller cannot tell from a scripted one.
    if (!object || !object->HasOwnProperty(kSoldier) || !object->HasOwnProperty(kHp)) return {};
    return {memberAsInteger(*object, kSoldier), memberAsInteger(*object, kHp)};
}

std::optional<float> SSContext::Handle_CalcMagicRate(int armyid, int targetid) {
    const Value answer = CallHandler("CalcMagicRate", {armyid, targetid});
    return answer.isNull() ? std::nullopt : asRate(answer);
}

std::optional<bool> SSContext::Handle_CanGetChild(int heroid) {
    // The hook's name differs from the method's: a scenario has to define `CanGetBaby`.
    const Value answer = CallHandler("CanGetBaby", {heroid});
    // Has to come before the conversion, which yields a plain true or false and would turn a
    // missing hook into an answer.
    if (answer.isNull()) return std::nullopt;
    return KELO_STUB::asBoolean(answer);
}

std::optional<std::vector<int>> SSContext::Handle_CalcCityBuildFacilityTypes(int cityid, Ids usual) {
    // The usual types go over as a copy, and only the returned array counts: a handler that
    // changes its argument and returns nothing changes nothing.
    return facilityTypes(CallHandler("CalcCityBuildFacilityTypes", {cityid, bareArray(usual)}),
                         Builders::City);
}

std::optional<std::vector<int>> SSContext::Handle_CalcArmyBuildFacilityTypes(int armyid, Ids usual) {
    // `Builders::Army` leaves the list unfiltered, so building types in the answer pass through to
    // the caller.
    return facilityTypes(CallHandler("CalcArmyBuildFacilityTypes", {armyid, bareArray(usual)}),
                         Builders::Army);
}
