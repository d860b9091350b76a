/*
 * Reads the sources that scenarios share and derives two books of the rule database from them.
 * Each step of readChronicle looks things up in the results of earlier ones, so their order is
 * fixed.
 */
#include "pack/scenarios/chronicle.h"

namespace pack {

Table<int, ItemInfo> Chronicle::itemRules() const {
    Table<int, ItemInfo> rules;
    for (const Treasure& treasure : treasures) rules.set(treasure.rule.id, treasure.rule);
    return rules;
}

FixLegends Chronicle::legends() const {
    FixLegends book;
    // The test comes before the lookup, because operator[] would create an entry for an officer
    // without a biography.
    for (const Officer& officer : roster)
        if (!officer.biography.empty()) book.legends[officer.id()].zh = officer.biography;
    return book;
}

Chronicle readChronicle(const std::filesystem::path& content, Places places, Phrasebook& phrases) {
    Chronicle chronicle;
    chronicle.places = std::move(places);
    chronicle.houses = readHouses(readCsv(content / "scenarios/houses.csv"));
    chronicle.roster =
        Roster::read(readCsv(content / "officers/officers.csv"), chronicle.places, chronicle.houses);
    chronicle.roster.readBiographies(readCsv(content / "officers/biographies.csv"));
    chronicle.treasures =
        readTreasures(readCsv(content / "officers/items.csv"), chronicle.places, chronicle.roster, phrases);
    // The officer's line goes along, so a translation that disagrees can be reported where it
    // stands.
    for (const Officer& officer : chronicle.roster) phrases.add(officer.info.names, officer.where);
    return chronicle;
}

}  // namespace pack
