// The named places of the map, as content/map lists them: regions, provinces, cities, passes and harbours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source_error.h"
#include "state/records/names.h"

namespace pack {

// A region or a province.
struct Territory {
    int id = 0;
    std::string key;
    LanguageTexts names;
    std::uint32_t color = 0;  // 0xRRGGBBAA
    int region = 0;           // of a province
    LanguageTexts detail;     // of a province
    SourceLine where;
};

enum class PlaceKind { City = 1, Gate = 2, Harbour = 3 };  // the type of its facility

// A city, pass or harbour. Its facility has the same id.
struct Place {
    SourceLine where;
    PlaceKind kind = PlaceKind::City;
    int id = 0;
    std::string key;
    LanguageTexts names;
    int x = 0;
    int y = 0;
    int durability = 0;
    int city = 0;   // the city in whose area it stands; a city's own id
    int angle = 0;  // of its model, in degrees

    // Cities only.
    char mark = 0;  // its letter in areas.txt
    int province = 0;
    int gold = 0;
    int food = 0;
    int specialities = 0;  // CONST::CITYSPEC bits
    int bandits = 0;       // the bandit force that raids it, or 0
    std::vector<int> neighbours;
};

struct Places {
    std::vector<Territory> regions;
    std::vector<Territory> provinces;
    std::vector<Place> cities;
    std::vector<Place> gates;
    std::vector<Place> harbours;

    // A city, pass or harbour; null when there is none.
    const Place* find(std::string_view key) const;
    const Place* find(int id) const;
    const Territory* findProvince(std::string_view key) const;
    // Cities, then passes, then harbours.
    std::vector<const Place*> all() const;
};

// `folder` is content/map.
Places readPlaces(const std::filesystem::path& folder);

}  // namespace pack
