/*
 * Packs and checks a map of 13 by 5 tiles that is small enough to work out by hand. TwoCities
 * writes the map's five files over a copy of the content, while the rules with the terrain legend
 * stay the project's own. The tests then take the parsed map either on to its packed records or,
 * after one replaced text, to the fault it must raise.
 */
#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/files.h"
#include "pack/content_copy.h"
#include "pack/map/map_checks.h"
#include "pack/map/map_records.h"

namespace pack {
namespace {

using testing::ElementsAre;

// Two cities, and a pass in the mountains between them.
class TwoCities : public ContentCopy {
public:
    TwoCities() {
        // The o tiles are plots: three above, three beside and three below each city. That makes
        // nine, the fewest that the check accepts, so taking away two already gives the fault "7
        // plots".
        write("terrain.txt",
              "ooo...^...ooo\n"
              "oCCC..^..CCCo\n"
              "oCCC..G..CCCo\n"
              "oCCC..^..CCCo\n"
              "ooo...^...ooo\n");
        write("areas.txt",
              "AAAAAAABBBBBB\n"
              "AAAAAAABBBBBB\n"
              "AAAAAAABBBBBB\n"
              "AAAAAAABBBBBB\n"
              "AAAAAAABBBBBB\n");
        write("cities.csv",
              "id,key,zh,en,jp,kr,province,mark,x,y,gold,food,durability,specialities,bandits,neighbours\n"
              "1,west,西,West,西,서,sili,A,2,2,500,5000,3000,JI DADUSHI,qiang,east\n"
              "2,east,东,East,東,동,yan,B,10,2,500,5000,3000,,,west\n");
        write("gates.csv", kOutpostHeader + "3,pass,关,Pass,関,관,west,6,2,90,3000\n");
        write("harbours.csv", kOutpostHeader);
    }

    // Parses and then checks, so that a caller sees the faults of both steps in the order in which
    // the packer meets them.
    MapSource read() const {
        MapSource map = readMap(path() / "map", readLegend(path() / "rules"));
        checkMap(map);
        return map;
    }

private:
    inline static const std::string kOutpostHeader = "id,key,zh,en,jp,kr,city,x,y,angle,durability\n";

    void write(const char* file, const std::string& text) const { Files::write(path() / "map" / file, text); }
};

TEST(PackedMap, StoresTilesColumnByColumn) {
    const MapInfo info = mapRecord(TwoCities().read());
    const std::string bytes = Misc::Base64Decode(info.data);
    // A column holds 5 tiles of 3 bytes. Tile (12, 0) is therefore number 12 * 5 + 0 = 60 and
    // starts at byte 180 of 195.
    const auto tile = [&](int x, int y) { return bytes.substr(3 * (x * 5 + y), 3); };

    EXPECT_EQ(bytes.size(), 3u * 13 * 5);
    EXPECT_THAT(tile(12, 0), ElementsAre(2, 1, 2));  // a plot of the eastern city
    EXPECT_THAT(tile(6, 2), ElementsAre(0, 18, 1));  // the pass
    EXPECT_EQ(info.miniareas.at(2).off_x, 30);
    EXPECT_EQ(info.miniareas.at(2).off_x + info.miniareas.at(2).size_w, info.size_w);
}

TEST(PackedMap, ProvincesBorderWhereTheirCitiesDo) {
    DataFix fix;
    Phrasebook phrases;
    addTerritories(fix, TwoCities().read(), phrases);

    const ZhouInfo& sili = fix.zhou.at(8);
    EXPECT_THAT(sili.nbrIdList, ElementsAre(6));
    // West, the only city of sili, stands at x = 2, y = 2. Its x is divided by the width as it is,
    // but its y counts one row further: 3 / 5.
    EXPECT_FLOAT_EQ(sili.px, 2.0f / 13);
    EXPECT_FLOAT_EQ(sili.py, 3.0f / 5);
}

TEST(PackedMap, RefusesAMapThatArmiesCannotUse) {
    const struct {
        const char *file, *from, *to, *fault;
    } cases[] = {
        {"terrain.txt", "..G..", "..G.?", "map/terrain.txt:3: '?' at x = 8 is not known"},
        {"terrain.txt", "..G..", "..G.", "map/terrain.txt:3: 12 tiles where the first row has 13"},
        {"terrain.txt", "oCCC..G", "oCC...G",
         "map/cities.csv:2: tile [3,2] must be DUSHI and lie in the area of west"},
        {"terrain.txt", "ooo...^", "o.....^", "map/cities.csv:2: its area has 7 plots, not 9 to 25"},
        {"terrain.txt", "..^..CCCo\noCCC..G..", "..^'.CCCo\noCCC..G'.",
         "map/cities.csv:2: no way leads to east inside the two cities' areas"},
        {"terrain.txt", "CCC..^..", "CCC.....",
         "map/gates.csv:2: every neighbour of west is reached as quickly without crossing it"},
        {"areas.txt", "AAAAAAAB", "AAAA.AAB", "map/areas.txt:1: the open tile at x = 4 has no city"},
        {"cities.csv", ",,,west", ",,,", "map/cities.csv:2: east does not list it as a neighbour in return"},
        {"cities.csv", "yan,B", "yan,A",
         "map/cities.csv:3: mark must be one letter or digit that no other city has"},
        {"gates.csv", "3,pass", "2,pass", "map/gates.csv:2: its id or its key is taken"},
    };
    for (const auto& [file, from, to, fault] : cases) {
        const TwoCities content;
        content.replace(std::string("map/") + file, from, to);
        EXPECT_EQ(content.faultIn([&] { content.read(); }), fault);
    }
}

}  // namespace
}  // namespace pack
