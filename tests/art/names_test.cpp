// Every model, map picture and sound that the rules or the code name is built, and the game can read it.

#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json_fields.h"
#include "base/resources.h"
#include "engine/model/model.h"
#include "engine/widgets/sprite_ref.h"
#include "services/resources/model_helper.h"
#include "services/sound/mp3_clip_loader.h"
#include "services/sound/sound_names.h"
#include "state/records/fix.h"

namespace {

// A missing model throws with its name instead of coming back empty, so the test that asked for it
// fails and says which one it was.
engine::Model model(const std::string& name) {
    const auto text = Resources::read("prefabs/" + name + ".mdl");
    if (!text) throw std::runtime_error("no model " + name);
    return engine::parseModel(*text);
}

/// A model's parts and clips, by name.
bool has(const engine::Model& model, const std::string& name) {
    const auto isNamed = [&](const auto& each) { return each.name == name; };
    // Clips are optional: a model without them is judged by its parts alone.
    return std::ranges::any_of(model.parts, isNamed) ||
           (model.clips && std::ranges::any_of(*model.clips, isNamed));
}

// The argument must be the last value of its enum, and the values must run from 0 without gaps,
// because the loop casts every number up to it. When an enum grows, its call has to name the new
// last value.
template <class Sound>
void addSounds(std::vector<std::string>& names, Sound last) {
    for (int i = 0; i <= static_cast<int>(last); ++i) names.push_back(SoundNames::of(static_cast<Sound>(i)));
}

/// The first group of every match in the game's sources, comments and includes aside.
std::set<std::string> spelledOut(const char* pattern) {
    const std::regex literal(pattern);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MERIDOX_SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::istringstream source(Files::read(entry.path()).value());
        for (std::string line; std::getline(source, line);) {
            // The comment is cut off first, so a name that is only mentioned in one is not
            // demanded. Lines are matched one by one, so a call and its literal must share a line
            // to be found.
            line = line.substr(0, line.find("//"));
            if (line.starts_with('#') || line.find('"') == line.npos) continue;
            // Only group 1 is kept, so every pattern passed in must have one around the bare name.
            for (std::sregex_iterator name(line.begin(), line.end(), literal), end; name != end; ++name)
                names.insert(name->str(1));
        }
    }
    return names;
}

TEST(ResourceNames, EveryFacilityOfTheRulesHasAModelOfItsOwn) {
    // The rules are stored as JSON, compressed and then written as Base64, so they are unpacked in
    // the reverse order.
    const auto rules = fromJsonText<DataFix>(
        CompressUtil::DecompressBytes(Misc::Base64Decode(Resources::read("database/fix").value())));
    ASSERT_FALSE(rules.sheshi.empty());
    std::set<std::string> shapes;
    for (const auto& [id, kind] : rules.sheshi) {
        const auto [node, meta] = ModelHelper::LoadModel(kind.module);
        ASSERT_TRUE(node) << kind.module;
        // The set holds the text of the models, not their names. Two facilities fail here even if
        // their files are named differently, as long as the contents are the same.
        EXPECT_TRUE(shapes.insert(Resources::read(meta->model + ".mdl").value()).second) << kind.module;
    }
}

TEST(ResourceNames, ModelsHaveThePartsAndClipsThatTheViewsAskFor) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> wanted = {
        {"sheshis/s_city", {"flag"}},
        {"sheshis/s_station", {"flag"}},
        {"sheshis/s_harbor", {"flag"}},
        {"sheshis/s_toushitai", {"s_toushitai_top", "toushitai_toushi"}},
        {"map/a_toushi", {"toushi"}},
        {"map/a_chongche", {"zhanfa_1"}},
        {"duel/horse", {"running"}},
        {"duel/rider", {"idle", "attack_1", "defend", "pow", "win"}},
        {"debate/debater", {"idle", "hello", "underattack", "dead"}},
    };
    for (const auto& [name, members] : wanted)
        for (const std::string& member : members)
            EXPECT_TRUE(has(model(name), member)) << name << " " << member;
    // These armies need no named part, only something to draw: merged() joins all parts, and no
    // indices would mean no triangles.
    for (const std::string army : {"trans", "jinglan", "mushou", "zouke", "louchuan", "doujian"})
        EXPECT_FALSE(model("map/a_" + army).merged().indices.empty()) << army;
}

TEST(ResourceNames, TheMapHasItsSeasonsTreesAndSoldiers) {
    // Three indices make a triangle, so a grove may have at most 180 of them.
    constexpr std::size_t kMostGroveTriangles = 60;  // a screen of forest shows hundreds of groves
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Resources::exists(strFormat("terrain/atlas_{0}", i))) << i;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Resources::exists(strFormat("terrain/water_{0}", i))) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_LE(model(strFormat("map/map_TREE_2_{0}", i)).merged().indices.size() / 3, kMostGroveTriangles)
            << i;
    // The numbering starts at 1, so the trees are tree_1 to tree_3.
    for (const auto& [kind, count] : {std::pair{"tree", 3}, {"bamboo", 6}, {"pine", 8}})
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(engine::findSprite("atlas/tree_atlas", strFormat("{0}_{1}", kind, i))) << kind << i;
    // Five arms, six headings and four frames make 120 sprites, such as jian_lu_10.
    for (const char* arm : {"jian", "qiang", "ji", "nu", "qi"})
        for (const char* heading : {"u", "lu", "ld", "d", "rd", "ru"})
            for (const int frame : {0, 10, 20, 30})
                EXPECT_TRUE(
                    engine::findSprite("atlas/army_atlas", strFormat("{0}_{1}_{2}", arm, heading, frame)));
}

TEST(ResourceNames, EverySoundIsAudibleAndUnclipped) {
    std::vector<std::string> names;
    // Each call names the last sound of its enum and so covers the whole enum.
    addSounds(names, EFFECT::HOVER);
    addSounds(names, STRATEGY_COMMON::MASTER_DEAD);
    addSounds(names, BATTLE_EFFECT::TOUSHI);
    addSounds(names, PK_EFFECT::SHIQI_UP);
    addSounds(names, BGM::AI_TURN);
    // Both kinds of voice for both sexes, four names in all, each with number 0.
    for (const auto voice : {SoundNames::Voice::Response, SoundNames::Voice::Order})
        for (const bool male : {true, false}) names.push_back(SoundNames::of(voice, male, 0));

    for (const std::string& name : names) {
        const auto bytes = Resources::read(name);
        ASSERT_TRUE(bytes) << name;
        // Decoded with the game's own loader, so a file that only other players can read does not
        // pass.
        const engine::AudioClipPtr clip = Mp3ClipLoader::FromMp3Data(*bytes);
        const auto [low, high] = std::ranges::minmax(clip->samples);
        const float lowest = low / engine::AudioClip::kFullScale,
                    highest = high / engine::AudioClip::kFullScale;
        // The span between the lowest and highest sample is measured, not the peak, so a clip that
        // rests at a constant level counts as silent too.
        EXPECT_GT(highest - lowest, 0.05f) << name;
        // The larger swing to either side must stay below 95% of full scale.
        EXPECT_LT(std::max(highest, -lowest), 0.95f) << name;
        // Holds both ways: music lasts a minute or more, and everything else is shorter.
        EXPECT_EQ(clip->seconds() >= 60, name.starts_with("sound/music/")) << name;
    }
}

// Names that are put together, or end in "_" for that, are left to the tests above.
TEST(ResourceNames, WhatTheSourcesSpellOutExists) {
    // The prefix "def:" stays outside the group, as resources are read without it. The last
    // character must be a letter or digit, so a beginning such as "terrain/atlas_" does not match.
    const auto files =
        spelledOut(R"re("(?:def:)?((?:atlas|terrain|pictures|sound|face|item|sheshis)/[\w/.]*[a-z0-9])")re");
    const auto models = spelledOut(R"re("(prefabs/[\w/]*[a-z0-9])")re");
    // Sprites have no folder to be known by, so they are recognised by the call they are passed
    // to, either as its first argument or after another literal.
    const auto sprites = spelledOut(
        R"re((?:\b(?:look|background|icon|sprite|findSprite)\(|(?:Picture>|\bcost|\blook)\("\w*", )"(\w*[a-z0-9])")re");
    // A pattern that no longer matches anything would let the loops below pass without a single
    // check.
    for (const auto* names : {&files, &models, &sprites}) EXPECT_FALSE(names->empty());
    for (const std::string& name : files) EXPECT_TRUE(Resources::exists(name)) << name;
    for (const std::string& name : models) EXPECT_TRUE(Resources::exists(name + ".mdl")) << name;
    for (const std::string& name : sprites) EXPECT_TRUE(engine::findSprite(name)) << name;
}

}  // namespace
