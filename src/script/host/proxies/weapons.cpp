#include "script/host/proxies/weapons.h"

#include <algorithm>
#include <array>

#include "rules/formulas/production.h"
#include "rules/formulas/weapon_classes.h"
#include "script/runtime/values/member_table.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/hero.h"

namespace KELO_STUB {
namespace {

using CONST::WEAPON;
using script::HostError;
using script::Name;
using script::Value;

constexpr int kLowestAptitude = static_cast<int>(CONST::WEAPONCAP::C);
constexpr int kHighestAptitude = static_cast<int>(CONST::WEAPONCAP::S);

struct WeaponKey {
    std::u16string_view key;
    WEAPON weapon;
};

// The number keys are those of the weapons, but for the two ships.
constexpr std::array kWeaponKeys{
    WeaponKey{u"2", WEAPON::QIANG},     WeaponKey{u"qiang", WEAPON::QIANG},
    WeaponKey{u"3", WEAPON::JI},        WeaponKey{u"ji", WEAPON::JI},
    WeaponKey{u"4", WEAPON::NU},        WeaponKey{u"nu", WEAPON::NU},
    WeaponKey{u"5", WEAPON::JUNMA},     WeaponKey{u"junma", WEAPON::JUNMA},
    WeaponKey{u"6", WEAPON::CHONGCHE},  WeaponKey{u"chongche", WEAPON::CHONGCHE},
    WeaponKey{u"7", WEAPON::JINGLAN},   WeaponKey{u"jinglan", WEAPON::JINGLAN},
    WeaponKey{u"8", WEAPON::TOUSHI},    WeaponKey{u"toushi", WEAPON::TOUSHI},
    WeaponKey{u"9", WEAPON::MUSHOU},    WeaponKey{u"mushou", WEAPON::MUSHOU},
    WeaponKey{u"10", WEAPON::LOUCHUAN}, WeaponKey{u"louchuan", WEAPON::LOUCHUAN},
    WeaponKey{u"11", WEAPON::DOUJIAN},  WeaponKey{u"doujian", WEAPON::DOUJIAN},
};

const script::MemberTable kNoMembers{};

}  // namespace

std::optional<WEAPON> weaponOfKey(std::u16string_view key) {
    for (const WeaponKey& entry : kWeaponKeys)
        if (entry.key == key) return entry.weapon;
    return std::nullopt;
}

// Stocks.

ProxyWeapons::ProxyWeapons(DataBuilding& building) : ProxyData(members()), m_building(building) {}

ProxyWeapons::ProxyWeapons(DataArmy& transport) : ProxyData(members()), m_transport(transport) {}

const script::MemberTable& ProxyWeapons::members() { return kNoMembers; }

WeaponStock& ProxyWeapons::stock() const {
    if (m_building) return m_building->weapons;
    if (!m_transport->trans) throw HostError("The army carries no cargo.");
    return m_transport->trans->weapons;
}

int ProxyWeapons::limitOf(WEAPON kind) const {
    if (m_building) return DataHelper::calcMaxWeapon(m_building.get(), kind);
    return DataHelper::isBigWp(kind) ? Cfg::ARMY::TRANS_MAX_BIGWP : Cfg::ARMY::TRANS_MAX_WP;
}

int& ProxyWeapons::entryOf(WEAPON kind) const {
    int* count = stock().find(kind);
    if (!count) throw HostError("The stock keeps no " + enumToString(kind) + ".");
    return *count;
}

void ProxyWeapons::AddWeapon(WEAPON kind, int amount) {
    int& count = entryOf(kind);
    const long long sum = static_cast<long long>(count) + amount;
    count = static_cast<int>(std::clamp<long long>(sum, 0, std::max(limitOf(kind), 0)));
}

std::u16string ProxyWeapons::ToString() const {
    std::string text = "{";
    for (const auto& [kind, count] : stock())
        text += "\"" + std::to_string(static_cast<int>(kind)) + "\":" + std::to_string(count) + ",";
    text += "}";
    return {text.begin(), text.end()};
}

std::optional<Value> ProxyWeapons::readComputed(const Name& name) {
    const std::optional<WEAPON> kind = weaponOfKey(name.text());
    if (!kind) return std::nullopt;
    return Value(entryOf(*kind));
}

bool ProxyWeapons::writeComputed(const Name& name, const Value& value) {
    const std::optional<WEAPON> kind = weaponOfKey(name.text());
    if (!kind) return false;
    AddWeapon(*kind, toInteger(value));
    return true;
}

// Aptitudes.

ProxyWeaponCaps::ProxyWeaponCaps(DataHero& hero) : ProxyRecord(members(), hero, hero.id, "WeaponCaps") {}

const script::MemberTable& ProxyWeaponCaps::members() { return kNoMembers; }

int& ProxyWeaponCaps::entryOf(const Name& name) const {
    const int index = toInteger(Value(name));
    if (index < 0 || index >= static_cast<int>(record().wpcap.size())) throw HostError::outOfRange();
    return record().wpcap[index];
}

std::optional<Value> ProxyWeaponCaps::readComputed(const Name& name) {
    if (name == script::KEY___PROTO__) return std::nullopt;
    return Value(entryOf(name));
}

bool ProxyWeaponCaps::writeComputed(const Name& name, const Value& value) {
    if (name == script::KEY___PROTO__) return false;
    int& entry = entryOf(name);
    const int aptitude = toInteger(value);
    // An army's strength knows only C to S: any other grade would leave it none on land, and log an error.
    if (aptitude < kLowestAptitude || aptitude > kHighestAptitude)
        throw HostError("An aptitude runs from 1 (C) to 4 (S).");
    entry = aptitude;
    return true;
}

}  // namespace KELO_STUB
