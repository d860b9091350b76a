/*
 * Builds the records of weapons, tactics and formations from three CSV tables. The row readers
 * first take each cell within its range, and then compare the fields with rules that are fixed in
 * code: the workshop and technology of a weapon, and the reach and targets of a tactic. Many of
 * these rules test whether an id lies before or after another, so they depend on the order of the
 * enumerators in WEAPON and ZHANFAID. A new enumerator in the middle can move others into or out
 * of a group.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "pack/rules/cells.h"
#include "pack/rules/rule_tables.h"

namespace pack {
namespace {

using CONST::WEAPON;
using CONST::ZHANFAID;

// Limits the range of weapons and tactics alike.
constexpr int kLongestRange = 6;
constexpr int kPlainMeleePower = 10;
constexpr int kFormationSide = 7;
constexpr int kFiguresInFormation = 20;

// The production commands look for these facilities whatever the table says.
CONST::SHESHITYPE_EENUM workshopOf(WEAPON weapon) {
    using enum CONST::SHESHITYPE_EENUM;
    // These two have to be picked out first, since each path below returns a workshop. The later
    // lines likewise take only what the earlier ones left over, so their order matters.
    if (weapon == WEAPON::JIAN || weapon == WEAPON::ZOUKE) return INVALID;
    if (weapon <= WEAPON::NU) return DUANYECHANGL1;
    if (weapon == WEAPON::JUNMA) return JIUSHEL1;
    return weapon <= WEAPON::MUSHOU ? GONGFANG : ZAOCHUANCHANG;
}

// The computer forces order these without looking at their technologies.
bool isBasic(WEAPON weapon) { return weapon <= WEAPON::JINGLAN || weapon == WEAPON::LOUCHUAN; }

WeaponInfo readWeapon(const CsvRow& row, Phrasebook& phrases) {
    WeaponInfo weapon;
    weapon.id = enumCell<WEAPON>(row, "key");
    weapon.name = phrases.add(namesOf(row), row.where());
    weapon.detail = phrases.add(detailsOf(row), row.where());
    weapon.ap = row.integer("attack", 1, 200);
    weapon.dp = row.integer("defence", 1, 200);
    weapon.mp = row.integer("movement", 8, 60);
    weapon.cp = row.integer("cost", 0, 10000);
    weapon.rmin = row.integer("range_min", 1, kLongestRange);
    // The least range is the lower bound for the greatest, so the two can be equal but never
    // crossed.
    weapon.rmax = row.integer("range_max", weapon.rmin, kLongestRange);
    weapon.icon = "weapon_" + Strings::toLower(row.text("key"));

    // The column cannot choose the workshop, it can only confirm it. A row that says otherwise is
    // refused, so the table never shows a workshop that production would ignore.
    const auto workshop = optionalEnumCell<CONST::SHESHITYPE_EENUM>(row, "made_in");
    if (workshop != workshopOf(weapon.id)) row.fail("made_in must be " + toText(workshopOf(weapon.id)));
    weapon.needsheshi = static_cast<int>(workshop);
    weapon.needtech = optionalEnumCell<CONST::TECHID>(row, "technology");
    if (isBasic(weapon.id) && weapon.needtech != CONST::TECHID::INVALID)
        row.fail("a basic weapon cannot need a technology");
    return weapon;
}

// Each tactic's effect is code, which takes a certain reach and kind of target for granted.
void checkTactic(const CsvRow& row, const ZhanfaInfo& tactic) {
    using enum ZHANFAID;
    const ZHANFAID id = tactic.id;
    // Testing range_max is enough for these tactics: range_min is at least 1 and at most
    // range_max, so a range_max of 1 leaves only 1 for both.
    const bool handToHand = id <= XUANFENG || (id >= TUJI && id <= TUJIN) || id == S_MENGZHUANG;
    if (handToHand && tactic.range_max != 1)
        row.fail("this tactic strikes an adjacent tile: its range must be 1");
    if (id == GUANCHUAN && tactic.range_max < 2) row.fail("a piercing shot needs a range of 2 or more");
    if ((id == L_TOUSHI || id == S_TOUSHI) && tactic.range_max < 3)
        row.fail("a catapult needs a range of 3 or more");
    // From here on the ids are taken in stretches. Those up to TUJIN may not strike facilities,
    // and those from L_HUOSHI to L_TOUSHI must.
    if (id <= TUJIN && tactic.atksheshi) row.fail("the tactics of foot and horse cannot strike facilities");
    if (id == L_POSUI && tactic.atkarmy) row.fail("a ram cannot strike armies");
    if (id >= L_HUOSHI && id <= L_TOUSHI && !tactic.atksheshi)
        row.fail("a siege engine must strike facilities");
}

ZhanfaInfo readTactic(const CsvRow& row, Phrasebook& phrases) {
    ZhanfaInfo tactic;
    tactic.id = enumCell<ZHANFAID>(row, "key");
    tactic.name = phrases.add(namesOf(row), row.where());
    // The least power is 11, so that a tactic is always above kPlainMeleePower and never equal to
    // it.
    tactic.atk1 = row.integer("power", kPlainMeleePower + 1, 200);
    tactic.atk2 = row.integer("siege", 0, 200);
    tactic.sp = row.integer("morale", 1, 100);
    tactic.range_min = row.integer("range_min", 1, kLongestRange);
    tactic.range_max = row.integer("range_max", tactic.range_min, kLongestRange);
    tactic.need = static_cast<int>(enumCell<CONST::WEAPONCAP>(row, "aptitude"));
    tactic.succrate = row.decimal("chance", 0.1f, 0.9f);
    tactic.atkarmy = row.flag("armies");
    tactic.atksheshi = row.flag("facilities");
    // Comes after all cells are read, because the rules combine the id with the range and the two
    // target flags.
    checkTactic(row, tactic);
    return tactic;
}

// Figures stand within half a tile of the army's centre, x to its right and z to its front.
FormatInfo readFormation(const CsvRow& row) {
    // Seven places have six gaps between them, so the spacing is 1/6 and the offsets run from 3/6
    // = 0.5 down to -0.5.
    constexpr float kSpacing = 1.0f / (kFormationSide - 1);
    constexpr int kMiddle = kFormationSide / 2;

    FormatInfo formation{.id = enumCell<CONST::ARMYFORMAT>(row, "key")};
    const std::vector<std::string> ranks = row.words("ranks");
    // Fits the list of ranks as well as a single rank, as both must count seven. The loops below
    // index seven by seven without looking at the sizes, so this check has to come before them.
    const auto isWhole = [](const auto& list) { return countOf(list) == kFormationSide; };
    if (!isWhole(ranks) || !std::ranges::all_of(ranks, isWhole))
        row.fail(strFormat("a formation has {0} ranks of {0} places", kFormationSide));
    for (int rank = 0; rank < kFormationSide; ++rank) {
        for (int place = 0; place < kFormationSide; ++place) {
            // Any character but x leaves the place empty.
            if (ranks[rank][place] != 'x') continue;
            // Each figure adds two numbers, first the one from its rank and then the one from its
            // place. An x in rank 0, place 6 gives (3 - 0) / 6 = 0.5 and (3 - 6) / 6 = -0.5.
            formation.format.push_back((kMiddle - rank) * kSpacing);  // an army's front is +x
            formation.format.push_back((kMiddle - place) * kSpacing);
        }
    }
    // The list holds two numbers a figure, so 20 figures make 40 entries.
    if (countOf(formation.format) != 2 * kFiguresInFormation)
        row.fail(strFormat("a formation places {0} figures", kFiguresInFormation));
    return formation;
}

}  // namespace

void readWarRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases) {
    fix.bingqi = readRecords(folder / "weapons.csv", WEAPON::JIAN, WEAPON::DOUJIAN,
                             [&](const CsvRow& row) { return readWeapon(row, phrases); });
    // This table has plain int keys, unlike the other two, so the bounds are cast. The order of
    // ids between them decides which tactics must have a row.
    fix.zhanfa = readRecords(folder / "tactics.csv", static_cast<int>(ZHANFAID::TUCI),
                             static_cast<int>(ZHANFAID::S_TOUSHI),
                             [&](const CsvRow& row) { return readTactic(row, phrases); });
    fix.format = readRecords(folder / "formations.csv", CONST::ARMYFORMAT::F_DEFAULT,
                             CONST::ARMYFORMAT::F_SHEZHI, readFormation);
}

}  // namespace pack
