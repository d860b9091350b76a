// Keyed access to the tables inside records: a stock of weapons, and a hero's aptitude for each weapon type.
// They have no named members: a key, given by index or as a member name, reaches one entry.
#pragma once

#include <optional>
#include <string>

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "state/records/const/armies.h"
#include "state/records/fwd.h"
#include "state/records/weapons.h"

namespace KELO_STUB {

/// A building's stock, or a transport's cargo. Writing a key adds to the count, within the owner's limit.
class ProxyWeapons : public ProxyData {
public:
    explicit ProxyWeapons(DataBuilding& building);
    /// The army must be a transport.
    explicit ProxyWeapons(DataArmy& transport);

    /// Adds and keeps the count within 0 and the owner's limit.
    void AddWeapon(CONST::WEAPON kind, int amount);
    /// {"2":100,"11":3,}: kind numbers, a comma after every entry.
    std::u16string ToString() const override;

    static const script::MemberTable& members();

private:
    WeaponStock& stock() const;
    int limitOf(CONST::WEAPON kind) const;
    int& entryOf(CONST::WEAPON kind) const;

    std::optional<script::Value> readComputed(const script::Name& name) override;
    bool writeComputed(const script::Name& name, const script::Value& value) override;

    RecordRef<DataBuilding> m_building;
    RecordRef<DataArmy> m_transport;
};

/// A hero's aptitude grades, by weapon type: index 3 is his aptitude for horses.
class ProxyWeaponCaps : public ProxyRecord<DataHero> {
public:
    explicit ProxyWeaponCaps(DataHero& hero);

    static const script::MemberTable& members();

private:
    int& entryOf(const script::Name& name) const;

    std::optional<script::Value> readComputed(const script::Name& name) override;
    bool writeComputed(const script::Name& name, const script::Value& value) override;
};

/// The weapon that a key of a stock names: "2" to "9" and the words, with "10" and "11" for the two ships.
std::optional<CONST::WEAPON> weaponOfKey(std::u16string_view key);

}  // namespace KELO_STUB
