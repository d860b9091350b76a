// The built pictures against the built database: whatever one names, the other has.

#include "base/resources.h"

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json_fields.h"
#include "engine/gfx/image.h"
#include "state/records/fix.h"
#include "state/records/hero_info.h"
#include "state/records/res_pack.h"
#include "state/records/story.h"

namespace {

// Unpacks a record of the built database: Base64, then compression, then JSON. A missing resource
// throws at value().
template <class Record>
Record builtIn(const std::string& name) {
    return fromJsonText<Record>(
        CompressUtil::DecompressBytes(Misc::Base64Decode(Resources::read(name).value())));
}

// Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole text comes back.
std::string afterColon(const std::string& reference) { return reference.substr(reference.find(':') + 1); }

// The picture is a data URI: what follows the comma is Base64, and it must really decode as an
// image.
bool isPicture(const std::string& uri) {
    return engine::decodeImage(Misc::Base64Decode(uri.substr(uri.find(',') + 1))).has_value();
}

TEST(ArtResources, EveryIconOfTheRulesIsInTheAtlas) {
    const auto rules = builtIn<DataFix>("database/fix");
    const Json index = Json::parse(Resources::read("atlas/ui_atlas.json").value());
    // Both tables must have entries, or the loops would pass without checking anything.
    ASSERT_FALSE(rules.bingqi.empty() || rules.sheshi.empty());
    for (const auto& [id, weapon] : rules.bingqi)
        EXPECT_TRUE(index["sprites"].find(weapon.icon)) << weapon.icon;
    for (const auto& [id, kind] : rules.sheshi)
        EXPECT_TRUE(index["sprites"].find(afterColon(kind.icon))) << kind.icon;
}

TEST(ArtResources, EveryOfficerItemAndScenarioHasItsPicture) {
    const auto pack = builtIn<DataResPack>("database/res_pack_1");
    EXPECT_EQ(pack.rid, 1);
    for (const auto& [number, face] : pack.faces) EXPECT_TRUE(isPicture(face)) << number;
    // The loop names a member of the temporary record directly, which keeps the record alive until
    // the loop ends.
    for (const auto& [id, item] : builtIn<DataFix>("database/fix").items)
        EXPECT_TRUE(isPicture(pack.items.at(std::stoi(afterColon(item.cg))))) << item.cg;

    // Covers are looked up in the scenario's own resources, faces in the shared pack. A cover
    // number that is missing throws at at().
    for (int sid = 1; sid <= 8; ++sid) {
        const auto story = builtIn<DataStory>("database/story_" + std::to_string(sid));
        EXPECT_TRUE(isPicture(story.res.at(std::stoi(afterColon(story.info.cover_1))).data)) << sid;
        for (const auto& [id, hero] : story.herofix)
            EXPECT_TRUE(pack.faces.contains(std::stoi(afterColon(hero->faceid)))) << hero->faceid;
    }
}

}  // namespace
