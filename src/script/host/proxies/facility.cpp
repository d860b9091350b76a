/*
 * Gives scripts the facilities on the map, the buildings that stand on some of them, and the kinds
 * of facility. A building's proxy is a facility proxy over the building's facility record plus a
 * reference to the building, and its member table extends the facility's; cities extend it once
 * more. Reads come from the records. Writes go through the records' setters or the rules, and then
 * tell the map or the view where these show the value.
 */
#include "script/host/proxies/facility.h"

#include "map3d/view/map_view.h"
#include "map3d/view/sheshi_view.h"
#include "ports/map.h"
#include "rules/effects/notices.h"
#include "rules/field/facilities.h"
#include "script/runtime/values/member_table.h"
#include "state/records/building.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace KELO_STUB {
namespace {

using script::HostError;
using script::Value;

// A city, gate or harbour changes hands with its building, and the facility under it follows: an army
// that sets out from it takes the facility's force as its own.
void changeOwner(DataSheshi& sheshi, const Value& value) {
    if (sheshi.standsForBuilding())
        throw HostError("The facility " + std::to_string(sheshi.id) +
                        " belongs to whoever holds its building.");
    // Converted and looked up before anything is marked or changed, so an unreadable number leaves
    // the owner as it was.
    DataGroup* owner = Datacenter::getGroup(toInteger(value));
    // The old owner has to be marked before setGroup replaces it, as it can no longer be reached
    // through the facility afterwards; the new one is marked once it holds the facility.
    LogicHelper::markDirty(sheshi.group);
    sheshi.setGroup(owner);
    LogicHelper::markDirty(owner);
}

void complete(DataSheshi& sheshi, const Value& value) {
    // Works in one direction only: writing false, or true to a finished facility, does nothing.
    // The value is converted first, so an unreadable one fails in either case.
    if (!toBoolean(value) || sheshi.comp) return;
    // A removed facility gets the bare flag, without the rules for a completed one.
    if (sheshi.removed()) sheshi.comp = true;
    else LogicHelper::setSheshiComp(sheshi);
}

/// The view faces a facility as it does when it is made: a gate the other way round, a harbour its water.
void turn(DataSheshi& sheshi, const Value& value) {
    const int angle = toInteger(value);
    if (sheshi.removed()) throw HostError("The facility " + std::to_string(sheshi.id) + " is no more.");
    // Stored before the view is looked for, so the angle holds in a game without a map and for a
    // harbour, whose view is not turned.
    sheshi.angle = angle;
    ViewSheshi3D* view = MapView3D::Instance ? MapView3D::Instance->viewOf(sheshi) : nullptr;
    if (!view || sheshi.type == CONST::SHESHITYPE::HARBOR) return;
    // The record keeps the angle as written and only the view is mirrored: 90 turns a STATION to
    // -90 and other facilities to 90.
    const float degrees = static_cast<float>(sheshi.type == CONST::SHESHITYPE::STATION ? -angle : angle);
    const engine::Vec3 rotation = view->node().rotation();
    // Only the turn about the y axis is replaced; the other two keep what the view had.
    view->node().setRotation({rotation.x, degrees, rotation.z});
}

/// As the scenario names it, whatever the player's language.
std::string storedName(const DataSheshi& sheshi) {
    // Without a building the name is that of the facility's kind. With one it is the building's
    // own, or an empty text if it has no fixed data.
    if (!sheshi.building) return nameIn(sheshi.sheshiinfo->names);
    const BuildingFix* fix = sheshi.building->buildingfix;
    return fix ? nameIn(fix->names) : std::string();
}

// Called after a store has been written. A removed building keeps the new value, but the map is
// not told.
void announceStores(const DataBuilding& building) {
    if (!building.removed()) ports::map().updateBuildingHud(building);
}

// Makes an entry that reads the field directly but writes through the building's setter, so the
// two pointers passed in must belong to the same store. An unreadable value fails before the
// setter is called.
template <class Self>
script::ClassMember store(const char* name, int DataBuilding::* field, void (DataBuilding::*setter)(int)) {
    return script::MembersOf<Self>::property(
        name, [field](Self& self) { return self.building().*field; },
        [setter](Self& self, const Value& value) {
            (self.building().*setter)(toInteger(value));
            announceStores(self.building());
        });
}

// Has no setter, and asks the building for its maximum at each read, so the answer follows changes
// in the record.
template <class Self>
script::ClassMember limit(const char* name, int (DataBuilding::*maximum)() const) {
    return script::MembersOf<Self>::property(name,
                                             [maximum](Self& self) { return (self.building().*maximum)(); });
}

// Dereferences without a test, so it may be used only in the members of cityMembers, a table the
// constructor picks only where asCity gives a city.
DataCity& cityOf(ProxyBuilding& self) { return *self.building().asCity(); }

}  // namespace

// Facilities.

ProxyFacility::ProxyFacility(DataSheshi& sheshi) : ProxyFacility(sheshi, members()) {}

// Lets a derived proxy pass its own larger table. The position object is made here and not
// refreshed at reads, unlike that of an army.
ProxyFacility::ProxyFacility(DataSheshi& sheshi, const script::MemberTable& members)
    : ProxyRecord(members, sheshi, sheshi.id, "Facility"), m_xy(script::make<ProxyGridXY>(sheshi.xy)) {}

void ProxyFacility::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_xy);
}

const script::MemberTable& ProxyFacility::members() {
    using Self = ProxyFacility;
    using Member = script::MembersOf<Self>;
    // `klass`, `radius` and the name of a facility without a building are read from its kind, so
    // sheshiinfo must be set by the time a script asks.
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("type", [](Self& self) { return self.record().type; }),
        Member::property("klass",
                         [](Self& self) { return static_cast<int>(self.record().sheshiinfo->classs); }),
        Member::property("name", [](Self& self) { return storedName(self.record()); }),
        Member::property(
            "groupid", [](Self& self) { return self.record().groupid; },
            [](Self& self, const Value& value) { changeOwner(self.record(), value); }),
        Member::property(
            "hp", [](Self& self) { return self.record().hp; },
            [](Self& self, const Value& value) { self.record().setHp(toInteger(value)); }),
        Member::property("maxhp", [](Self& self) { return self.record().MaxHp(); }),
        Member::property("xy", [](Self& self) { return self.m_xy; }),
        Member::property("radius", [](Self& self) { return self.record().sheshiinfo->size; }),
        Member::property(
            "comp", [](Self& self) { return self.record().comp; },
            [](Self& self, const Value& value) { complete(self.record(), value); }),
        Member::property(
            "angle", [](Self& self) { return self.record().angle; },
            [](Self& self, const Value& value) { turn(self.record(), value); }),
        Member::property(
            "used", [](Self& self) { return self.record().used; },
            [](Self& self, const Value& value) { self.record().used = toBoolean(value); }),
    };
    return table;
}

// Buildings.

ProxyBuilding::ProxyBuilding(DataBuilding& building)
    : ProxyFacility(*building.sheshi, building.asCity() ? cityMembers() : members()),
      m_building(building),
      m_weapons(script::make<ProxyWeapons>(building)) {
    // Replaces the facility's id and type name that the base constructor has set. The script's
    // `id` property is not affected: it reads the record, and so gives the facility's id for a
    // building too.
    id = building.id;
    type = "Building";
    // Filled once, here, so the neighbours must be known before the proxy is made. It holds their
    // facility ids, which match what `id` gives, and leaves out a neighbour that has no facility
    // at this moment.
    if (const DataCity* city = building.asCity()) {
        m_nbs = script::make<script::ArrayObject>();
        for (const DataCity* neighbour : city->nbslist)
            if (neighbour->sheshi) m_nbs->Add(neighbour->sheshi->id);
    }
}

// m_nbs is empty for a gate or a harbour, as only a city makes the list.
void ProxyBuilding::trace(script::Tracer& tracer) {
    ProxyFacility::trace(tracer);
    tracer(m_weapons);
    tracer(m_nbs);
}

const script::MemberTable& ProxyBuilding::members() {
    using Self = ProxyBuilding;
    using Member = script::MembersOf<Self>;
    // Starts from the facility's members and adds those of a building, so a member added to
    // ProxyFacility appears here too.
    static const script::MemberTable table(
        ProxyFacility::members(),
        {
            Member::property("subgroupid", [](Self& self) { return self.building().subgroupid; }),
            store<Self>("soldier", &DataBuilding::soldier, &DataBuilding::setSoldier),
            limit<Self>("maxsoldier", &DataBuilding::MaxSoldier),
            store<Self>("gold", &DataBuilding::gold, &DataBuilding::setGold),
            limit<Self>("maxgold", &DataBuilding::MaxGold),
            store<Self>("food", &DataBuilding::food, &DataBuilding::setFood),
            limit<Self>("maxfood", &DataBuilding::MaxFood),
            Member::property("weapons", [](Self& self) { return self.m_weapons; }),
            store<Self>("mp", &DataBuilding::qili, &DataBuilding::setQili),
        });
    return table;
}

const script::MemberTable& ProxyBuilding::cityMembers() {
    using Self = ProxyBuilding;
    using Member = script::MembersOf<Self>;
    // Adds to the building's members those that need a city behind them; they would dereference
    // null for any other building.
    static const script::MemberTable table(
        members(),
        {
            Member::property(
                "security", [](Self& self) { return cityOf(self).zhian; },
                [](Self& self, const Value& value) {
                    // The setter comes first, so that the map is told of the new value.
                    cityOf(self).setZhian(toInteger(value));
                    announceStores(self.building());
                }),
            Member::property("nbs", [](Self& self) { return self.m_nbs; }),
            Member::property("stateid", [](Self& self) { return cityOf(self).cityinfo->zhouid; }),
            Member::property("robberid", [](Self& self) { return cityOf(self).cityinfo->robberid; }),
        });
    return table;
}

// Kinds of facility.

ProxyFacilityInfo::ProxyFacilityInfo(const SheshiInfo& info)
    : ProxyRecord(members(), info, 0, "FacilityInfo") {}

// No entry has a setter: a kind is shared by its facilities, and scripts only read it. The base is
// given 0 as id, while the `id` property reads the real one from the record.
const script::MemberTable& ProxyFacilityInfo::members() {
    using Self = ProxyFacilityInfo;
    using Member = script::MembersOf<Self>;
    // Shortens the entries for plain integer fields; the pointer is captured by value, so the
    // entries outlive this helper.
    const auto number = [](const char* name, int SheshiInfo::* field) {
        return Member::property(name, [field](Self& self) { return self.record().*field; });
    };
    // Some script names say more than the fields behind them: `terrains` is mask, `value` is add,
    // and the reflection, least and greatest ranges are range1, range2 and range3 in that order.
    static const script::MemberTable table{
        number("id", &SheshiInfo::id),
        Member::property("name", [](Self& self) { return nameIn(self.record().names); }),
        Member::property("description", [](Self& self) { return nameIn(self.record().details); }),
        Member::property("klass", [](Self& self) { return static_cast<int>(self.record().classs); }),
        Member::property("active", [](Self& self) { return self.record().active; }),
        Member::property("needtech", [](Self& self) { return enumToString(self.record().need); }),
        number("terrains", &SheshiInfo::mask),
        number("value", &SheshiInfo::add),
        number("maxhp", &SheshiInfo::hp),
        number("cost", &SheshiInfo::cost),
        number("size", &SheshiInfo::size),
        number("reflection_range", &SheshiInfo::range1),
        number("min_range", &SheshiInfo::range2),
        number("max_range", &SheshiInfo::range3),
        Member::property("flammable", [](Self& self) { return self.record().fire; }),
        number("maxnr", &SheshiInfo::maxnr),
    };
    return table;
}

}  // namespace KELO_STUB
