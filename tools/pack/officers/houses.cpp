/*
 * Reads the table of houses and finds a house by its key. The order of the rows is kept and
 * matters, since the place of a bandit house in it is checked.
 */
#include "pack/officers/houses.h"

#include <algorithm>

#include "state/records/cfg/limits.h"
#include "state/records/const/ids.h"

namespace pack {
namespace {

constexpr int kLastHouseId = 99;  // the player's own forces start at 100

}  // namespace

const House* Houses::find(std::string_view key) const {
    const auto found = std::ranges::find(all, key, &House::key);
    return found == all.end() ? nullptr : &*found;
}

bool isBanditHouse(int id) {
    // Any id between the two ends counts as a bandit house, both ends included.
    return id >= CONST::GROUP::ID_ROBBER_QIANG && id <= CONST::GROUP::ID_ROBBER_MAN;
}

Houses readHouses(const std::vector<CsvRow>& rows) {
    Houses houses;
    for (const CsvRow& row : rows) {
        const House house{row.integer("id", 1, kLastHouseId), row.text("key"), colorOf(row)};
        if (houses.find(house.key) || std::ranges::count(houses.all, house.id, &House::id) > 0)
            row.fail("another house has this id or key");
        // `all` holds only the earlier houses here, so its size is this row's position counted
        // from 0. A bandit house passes once MAX_RANDOM_GROUP houses stand before it.
        if (isBanditHouse(house.id) && std::ssize(houses.all) < Cfg::RANDOM_MODE_CFG::MAX_RANDOM_GROUP)
            row.fail("a random game deals out the first houses, so bandits must come later");
        houses.all.push_back(house);
    }
    return houses;
}

}  // namespace pack
