/*
 * Reads the table of treasures, with the rule of each item and the succession of its holders, and
 * answers who held an item when. The roster and the places must be loaded first, since holders and
 * cities are looked up in them. Names and details go through the Phrasebook, and the item keeps
 * the text that it returns.
 */
#include "pack/officers/treasures.h"

#include <algorithm>

#include "pack/officers/cells.h"
#include "pack/rules/cells.h"

namespace pack {
namespace {

constexpr int kLastItemId = 999;
constexpr int kHighestCost = 100000;
constexpr int kStrongestEffect = 100;

void readEffects(ItemInfo& rule, const CsvRow& row) {
    for (const auto& [name, amount] : readPairs(row, "effects", ' ', '=')) {
        const auto effect = toEnum<CONST::ITEMATTR>(row, "effects", name);
        // attrs and vals run in parallel, so each effect adds one entry to both.
        rule.attrs.push_back(effect);
        // For SKILL_ADD the amount is the name of a skill and is stored as its number; other
        // effects take a number from 1 to 100.
        rule.vals.push_back(effect == CONST::ITEMATTR::SKILL_ADD
                                ? static_cast<int>(toEnum<CONST::SKILLID>(row, "effects", amount))
                                : row.toInteger("effects", amount, 1, kStrongestEffect));
    }
}

ItemInfo readRule(const CsvRow& row, Phrasebook& phrases) {
    ItemInfo rule;
    rule.id = row.integer("id", 1, kLastItemId);
    rule.name = phrases.add(namesOf(row), row.where());
    rule.type = enumCell<CONST::ITEMTYPE>(row, "type");
    rule.ayear = row.integer("year", kEarliestYear, kLatestYear);
    rule.cost = row.integer("cost", 0, kHighestCost);
    rule.cg = "def:" + std::to_string(rule.id);
    rule.detail = phrases.add(detailsOf(row), row.where());
    readEffects(rule, row);
    return rule;
}

std::vector<Treasure::Tenure> readTenures(const CsvRow& row, int earliest, const Roster& roster) {
    std::vector<Treasure::Tenure> tenures;
    for (const auto& [year, holder] : readPairs(row, "holders", ';', ':')) {
        // The first tenure cannot begin before the item's own year, and each later one must begin
        // after the one before. holderIn depends on this order.
        const int from = row.toInteger("holders", year, earliest, kLatestYear);
        // A dash records that nobody holds it from that year on.
        tenures.push_back({from, holder == "-" ? 0 : roster.toId(row, "holders", holder)});
        earliest = from + 1;
    }
    return tenures;
}

}  // namespace

int Treasure::holderIn(int year) const {
    // Stays 0 for a year before the first tenure.
    int holder = 0;
    for (const Tenure& tenure : tenures)
        if (tenure.from <= year) holder = tenure.holder;
    return holder;
}

int Treasure::longestHolder(const Roster& roster) const {
    int holder = 0;
    // Below zero, so that a tenure of 0 years still counts when there is no longer one.
    int longest = -1;
    for (std::size_t i = 0; i < tenures.size(); ++i) {
        if (tenures[i].holder == 0) continue;
        int until = roster.at(tenures[i].holder).info.dyear;
        // A tenure ends at the holder's death or at the next entry, whichever comes first. One
        // from 200 with the next from 208 and a death in 220 lasts 8 years.
        if (i + 1 < tenures.size()) until = std::min(until, tenures[i + 1].from);
        // Of two equal tenures the earlier one wins.
        if (until - tenures[i].from <= longest) continue;
        longest = until - tenures[i].from;
        holder = tenures[i].holder;
    }
    return holder;
}

std::vector<Treasure> readTreasures(const std::vector<CsvRow>& rows, const Places& places,
                                    const Roster& roster, Phrasebook& phrases) {
    std::vector<Treasure> treasures;
    for (const CsvRow& row : rows) {
        Treasure treasure{
            row.text("key"), readRule(row, phrases), toCity(row, "city", row.text("city"), places), {}};
        treasure.tenures = readTenures(row, treasure.rule.ayear, roster);
        for (const Treasure& other : treasures)
            if (other.key == treasure.key || other.rule.id == treasure.rule.id)
                row.fail("another item has this id or key");
        treasures.push_back(std::move(treasure));
    }
    return treasures;
}

}  // namespace pack
