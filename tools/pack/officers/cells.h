// The kinds of cell that the tables of officers and treasures share.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pack/csv.h"
#include "pack/map/places.h"

namespace pack {

constexpr int kEarliestYear = 100;
constexpr int kLatestYear = 330;

using CellPair = std::pair<std::string, std::string>;

// Splits a cell such as "father=Cao Song;likes=Guo Jia" at `between`, and each piece at `within`.
std::vector<CellPair> readPairs(const CsvRow& row, std::string_view column, char between, char within);

// The id of the city that `key` names.
int toCity(const CsvRow& row, std::string_view column, std::string_view key, const Places& places);

}  // namespace pack
