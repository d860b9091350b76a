/*
 * Connects the army object that scripts hold to the live DataArmy record. A read or write runs the
 * lambda listed for that name in a static member table, so plain fields show the record as it is
 * at that moment. Writes convert the script's value first and then go to the record, to
 * LogicHelper where the map or the rules must follow, or to the army's 3D view. The objects behind
 * `xy`, `destxy`, `heroids`, `attr` and `trans` are kept by the proxy and handed out again at each
 * read. A removed army can still have a proxy, so each helper decides whether to fail or to touch
 * the bare field.
 */
#include "script/host/proxies/army.h"

#include <algorithm>
#include <array>
#include <vector>

#include "map3d/view/army_view.h"
#include "map3d/view/figures.h"
#include "map3d/view/map_view.h"
#include "ports/map.h"
#include "rules/field/armies.h"
#include "script/host/proxies/weapons.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/member_table.h"
#include "services/resources/pictures.h"
#include "state/map/map_data.h"
#include "state/records/army.h"

namespace KELO_STUB {
namespace {

using CONST::MAP_DIR;
using script::HostError;
using script::Value;

// The order is part of what scripts rely on: list number i of `frames` dresses entry i here, so
// the list at index 2 is for LEFT_DOWN. Reordering the entries would turn the figures of existing
// scenarios.
constexpr std::array kFrameDirections{MAP_DIR::UP,   MAP_DIR::LEFT_UP,    MAP_DIR::LEFT_DOWN,
                                      MAP_DIR::DOWN, MAP_DIR::RIGHT_DOWN, MAP_DIR::RIGHT_UP};

// Guards operations that make sense only for an army still in the game. It returns its argument,
// so it can wrap the army inside a call.
DataArmy& present(DataArmy& army) {
    if (army.removed()) throw HostError("The army " + std::to_string(army.id) + " is no more.");
    return army;
}

/// Null in a game without a map to show, where the look of an army is nobody's concern.
ViewArmy3D* viewOf(DataArmy& army) {
    // Tested before the map is looked for, so a removed army fails the same way whether or not
    // there is a map to show.
    present(army);
    return MapView3D::Instance ? MapView3D::Instance->viewOf(army) : nullptr;
}

// Called after the record has been written; a removed army keeps the new number, but the map is
// not told.
void announceStrength(const DataArmy& army) {
    if (!army.removed()) ports::map().updateArmyHud(army);
}

// Goes through LogicHelper rather than writing the position itself. Army 7 may go to a tile whose
// armyid is 0 or 7; on a tile held by army 9 the write does nothing and raises no error, so a
// script has to read `xy` again to know whether the army moved.
void moveTo(ProxyArmy& self, const Value& value) {
    const GridXY xy = ProxyHelper::JsObj2Gridxy(value);
    DataArmy& army = present(self.army());
    // A null tile means off the map and must be ruled out before armyid is read from it.
    const TileData* tile = MapData::getTile(xy);
    if (!tile) throw HostError("The tile " + xy.ToString() + " is off the map.");
    if (tile->armyid != 0 && tile->armyid != self.id) return;  // another army holds it
    LogicHelper::setArmyPos(army, xy);
}

// Any number is stored: the game tells only whether an army is in good order, and whether it was deceived.
void setState(DataArmy& army, const Value& value) {
    // Unlike `acted` and `aitype`, this fails for a removed army instead of falling back to the
    // bare field.
    LogicHelper::setArmyState(present(army), static_cast<CONST::ARMYSTATE>(toInteger(value)));
}

// The value is converted before anything changes, so an unreadable one leaves the army as it was.
void setActed(DataArmy& army, const Value& value) {
    const bool acted = toBoolean(value);
    // A removed army gets the flag alone, without the rules being run for it.
    if (army.removed()) army.acted = acted;
    else LogicHelper::setArmyActed(army, acted);
}

// Follows the same pattern as setActed: convert, then the bare field for a removed army or the
// rules for a living one.
void setDelegate(DataArmy& army, const Value& value) {
    const auto order = static_cast<CONST::ARMYDELEGATE>(toInteger(value));
    if (army.removed()) army.delegateType = order;
    else LogicHelper::setArmyDelegate(army, order);
}

/// Six lists of the scenario's pictures, one for each direction, each of at least one.
std::vector<std::vector<std::string>> frameNames(const Value& value) {
    const script::ArrayObject* directions = script::asArray(value);
    // More than six lists are accepted and the surplus is ignored: of eight lists the first six
    // are read.
    if (!directions || directions->Length() < static_cast<int>(kFrameDirections.size()))
        throw HostError("frames takes six lists of pictures, one for each direction.");
    // Everything is read into plain strings before setFrames touches a view, so a bad entry in the
    // sixth list leaves the figures undressed rather than half dressed.
    std::vector<std::vector<std::string>> names;
    for (std::size_t dir = 0; dir < kFrameDirections.size(); ++dir) {
        const Value listed = directions->At(static_cast<int>(dir));
        const script::ArrayObject* frames = script::asArray(listed);
        if (!frames || frames->Length() == 0) throw HostError("Each direction needs a list of pictures.");
        auto& list = names.emplace_back();
        for (const Value& frame : frames->List()) {
            if (!frame.isText()) throw HostError("A picture is named by its resource reference.");
            list.push_back(script::utf8Of(frame));
        }
    }
    return names;
}

// The names are checked first, then the army, then whether it has figures, so a malformed value
// fails even where there is no view to dress.
void setFrames(DataArmy& army, const Value& value) {
    const auto names = frameNames(value);
    const ViewArmy3D* view = viewOf(army);
    Figures* figures = view ? view->figures() : nullptr;
    if (!figures) return;  // engines and ships have no figures to dress
    // One direction already filled is enough to refuse, and this loop ends before the first
    // change. The loop below makes an entry for each direction, so an army can be dressed once.
    for (const MAP_DIR dir : kFrameDirections)
        if (figures->m_custom_frames.contains(dir)) throw HostError("The army wears its pictures already.");
    for (std::size_t dir = 0; dir < kFrameDirections.size(); ++dir) {
        // The lookup creates the direction's entry; names[dir] and kFrameDirections[dir] belong
        // together by index.
        auto& textures = figures->m_custom_frames[kFrameDirections[dir]];
        for (const std::string& name : names[dir]) textures.push_back(Datacenter::getResTexture2D(name));
    }
}

// Gives an empty value when there is no view, and fails for a removed army, because viewOf checks
// that.
Value unitCount(DataArmy& army) {
    const ViewArmy3D* view = viewOf(army);
    return view ? Value(view->UnitCount()) : Value();
}

Value unitScale(DataArmy& army) {
    const ViewArmy3D* view = viewOf(army);
    return view ? Value(view->UnitScale()) : Value();
}

// Counts of 0 or less are ignored without an error. The view is looked up before the count is
// tested, so a removed army fails even for a count of 0.
void setUnitCount(DataArmy& army, const Value& value) {
    const int count = toInteger(value);
    if (ViewArmy3D* view = viewOf(army); view && count > 0) view->setUnitCount(count);
}

void setUnitScale(DataArmy& army, const Value& value) {
    const int scale = toInteger(value);
    if (ViewArmy3D* view = viewOf(army)) view->setUnitScale(static_cast<float>(scale));
}

}  // namespace

// Shares the record of the ProxyArmy that makes it; no copy of the figures is kept here.
ProxyArmyAttr::ProxyArmyAttr(DataArmy& army) : ProxyRecord(members(), army) {}

const script::MemberTable& ProxyArmyAttr::members() {
    using Member = script::MembersOf<ProxyArmyAttr>;
    // Makes one entry from a script name and a pointer to the record's field. The bit comes from
    // the field's place in kScriptFigures: the third one has distance 2 and gets 1u << 2, which is
    // 4. A field added to the table below must be in that list too, since one that is not found
    // gets the bit just past the last.
    const auto field = [](const char* name, int DataArmy::* attribute) {
        const auto bit =
            1u << std::ranges::distance(kScriptFigures.begin(), std::ranges::find(kScriptFigures, attribute));
        return Member::property(
            name, [attribute](ProxyArmyAttr& self) { return self.army().*attribute; },
            [attribute, bit](ProxyArmyAttr& self, const Value& value) {
                // If the conversion fails, neither the figure nor its mark changes. The mark is
                // added to those already set: bit 4 after bit 1 leaves 5.
                self.army().*attribute = toInteger(value);
                self.army().scriptFigures |= bit;
            });
    };
    // Several script names differ from the record's: `mp_l` is yidong_l, `mp_w` is yidong_w and
    // `build` is devspeed.
    static const script::MemberTable table{
        field("atk_l", &DataArmy::atk_l),   field("def_l", &DataArmy::def_l),
        field("mp_l", &DataArmy::yidong_l), field("atk_w", &DataArmy::atk_w),
        field("def_w", &DataArmy::def_w),   field("mp_w", &DataArmy::yidong_w),
        field("zhi", &DataArmy::zhi),       field("build", &DataArmy::devspeed),
    };
    return table;
}

// The child objects are made here once, so a script that reads `attr` twice gets the same object.
// m_trans stays empty until UpdateArmy finds a cargo.
ProxyArmy::ProxyArmy(DataArmy& army)
    : ProxyRecord(members(), army, army.id, "Army"),
      m_xy(script::make<ProxyGridXY>(army.cxy)),
      m_dxy(script::make<ProxyGridXY>(army.dxy)),
      m_heroidlist(script::make<script::ArrayObject>()),
      m_attr(script::make<ProxyArmyAttr>(army)) {
    UpdateArmy();
}

// Must be called again when the heroes or the cargo change, as reading `heroids` or `trans` does
// not look at the record. The list is refilled in place, so a script that kept it sees the new
// heroes.
void ProxyArmy::UpdateArmy() {
    m_heroidlist->Clear();
    for (const int heroid : record().heroidlist) m_heroidlist->Add(heroid);
    // The cargo object is made at most once, and only for a transport whose record already has its
    // cargo; later calls keep it.
    if (!m_trans && record().type == CONST::ARMYTYPE::TRANS && record().trans)
        m_trans = script::make<ProxyWeapons>(record());
}

// Each Ref member has to be passed on here, so a new one needs its own line. m_trans may still be
// empty.
void ProxyArmy::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_xy);
    tracer(m_dxy);
    tracer(m_heroidlist);
    tracer(m_attr);
    tracer(m_trans);
}

const script::MemberTable& ProxyArmy::members() {
    using Member = script::MembersOf<ProxyArmy>;
    using Self = ProxyArmy;
    // Built at the first call and shared by the proxies of all armies, which is why the lambdas
    // take the army from `self` and capture nothing.
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("groupid", [](Self& self) { return self.record().groupid; }),
        Member::property("subgroupid", [](Self& self) { return self.record().subgroupid; }),
        Member::property("buildingid", [](Self& self) { return self.record().sheshiid; }),
        Member::property(
            "xy",
            [](Self& self) {
                // The same object is brought up to date and returned at each read. A script that
                // keeps it sees the old place until `xy` is read again, and then its kept object
                // changes too.
                self.m_xy->FromGridXY(self.record().cxy);
                return self.m_xy;
            },
            moveTo),
        Member::property("heroids", [](Self& self) { return self.m_heroidlist; }),
        Member::property("type", [](Self& self) { return static_cast<int>(self.record().type); }),
        Member::property(
            "gold", [](Self& self) { return self.record().gold; },
            [](Self& self, const Value& value) { self.record().setGold(toInteger(value)); }),
        Member::property(
            "food", [](Self& self) { return self.record().food; },
            [](Self& self, const Value& value) { self.record().setFood(toInteger(value)); }),
        Member::property(
            "soldier", [](Self& self) { return self.record().soldier; },
            [](Self& self, const Value& value) {
                // The record is written first, so that the map shows the new strength.
                self.record().setSoldier(toInteger(value));
                announceStrength(self.record());
            }),
        Member::property("weapon_land", [](Self& self) { return static_cast<int>(self.record().wp_l); }),
        Member::property("weapon_water", [](Self& self) { return static_cast<int>(self.record().wp_w); }),
        Member::property(
            "mp", [](Self& self) { return self.record().qili; },
            [](Self& self, const Value& value) {
                self.record().setQili(toInteger(value));
                announceStrength(self.record());
            }),
        Member::property(
            "state", [](Self& self) { return static_cast<int>(self.record().state); },
            [](Self& self, const Value& value) { setState(self.record(), value); }),
        Member::property(
            "stateturns", [](Self& self) { return self.record().badcounts; },
            [](Self& self, const Value& value) { self.record().setBadcount(toInteger(value)); }),
        Member::property(
            "aitype", [](Self& self) { return static_cast<int>(self.record().delegateType); },
            [](Self& self, const Value& value) { setDelegate(self.record(), value); }),
        Member::property(
            "targetid", [](Self& self) { return self.record().targetid; },
            [](Self& self, const Value& value) { self.record().targetid = toInteger(value); }),
        Member::property(
            "destxy",
            [](Self& self) {
                self.m_dxy->FromGridXY(self.record().dxy);
                return self.m_dxy;
            },
            [](Self& self, const Value& value) { self.record().dxy = ProxyHelper::JsObj2Gridxy(value); }),
        Member::property("attr", [](Self& self) { return self.m_attr; }),
        Member::property(
            "acted", [](Self& self) { return self.record().acted; },
            [](Self& self, const Value& value) { setActed(self.record(), value); }),
        Member::property("trans", [](Self& self) { return self.m_trans; }),
        Member::property(
            "frames", [](Self&) { return Value(); },
            [](Self& self, const Value& value) { setFrames(self.record(), value); }),
        Member::property(
            "unit_count", [](Self& self) { return unitCount(self.record()); },
            [](Self& self, const Value& value) { setUnitCount(self.record(), value); }),
        Member::property(
            "unit_scale", [](Self& self) { return unitScale(self.record()); },
            [](Self& self, const Value& value) { setUnitScale(self.record(), value); }),
        Member::property(
            "flag_enable", [](Self&) { return Value(); }, [](Self&, const Value&) {}),
    };
    return table;
}

}  // namespace KELO_STUB
