/*
 * Rewrites a loaded save in place, as a Json document, into the form now in use. The version
 * decides on a single path: a save of 0.9.3 has its weapon numbers and stocks converted, and for
 * others `exver` selects the step for the life setting, the one for the fog options, or none. In
 * the editor the result is also written to a copy beside the save.
 */
#include "state/storage/upgrade.h"

#include <array>

#include "base/build_info.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "state/records/const.h"
#include "state/records/weapons.h"

using CONST::WEAPON;

namespace DBUpgrade {
namespace {

constexpr int kFirstWithNumberedLife = 1010;
constexpr int kFirstWithFogOptions = 1090;

// Version 0.9.3 numbered the weapons by their place in this list.
constexpr std::array kOldWeapons{WEAPON::JIAN,    WEAPON::QIANG, WEAPON::JI,
                                 WEAPON::NU,      WEAPON::JUNMA, WEAPON::CHONGCHE,
                                 WEAPON::JINGLAN, WEAPON::ZOUKE, WEAPON::LOUCHUAN};

// Turns a place in the old list into the present number of that weapon: 1 stands for QIANG. A
// place outside the list, such as 9 or -1, is logged and becomes JIAN, so that the upgrade can go
// on.
int wpitem2wp(const Json& item) {
    const int index = item.asInt();
    if (index >= 0 && index < std::ssize(kOldWeapons)) return toInt(kOldWeapons[index]);
    Log::error("err:{0}", index);
    return toInt(WEAPON::JIAN);
}

// Turns the array `weapons` of a building or a load into a table. False when it is no array.
bool upgradeStock(Json& holder) {
    if (!holder["weapons"].isArray()) return false;
    const Json::Array& counts = holder["weapons"].items();

    // Weapons that the old list lacks keep the count that `initWeaponDic` gives them. Counts
    // beyond the end of the list, or for a weapon that is not in the stock, are dropped.
    WeaponStock stock = DataHelper::initWeaponDic();
    for (size_t i = 0; i < std::min(counts.size(), kOldWeapons.size()); ++i) {
        if (int* count = stock.find(kOldWeapons[i])) *count = counts[i].asInt();
    }
    Json table;
    for (const auto& [weapon, count] : stock) table.set(std::to_string(toInt(weapon)), count);
    holder.set("weapons", std::move(table));
    return true;
}

bool upgradeArmyWeapons(Json& army) {
    // The field `wpitem_l` marks an army in the old form. The old fields stay beside the new ones.
    if (!army.find("wpitem_l")) return false;
    army.set("wp_l", wpitem2wp(army["wpitem_l"]));
    army.set("wp_w", wpitem2wp(army["wpitem_w"]));
    return true;
}

bool upgradeLoad(Json& army) {
    return army["type"] == toInt(CONST::ARMYTYPE::TRANS) && army.find("trans") &&
           upgradeStock(*army.find("trans"));
}

bool upgradeProduction(Json& task) {
    // Only in tasks of this type is `targetid` read as a place in the old list; the others keep
    // theirs.
    if (task["type"] != toInt(CONST::TASKTYPE::SHENGCHANBINGZHUANG)) return false;
    task.set("targetid", wpitem2wp(task["targetid"]));
    return true;
}

// Returns how many records of the table were changed.
int upgradeEach(Json& save, std::string_view table, bool (*upgrade)(Json&)) {
    if (!save[table].isObject()) return 0;
    int changed = 0;
    for (auto& [id, record] : save.find(table)->members()) changed += upgrade(record) ? 1 : 0;
    return changed;
}

void update_save_ver_193(Json& save) {
    int buildings = 0;
    for (const char* table : {"citys", "stations", "harbors"})
        buildings += upgradeEach(save, table, upgradeStock);
    Log::info("{0} building.weapons updated", buildings);
    Log::info("{0} army.wp updated", upgradeEach(save, "armys", upgradeArmyWeapons));
    Log::info("{0} army.trans.wp updated", upgradeEach(save, "armys", upgradeLoad));
    Log::info("{0} task.wp updated", upgradeEach(save, "tasks", upgradeProduction));
    // A converted `targetid` cannot be told from an old one, so the weapons must be translated
    // only once. Naming the present version here keeps the save off the 0.9.3 path afterwards.
    save.set("appver", BuildInfo::version().ToStringShort());
}

void update_save_ver_1010(Json& save) {
    const Json& life = save["setting"]["life"];
    if (life.isBool()) save.find("setting")->set("life", life.asBool() ? 1 : 0);
}

void update_save_ver_1090(Json& save) {
    Json* setting = save.find("setting");
    // If either fog option is there, the save has its own choice, which must not be overwritten.
    if (!setting || !(*setting)["god"].isBool() || setting->find("mapfog") || setting->find("datafog"))
        return;
    // A `god` that is true turns both fog options off, and one that is false turns both on.
    const bool fog = !(*setting)["god"].asBool();
    setting->set("mapfog", fog);
    setting->set("datafog", fog);
}

void finish(const Json& save, const std::string& editorCopy) {
    if (Platform::inEditor()) Files::write(editorCopy, save.dump());
    Log::info("#DB UPGRADE COMPLETED");
}

}  // namespace

void check_and_upgrade_save(Json& save, const Files::Path& file) {
    if (save["appver"].isNull() || save["exver"].isNull())
        throw JsonError("the save does not name its version");

    const std::string appver = save["appver"].asString();
    if (appver == "0.9.3") {
        Log::info("#DB UPGRADE:{0} appver={1}, now upgrading...", file.string(), appver);
        update_save_ver_193(save);
        return finish(save, file.string() + ".upgraded");
    }

    const int exver = save["exver"].asInt();
    if (exver >= kFirstWithFogOptions) return;
    Log::info("#DB UPGRADE:{0} appver={1},exver={2}, now upgrading...", file.string(), appver, exver);
    // An `exver` of 1009 takes the first step, and 1010 to 1089 the second. Neither changes
    // `exver`, but each tests the form of its field first, so running it again alters nothing.
    if (exver < kFirstWithNumberedLife) update_save_ver_1010(save);
    else update_save_ver_1090(save);
    finish(save, file.string() + ".upgraded_1010");
}

}  // namespace DBUpgrade
