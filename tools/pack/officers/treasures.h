// The treasures as content/officers/items.csv lists them: what each does, and who held it when.
#pragma once

#include <string>
#include <vector>

#include "pack/officers/roster.h"
#include "pack/phrasebook.h"
#include "state/records/rule_info.h"

namespace pack {

struct Treasure {
    struct Tenure {
        int from = 0;
        int holder = 0;  // 0 while it was lost
    };

    std::string key;
    ItemInfo rule;
    int city = 0;  // where it lies while nobody holds it
    std::vector<Tenure> tenures;

    int holderIn(int year) const;
    // Whoever kept it for the most years; 0 when nobody ever held it.
    int longestHolder(const Roster& roster) const;
};

std::vector<Treasure> readTreasures(const std::vector<CsvRow>& rows, const Places& places,
                                    const Roster& roster, Phrasebook& phrases);

}  // namespace pack
