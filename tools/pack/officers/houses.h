// The houses that officers serve. A scenario turns some of them into forces, under the same ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/csv.h"

namespace pack {

struct House {
    int id = 0;
    std::string key;
    std::uint32_t color = 0;  // 0xRRGGBBAA
};

struct Houses {
    std::vector<House> all;

    // Null when there is none.
    const House* find(std::string_view key) const;
};

bool isBanditHouse(int id);

Houses readHouses(const std::vector<CsvRow>& rows);

}  // namespace pack
