#include "ui/dialogs/weapons.h"

#include "base/strings.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/tactics.h"
#include "state/records/building.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "ui/dialogs/choosing.h"
#include "ui/framework/style.h"

using CONST::WEAPON;

namespace ui_bingzhuang_set {
namespace {

std::vector<WEAPON> weaponsOf(MODE mode) {
    using enum WEAPON;
    if (mode == MODE::CHUZHEN_BZ) return {JIAN, QIANG, JI, NU, JUNMA, CHONGCHE, JINGLAN, TOUSHI, MUSHOU};
    if (mode == MODE::CHUZHEN_SHIP) return {ZOUKE, LOUCHUAN, DOUJIAN};
    return {QIANG, JI, NU, JUNMA, CHONGCHE, JINGLAN, TOUSHI, MUSHOU, LOUCHUAN, DOUJIAN};
}

std::string tacticsOf(WEAPON weapon) {
    std::vector<std::string> names;
    for (const CONST::ZHANFAID id : DataHelper::getZhanfa(weapon))
        if (const ZhanfaInfo* tactic = Datacenter::getZhanfaInfo(id)) names.push_back(tactic->Name());
    return Strings::join(names, ",");
}

Card cardOf(const DataBuilding& building, MODE mode, WEAPON weapon) {
    const WeaponInfo& info = *Datacenter::getWeaponInfo(weapon);
    const bool alwaysAtHand = weapon == WEAPON::JIAN || weapon == WEAPON::ZOUKE;
    const bool enabled = mode == MODE::SHENGCHAN ? building.gold >= info.cp &&
                                                       LogicHelper::canShengchan(*building.asCity(), weapon)
                                                 : alwaysAtHand || building.stockOf(weapon) > 0;
    return {.title = info.Name(),
            .icon = info.icon,
            .note = alwaysAtHand ? "-" : toText(building.stockOf(weapon)),
            .enabled = enabled,
            .facts = {{"ORDER.TACTICS", tacticsOf(weapon), true}},
            .description = info.Detail()};
}

}  // namespace

WEAPON Open(const DataBuilding& building, MODE mode, WEAPON defaultWp) {
    const std::vector<WEAPON> weapons = weaponsOf(mode);
    std::vector<Card> cards;
    cards.reserve(weapons.size());
    for (const WEAPON weapon : weapons) cards.push_back(cardOf(building, mode, weapon));
    const std::optional<int> picked = chooseCard("bingzhuang_set", tr("ORDER.WEAPON"), cards, 0);
    return picked ? weapons[*picked] : defaultWp;
}

}  // namespace ui_bingzhuang_set
