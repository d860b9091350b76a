// The rule records of terrain, facilities, buildings, provinces and regions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/const/forces.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"
#include "state/records/names.h"

/// A kind of terrain.
struct DixingInfo {
    static constexpr int kImpassable = 255;

    CONST::TERRAIN id{};
    std::string name;
    int mp = 0;           // cost of movement
    int mp1 = 0;          // second cost of movement
    bool shezhi = false;  // facilities may be built on it

    std::string Name() const { return shown(name); }
    bool Movable() const { return mp != kImpassable || mp1 != kImpassable; }

    void fields(JsonFields& field);
};

/// A kind of facility.
struct SheshiInfo {
    int id = 0;  // a CONST::SHESHITYPE
    LanguageTexts names;
    LanguageTexts details;
    CONST::SHESHICLASS classs{};
    bool active = false;  // it can be built
    int mask = 0;         // bit t: it may stand on terrain t
    CONST::TECHID need{};
    int add = 0;  // its yield, or the strength of its effect
    int hp = 0;
    int cost = 0;
    int size = 0;
    int range1 = 0;     // nothing may be built this near
    int range2 = 0;     // its effect reaches from range2...
    int range3 = 0;     // ...to range3
    bool fire = false;  // it can burn
    int sp = 0;         // technique points for building it
    int maxnr = 0;      // most of its kind in one area
    int exp = 0;        // merit for building it
    std::string icon;
    std::string module;  // model; "res:..." names a scenario resource

    std::string Name() const { return shownIn(names); }
    std::string Detail() const { return shownIn(details); }
    int sight() const;
    bool CanSetOnTerrain(CONST::TERRAIN terrain) const;
    std::string ToString() const;

    void fields(JsonFields& field);
};

/// What a scenario says of a gate or a harbour.
struct BuildingFix {
    int id = 0;
    LanguageTexts names;
    int maxhp = 0;  // 0 leaves the durability to the rules

    void fields(JsonFields& field);
};

/// What a scenario says of a city.
struct CityInfo : BuildingFix {
    int basegoldincome = 0;
    int basefoodincome = 0;
    int spec = 0;  // CONST::CITYSPEC bits
    int zhouid = 0;
    std::vector<int> nbs;  // neighbouring cities
    int robberid = 0;      // the bandit force that haunts it

    void fields(JsonFields& field);
};

/// A region: several provinces.
struct DifangInfo {
    int id = 0;
    std::string name;
    std::uint32_t color = 0;  // 0xRRGGBBxx
    float px = 0;             // where its label stands
    float py = 0;

    std::string Name() const { return shown(name); }
    RgbFloats Color() const { return colorFloats(color); }

    void fields(JsonFields& field);
};

/// A province.
struct ZhouInfo {
    int id = 0;
    std::string name;
    std::string detail;
    int difangId = 0;
    std::vector<int> nbrIdList;  // neighbouring provinces
    std::uint32_t color = 0;     // 0xRRGGBBxx
    float px = 0;                // where its label stands
    float py = 0;

    std::string Name() const { return shown(name); }
    std::string Detail() const { return shown(detail); }
    RgbFloats Color() const { return colorFloats(color); }

    void fields(JsonFields& field);
};
