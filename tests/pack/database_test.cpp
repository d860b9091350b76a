/*
 * Packs the content sources and looks at the finished files: once against the bytes stored in the
 * resources, and once by decoding a single scenario back into a story.
 */
#include "pack/database.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/resources.h"
#include "pack/content_copy.h"
#include "state/records/story.h"
#include "state/storage/encoding.h"

namespace pack {
namespace {

TEST(PackedDatabase, TheSameSourcesGiveTheSameBytes) {
    const PackedFiles files = packDatabase(ContentCopy().path(), Resources::root() / "pictures");

    ASSERT_FALSE(files.empty());
    // Comparing inside EXPECT_TRUE keeps the packed bytes out of a failure's message, which gives
    // the file's name instead.
    for (const auto& [name, bytes] : files) EXPECT_TRUE(Resources::read("database/" + name) == bytes) << name;
}

TEST(PackedDatabase, AScenarioCarriesTheScriptsOfItsFolder) {
    const ContentCopy content;
    Files::write(content.path() / "scenarios" / "3" / "main.js", "var welcome = 1;");
    Files::write(content.path() / "scenarios" / "3" / "notes.txt", "not a script");
    const PackedFiles files = packDatabase(content.path(), {});

    const std::shared_ptr<DataStory> story = GameDB::decodeStory(*files.find("story_3.txt"));
    std::vector<std::string> scripts;
    for (const auto& [id, res] : story->res) {
        if (res.type != ResType::SCRIPT) continue;
        scripts.push_back(res.filename);
        const std::string head = "data:script/js;base64,";
        ASSERT_TRUE(res.data.starts_with(head));
        EXPECT_EQ(GameDB::decode(res.data.substr(head.size())), "var welcome = 1;");
    }
    // notes.txt lies beside the script, so a second name here would mean that the packer takes
    // other files for scripts.
    EXPECT_EQ(scripts, std::vector<std::string>{"main.js"});
}

}  // namespace
}  // namespace pack
