// The tutorial's scenario: what its lessons expect of it.
#include "pack/scenarios/lesson.h"

#include <gtest/gtest.h>

#include "base/lists.h"
#include "pack/content_copy.h"
#include "pack/map/map_source.h"
#include "pack/rules/rule_tables.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/storage/encoding.h"

namespace pack {
namespace {

// The group that the two brothers belong to, and the only one whose groupfix entry may be
// selectable.
constexpr int kPlayer = 1;
// Must stay an open tile that is no plot, to the right of and above the seat of sheshi 1; the
// checks below hold the map to that.
constexpr GridXY kArrival{14, 4};

struct Lesson {
    // Members are initialised in the order of their declaration, not of this list. phrases has to
    // come first, because reading the chronicle already fills it, and story last, because it is
    // built from the chronicle and the same phrases. Everything is read here, so the copy of the
    // content may be gone once the constructor returns.
    explicit Lesson(const ContentCopy& content)
        : chronicle(readChronicle(content.path(), readPlaces(content.path() / "map"), phrases)),
          map(readMap(content.path() / "scenarios/lesson", readLegend(content.path() / "rules"))),
          story(buildLesson(content.path(), chronicle, readRules(content.path() / "rules", phrases),
                            readLegend(content.path() / "rules"), phrases)) {}

    Phrasebook phrases;
    Chronicle chronicle;
    MapSource map;
    DataStory story;
};

TEST(Lesson, HoldsWhatTheLessonsExpect) {
    const Lesson lesson{ContentCopy()};
    const DataStory& story = lesson.story;
    EXPECT_EQ(story.sid, 100);
    EXPECT_EQ(story.mapinfo.id, 100);
    EXPECT_EQ(story.mapinfo.width, 24);

    const DataSheshi& seat = *story.sheshis.find(1);
    EXPECT_EQ(seat.buildingid, 1);
    // Only plots of area 1 count, so plots that belong to other cities cannot make up the eight.
    const auto plots = std::ranges::count_if(
        lesson.map.tiles, [](const SourceTile& tile) { return tile.plot && tile.area == 1; });
    EXPECT_GE(plots, 8);
    EXPECT_TRUE(lesson.map.at(kArrival).passable);
    EXPECT_FALSE(lesson.map.at(kArrival).plot);
    EXPECT_GT(kArrival.x, seat.xy.x);
    EXPECT_LT(kArrival.y, seat.xy.y);

    EXPECT_EQ(story.heros.find(636)->state, CONST::HEROSTATE::MASTER);
    for (const int brother : {99, 433}) {
        EXPECT_EQ(story.heros.find(brother)->groupid, kPlayer);
        EXPECT_EQ(story.heros.find(brother)->wpcap[1], static_cast<int>(CONST::WEAPONCAP::S)) << brother;
    }
    const DataHero& captain = *story.heros.find(5001);
    EXPECT_EQ(captain.sheshiid, 2);
    // Compared with the holder of city 2 rather than with a fixed number, so the captain must
    // follow his city if it changes hands in the sources.
    EXPECT_EQ(captain.groupid, story.citys.find(2)->groupid);
    EXPECT_TRUE(story.herofix.at(5001)->faceid.starts_with("data:facemaker/v1;base64,"));

    for (const DataCity* city : story.citys) EXPECT_NE(city->groupid, 0) << city->id;
    for (const auto& [id, fix] : story.groupfix) EXPECT_EQ(fix->selectable, id == kPlayer) << id;
    // Whole lists are compared, so a second value beside the expected one fails as well as a wrong
    // one.
    EXPECT_EQ(story.settingconstraint.mapfog, std::vector<bool>{false});
    EXPECT_EQ(story.settingconstraint.bdeads, std::vector<int>{0});
    EXPECT_EQ(story.settingconstraint.lifes, std::vector<int>{static_cast<int>(CONST::LIFE::INFINIT)});
    ASSERT_EQ(story.res.size(), 1u);
    EXPECT_EQ(story.res.begin()->second.filename, "main.js");
    EXPECT_NE(
        GameDB::decode(story.res.begin()->second.data.substr(std::string("data:script/js;base64,").size()))
            .find("ai_attack_en = false"),
        std::string::npos);
}

TEST(Lesson, RefusesAnOfficerItDoesNotKnow) {
    const ContentCopy content;
    content.replace("scenarios/100.json", "\"Jian Yong\"", "\"Nobody Known\"");
    EXPECT_NE(content.faultIn([&] { Lesson{content}; }).find("unknown officer"), std::string::npos);
}

TEST(Lesson, RefusesACaptainWithoutANameInEveryLanguage) {
    const ContentCopy content;
    // Drops the last of four forms. A list of three is refused as a whole, and the complaint names
    // both languages whichever is absent.
    content.replace("scenarios/lesson/lesson.json", R"(["卜", "Bu", "卜", "복"])", R"(["卜", "Bu", "卜"])");
    EXPECT_NE(content.faultIn([&] { Lesson{content}; }).find("Japanese and Korean"), std::string::npos);
}

}  // namespace
}  // namespace pack
