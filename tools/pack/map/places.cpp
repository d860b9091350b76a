/*
 * Reads the map's tables into one Places value and finds entries in it by key or id. readPlaces
 * loads regions, provinces, cities, gates and harbours in that order, because a row can refer only
 * to what is already loaded. The row readers check ids and keys against the partly filled Places,
 * and idOf turns the keys they refer to into ids. A bad cell or a duplicate is reported through
 * its own row.
 */
#include "pack/map/places.h"

#include <algorithm>

#include "base/lists.h"
#include "pack/phrasebook.h"
#include "pack/rules/cells.h"

namespace pack {
namespace {

constexpr int kHighestCityId = 255;  // a tile stores its area in one byte
constexpr int kHighestFacilityId = 65535;
constexpr int kHighestCoordinate = 999;

// The pointer leads into `list`, so it lasts only until that vector grows or is destroyed.
template <class Named>
const Named* findByKey(const std::vector<Named>& list, std::string_view key) {
    const auto found = std::ranges::find(list, key, &Named::key);
    return found == list.end() ? nullptr : &*found;
}

// Relies on failUnknown not returning, since the null pointer would be read on the next line.
template <class Named>
int idOf(const CsvRow& row, std::string_view column, std::string_view key, const std::vector<Named>& list) {
    const Named* named = findByKey(list, key);
    if (!named) row.failUnknown(column, key);
    return named->id;
}

Territory readTerritory(const CsvRow& row, const std::vector<Territory>& others) {
    Territory territory{row.integer("id", 1, 255), row.text("key"), namesOf(row), colorOf(row)};
    territory.where = row.where();
    // `others` holds the earlier rows of the same table only, so a region and a province may share
    // an id or a key.
    for (const Territory& other : others)
        if (other.id == territory.id || other.key == territory.key) row.fail("its id or its key is taken");
    return territory;
}

Place readPlace(const CsvRow& row, PlaceKind kind, const Places& others) {
    Place place{.where = row.where(), .kind = kind};
    place.id = row.integer("id", 1, kind == PlaceKind::City ? kHighestCityId : kHighestFacilityId);
    place.key = row.text("key");
    // find looks through cities, gates and harbours alike, so an id or key is unique across the
    // three tables and not just within its own.
    if (others.find(place.id) || others.find(place.key)) row.fail("its id or its key is taken");
    place.names = namesOf(row);
    place.x = row.integer("x", 0, kHighestCoordinate);
    place.y = row.integer("y", 0, kHighestCoordinate);
    place.durability = row.integer("durability", 500, 10000);
    return place;
}

int readSpecialities(const CsvRow& row) {
    int bits = 0;
    // Each word adds its bit: a repeated word changes nothing, and an empty list leaves 0.
    for (const std::string& word : row.words("specialities")) {
        const auto speciality = enumFromName<CONST::CITYSPEC>(word);
        if (!speciality) row.failUnknown("specialities", word);
        bits |= static_cast<int>(*speciality);
    }
    return bits;
}

Place readCity(const CsvRow& row, const Places& others) {
    Place city = readPlace(row, PlaceKind::City, others);
    city.city = city.id;
    const std::string& mark = row.text("mark");
    city.mark = mark[0];
    // std::isalnum is undefined for a negative char, hence the cast. This city is not in the list
    // yet, so a count above 0 means an earlier city has the mark.
    if (mark.size() != 1 || !std::isalnum(static_cast<unsigned char>(city.mark)) ||
        std::ranges::count(others.cities, city.mark, &Place::mark) > 0)
        row.fail("mark must be one letter or digit that no other city has");
    city.province = idOf(row, "province", row.cell("province"), others.provinces);
    city.gold = row.integer("gold", 0, 10000);
    city.food = row.integer("food", 0, 100000);
    city.specialities = readSpecialities(row);
    city.bandits = row.choice<int>("bandits", {{"", CONST::GROUP::ID_INVALID},
                                               {"qiang", CONST::GROUP::ID_ROBBER_QIANG},
                                               {"yue", CONST::GROUP::ID_ROBBER_YUE},
                                               {"wuhuan", CONST::GROUP::ID_ROBBER_WU},
                                               {"man", CONST::GROUP::ID_ROBBER_MAN}});
    return city;
}

void readCities(Places& places, const std::filesystem::path& file) {
    const std::vector<CsvRow> rows = readCsv(file);
    for (const CsvRow& row : rows) places.cities.push_back(readCity(row, places));
    // Neighbours need a second pass, because a city may name one further down the table. The first
    // pass adds one city per row, so cities[i] belongs to rows[i] as long as the list started
    // empty.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Place& city = places.cities[i];
        for (const std::string& key : rows[i].words("neighbours")) {
            const int neighbour = idOf(rows[i], "neighbours", key, places.cities);
            if (neighbour == city.id || contains(city.neighbours, neighbour))
                rows[i].fail("neighbours: '" + key + "' cannot be listed again");
            city.neighbours.push_back(neighbour);
        }
    }
}

Place readOutpost(const CsvRow& row, PlaceKind kind, const Places& others) {
    Place outpost = readPlace(row, kind, others);
    // Searches the cities alone, so the key of a gate or harbour is refused here.
    outpost.city = idOf(row, "city", row.cell("city"), others.cities);
    outpost.angle = row.integer("angle", 0, 359);
    return outpost;
}

}  // namespace

const Place* Places::find(std::string_view key) const {
    for (const Place* place : all())
        if (place->key == key) return place;
    return nullptr;
}

const Place* Places::find(int id) const {
    for (const Place* place : all())
        if (place->id == id) return place;
    return nullptr;
}

const Territory* Places::findProvince(std::string_view key) const { return findByKey(provinces, key); }

// The list is new on each call, but its pointers lead into the three vectors. So find can return
// one after the list is gone, and it stays good until those vectors change.
std::vector<const Place*> Places::all() const {
    std::vector<const Place*> places;
    for (const std::vector<Place>* list : {&cities, &gates, &harbours})
        for (const Place& place : *list) places.push_back(&place);
    return places;
}

Places readPlaces(const std::filesystem::path& folder) {
    Places places;
    for (const CsvRow& row : readCsv(folder / "regions.csv"))
        places.regions.push_back(readTerritory(row, places.regions));
    for (const CsvRow& row : readCsv(folder / "provinces.csv")) {
        Territory province = readTerritory(row, places.provinces);
        province.region = idOf(row, "region", row.cell("region"), places.regions);
        province.detail = detailsOf(row);
        places.provinces.push_back(province);
    }
    readCities(places, folder / "cities.csv");
    for (const CsvRow& row : readCsv(folder / "gates.csv"))
        places.gates.push_back(readOutpost(row, PlaceKind::Gate, places));
    for (const CsvRow& row : readCsv(folder / "harbours.csv"))
        places.harbours.push_back(readOutpost(row, PlaceKind::Harbour, places));
    return places;
}

}  // namespace pack
