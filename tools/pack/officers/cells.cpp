#include "pack/officers/cells.h"

#include "base/strings.h"

namespace pack {

// Splits a cell into its pairs and hands them back in the order written, without checking what the
// halves mean.
std::vector<CellPair> readPairs(const CsvRow& row, std::string_view column, char between, char within) {
    std::vector<CellPair> pairs;
    for (const std::string& piece : Strings::split(row.cell(column), between)) {
        // An empty cell or a doubled separator therefore adds no pair.
        if (piece.empty()) continue;
        const std::vector<std::string> halves = Strings::split(piece, within);
        if (halves.size() != 2) row.failUnknown(column, piece);
        pairs.emplace_back(halves[0], halves[1]);
    }
    return pairs;
}

int toCity(const CsvRow& row, std::string_view column, std::string_view key, const Places& places) {
    const Place* place = places.find(key);
    // Gates and harbours share the key space with cities, so the kind must be checked too.
    if (!place || place->kind != PlaceKind::City) row.failUnknown(column, key);
    return place->id;
}

}  // namespace pack
