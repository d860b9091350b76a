/*
 * Reads the kinds of terrain and the facilities into the rule database, and the terrain symbols
 * into the legend of the map. The terrain comes first in readGroundRules, because the mask of
 * buildable terrains that each facility gets is computed from it. readLegend opens the same
 * terrain file by itself and shares readTerrain, so both uses refuse the same rows. Each facility
 * is checked as a whole once its cells are read, since those rules compare several columns.
 */
#include "base/lists.h"
#include "base/strings.h"
#include "pack/rules/cells.h"
#include "pack/rules/legend.h"
#include "pack/rules/rule_tables.h"

namespace pack {
namespace {

using CONST::SHESHICLASS;
using CONST::TERRAIN;

constexpr char kTerrainFile[] = "terrain.csv";
constexpr char kPlotSymbol = 'o';

// A dash is the way to write impassable; a number has to lie between 1 and 12.
int stepCost(const CsvRow& row, std::string_view column) {
    return row.cell(column) == "-" ? DixingInfo::kImpassable : row.integer(column, 1, 12);
}

// Leaves the name empty, because readLegend calls this too and has no phrasebook. readGroundRules
// adds the name afterwards.
DixingInfo readTerrain(const CsvRow& row) {
    DixingInfo ground;
    ground.id = enumCell<TERRAIN>(row, "key");
    ground.mp = stepCost(row, "foot");
    ground.mp1 = stepCost(row, "horse");
    ground.shezhi = row.flag("buildable");

    // Path finding never enters these three, and takes all others for open.
    const bool barrier = ground.id == TERRAIN::CHUAN || ground.id == TERRAIN::AN || ground.id == TERRAIN::YA;
    // Foot and horse are tested one by one, so a terrain cannot be open to one and closed to the
    // other: a barrier needs a dash in both columns, and any other terrain a number in both.
    for (const int cost : {ground.mp, ground.mp1})
        if (barrier != (cost == DixingInfo::kImpassable))
            row.fail(barrier ? "this terrain must be impassable" : "this terrain must be passable");
    return ground;
}

// Sets the bit whose position is the terrain's number: if only terrains 0 and 3 were buildable,
// the mask would be 1 + 8 = 9. It reads fix.dixing, which must be filled by then.
int buildableTerrains(const DataFix& fix) {
    int mask = 0;
    for (const auto& [terrain, ground] : fix.dixing)
        if (ground.shezhi) mask |= 1 << static_cast<int>(terrain);
    return mask;
}

void checkFacility(const CsvRow& row, const SheshiInfo& kind) {
    using namespace CONST::SHESHITYPE;
    constexpr int kShooters[] = {CITY, STATION, HARBOR, JIANLOU, LIANNULOU, TOUSHITAI, GENJUDI_ZEI};
    // Works in both directions: a stronghold with a higher id is refused, and so is a city, pass
    // or harbour of another class. It relies on these three having the lowest ids, with HARBOR as
    // the last of them.
    if ((kind.classs == SHESHICLASS::FIXED) != (kind.id <= HARBOR))
        row.fail("cities, passes and harbours are strongholds, and nothing else is");
    if (contains(kShooters, kind.id) && kind.range2 < 1)
        row.fail("this facility shoots: near must be 1 or more");
    if (kind.id == GENJUDI_ZEI && (kind.active || kind.classs != SHESHICLASS::JUNSHISHESHI))
        row.fail("the raiders' camp must be military and not active");
}

SheshiInfo readFacility(const CsvRow& row, int terrainMask, Phrasebook& phrases) {
    SheshiInfo kind;
    kind.id = static_cast<int>(enumCell<CONST::SHESHITYPE_EENUM>(row, "key"));
    // A facility keeps its texts in all languages, so the Chinese text that add returns is not
    // needed. The calls still matter, as they enter the translations and refuse one that disagrees
    // with an earlier record.
    kind.names = namesOf(row);
    kind.details = detailsOf(row);
    phrases.add(kind.names, row.where());
    phrases.add(kind.details, row.where());
    kind.classs = row.choice<SHESHICLASS>("class", {{"stronghold", SHESHICLASS::FIXED},
                                                    {"military", SHESHICLASS::JUNSHISHESHI},
                                                    {"obstacle", SHESHICLASS::ZHANGAIWU},
                                                    {"landmark", SHESHICLASS::MIN},
                                                    {"domestic", SHESHICLASS::DEV}});
    kind.active = row.flag("active");
    kind.mask = terrainMask;
    kind.need = optionalEnumCell<CONST::TECHID>(row, "technology");
    kind.add = row.integer("yield", 0, 20000);
    kind.hp = row.integer("durability", 1, 10000);
    kind.cost = row.integer("cost", 0, 10000);
    kind.size = kind.id == CONST::SHESHITYPE::CITY ? 2 : 1;
    kind.range1 = row.integer("clearing", 0, 5);
    kind.range2 = row.integer("near", 0, 5);
    // The lower bound is the value just read, so with near at 2 far may be 2 to 5. The order of
    // these two lines must stay.
    kind.range3 = row.integer("far", kind.range2, 5);
    kind.fire = kind.classs != SHESHICLASS::MIN;
    kind.sp = row.integer("points", 0, 1000);
    kind.maxnr = row.integer("limit", 0, 100);
    kind.exp = row.integer("merit", 0, 1000);

    // The names of the icon and the model follow from the key in lower case: CITY gives
    // "def:facility_city" and "def:sheshis/s_city.model". Renaming a key therefore asks for other
    // resources.
    const std::string key = Strings::toLower(row.text("key"));
    kind.icon = "def:facility_" + key;
    kind.module = "def:sheshis/s_" + key + ".model";
    checkFacility(row, kind);
    return kind;
}

}  // namespace

void readGroundRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases) {
    fix.dixing =
        readRecords(folder / kTerrainFile, TERRAIN::CAODI, TERRAIN::XIAOJING, [&](const CsvRow& row) {
            DixingInfo ground = readTerrain(row);
            ground.name = phrases.add(namesOf(row), row.where());
            return ground;
        });
    // Must stay between the two tables: before the terrain is read the mask would be 0, and the
    // facilities copy it.
    const int terrainMask = buildableTerrains(fix);
    fix.sheshi = readRecords(folder / "facilities.csv", CONST::SHESHITYPE::CITY, CONST::SHESHITYPE::BINGSHEL3,
                             [&](const CsvRow& row) { return readFacility(row, terrainMask, phrases); });
}

Legend readLegend(const std::filesystem::path& folder) {
    // Entered before the file is read, so a row that claims the same symbol is refused as a
    // repeat. It is the only entry with `plot` set.
    Legend legend{{kPlotSymbol, {.terrain = TERRAIN::TUDI, .passable = true, .plot = true}}};
    for (const CsvRow& row : readCsv(folder / kTerrainFile)) {
        const std::string& symbol = row.text("symbol");
        // The size is tested first, and it counts bytes: a Chinese character in UTF-8 has several
        // and is refused. The symbol # is refused even though the legend has no entry for it.
        if (symbol.size() != 1 || symbol == "#" || legend.contains(symbol[0]))
            row.fail("symbol must be one character that nothing else uses");
        const DixingInfo ground = readTerrain(row);
        legend.set(symbol[0], {.terrain = ground.id, .passable = ground.Movable()});
    }
    return legend;
}

}  // namespace pack
