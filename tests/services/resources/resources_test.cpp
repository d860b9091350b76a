/*
 * Checks that references to pictures, sounds, models and scripts resolve to the right source: the
 * scenario's own resources, the resource packs, the data folder or the built-in files. The tests
 * put tiny encoded files into these places, then ask Datacenter, ModelHelper or ResHelper for them
 * by reference. Since the width of a picture or the length of a sound differs by source, the
 * result shows which one won. The scenario and the pack list are global, so the fixture swaps in
 * its own and puts the old ones back.
 */
#include "base/resources.h"

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/translate.h"
#include "engine/scene/mesh_renderer.h"
#include "services/resources/model_helper.h"
#include "services/resources/pictures.h"
#include "services/resources/res_helper.h"
#include "services/resources/sounds.h"
#include "services/resources/texts.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/storage/encoding.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"
#include "support/temp_dir.h"

using namespace ResHelper;

namespace {

// One triangle, the least that gives a mesh; the face counts its vertices from 1.
constexpr const char* kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

std::string uri(std::string_view head, std::string_view bytes) {
    return std::string(head) + Misc::Base64Encode(bytes);
}

// Pictures are told apart by their width, and sounds by their length.
std::string png(int width) { return engine::encodePng(engine::Image(width, 1)); }
std::string pngUri(int width) { return uri(pngbase_head, png(width)); }

// Repeats one frame, a four-byte header with zeros after it. A frame holds 1152 samples, so 4
// frames last about 0.1 seconds and 40 about 1.04.
std::string silentMp3(int frames) {
    std::string frame(417, '\0');  // 128 kbit/s at 44100 Hz, one channel
    frame.replace(0, 4, "\xff\xfb\x90\xc0");
    std::string file;
    while (frames-- > 0) file += frame;
    return file;
}

// The model must be loaded and have a MeshRenderer with a material, as nothing is checked on the
// way.
engine::TexturePtr textureOf(const engine::NodePtr& model) {
    return model->first<engine::MeshRenderer>()->material->get<engine::TexturePtr>("_MainTex");
}

struct ResourcesTest : testing::Test {
    ResourcesTest() {
        startScenario();
        ModelHelper::InitOnce();
        hero.heroinfo = std::make_shared<HeroInfo>();
    }

    // Puts an empty scenario in place of the current one. Tests call it again halfway to show that
    // nothing found in the last scenario is served in the next.
    static void startScenario() {
        Datacenter::curGame = std::make_shared<DataSave>();
        Datacenter::curGame->story = std::make_shared<DataStory>();
    }
    static DataStory& story() { return *Datacenter::curGame->story; }
    static void add(int id, const std::string& name, ResType type, const std::string& data) {
        story().res.set(id, Res{id, name, type, data});
    }
    // Appends to the global list, whose order is the order in which packs are tried.
    static DataResPack& addPack() {
        return *Datacenter::res_pack_list.emplace_back(std::make_shared<DataResPack>());
    }

    engine::SpritePtr faceOf(const std::string& faceid) {
        hero.heroinfo->faceid = faceid;
        return Datacenter::getFace(&hero);
    }

    // These hold the old globals and restore them on destruction. As members they are set up
    // before the constructor's body runs, so the scenario started there does not replace the saved
    // one.
    ScopedValue<std::shared_ptr<DataSave>> game{Datacenter::curGame, nullptr};
    ScopedValue<std::vector<std::shared_ptr<DataResPack>>> packs{Datacenter::res_pack_list, {}};
    Log::Capture log;
    DataHero hero;
};

TEST_F(ResourcesTest, EachKindOfDataUriDecodesAndNoOther) {
    EXPECT_EQ(loadAsSprite(pngUri(5))->rect.width, 5);
    // Valid base64 that holds no picture gives null, while text that is not base64 at all throws.
    EXPECT_FALSE(loadAsTexture2d(uri(pngbase_head, "no picture")));
    EXPECT_THROW(loadAsTexture2d(std::string(pngbase_head) + "***"), CodecError);

    // The composer is global, so it is taken out again even if a check in between throws.
    const Finally uninstall([] { setPortraitComposer(nullptr); });
    setPortraitComposer(
        [](std::string_view code) { return code == "abc" ? engine::Texture::white() : nullptr; });
    EXPECT_TRUE(loadAsTexture2d(std::string(facemaker_head) + "abc"));

    for (const auto head : {mp3base_head, mpegbase_head})
        EXPECT_EQ(loadAsAudioClip(uri(head, silentMp3(4)))->frequency, 44100);
    // The bytes are a good MP3; the head alone decides.
    EXPECT_FALSE(loadAsAudioClip(uri("data:audio/ogg;base64,", silentMp3(4))));

    EXPECT_EQ(loadAsScript(std::string(scriptjs_head) + GameDB::encode("var 甲;")), "var 甲;");
    EXPECT_EQ(loadAsUIScript(std::string(uijs_head) + GameDB::encode("{}")), "{}");
    // The data would decode, but it carries the head of the other kind of script.
    EXPECT_FALSE(loadAsScript(std::string(uijs_head) + GameDB::encode("{}")));
    EXPECT_THROW(loadAsScript(uri(scriptjs_head, "not compressed")), CodecError);
}

TEST_F(ResourcesTest, AnObjWearsThePictureOfItsStemAndTheNextScenarioItsOwn) {
    // Both rounds use the same names and ids with another width, so a texture kept from the first
    // scenario would be caught in the second.
    for (const int width : {3, 4}) {
        startScenario();
        add(1, "house.obj", ResType::MODEL, uri(model_obj_head, kTriangle));
        add(2, "house.png", ResType::TEX, pngUri(width));
        const auto [house, meta] = ModelHelper::LoadModel("house.obj");
        EXPECT_FALSE(meta);
        EXPECT_EQ(house->name, "house.obj");
        EXPECT_EQ(house->first<engine::MeshRenderer>()->material->name, "mat_house");
        EXPECT_EQ(textureOf(house)->width(), width);
        // Loading again must give the very same texture, not an equal one decoded anew.
        EXPECT_EQ(textureOf(ModelHelper::LoadObj("house.obj")), textureOf(house));
    }
    // An .obj loaded directly comes without a meta, yet asking for its meta gives one that names
    // the picture of the same stem.
    EXPECT_EQ(ModelHelper::LoadModeMeta("house.obj")->mat, "house.png");
}

TEST_F(ResourcesTest, AMetaLeadsToMeshAndMaterialAndTheDataFolderOverridesIt) {
    // The chain runs from x.json to the mesh a.obj and the material m, and from m to the texture
    // t.png. The shadow's key is text in JSON but is looked up as the number 90.
    add(1, "x.json", ResType::MODEL,
        uri(model_json_head, R"({"model":"a.obj","mat":"m","shadows":{"90":{"projectorsize":2}}})"));
    add(2, "a.obj", ResType::MODEL, uri(model_obj_head, kTriangle));
    add(3, "m", ResType::MAT, uri(mat_json_head, R"({"texture":"t.png"})"));
    add(4, "t.png", ResType::TEX, pngUri(6));
    const auto [node, meta] = ModelHelper::LoadModel("x.json");
    EXPECT_EQ(textureOf(node)->width(), 6);
    EXPECT_EQ(meta->shadows.find(90)->projectorsize, 2);

    // The file wins although the scenario's x.json was loaded before. It names a mesh that nobody
    // has, so no node comes back.
    Files::write(Platform::dataDir() / "x.json", R"({"model":"other.obj"})");
    EXPECT_EQ(ModelHelper::LoadModeMeta("x.json")->model, "other.obj");
    EXPECT_FALSE(ModelHelper::LoadModel("x.json").node);
    // A broken file in the data folder does not give way to the scenario's good one: the result is
    // null, and the failure is logged.
    Files::write(Platform::dataDir() / "x.json", "{");
    EXPECT_FALSE(ModelHelper::LoadModeMeta("x.json"));
    EXPECT_TRUE(log.contains("cannot load x.json"));
}

TEST_F(ResourcesTest, BuiltInNamesResolveAndNoNameLeavesItsFolder) {
    const TempDir outer;
    // The capture reads the old root before the next line changes it. Declared after outer, this
    // runs before the temporary folder is removed.
    const Finally restore([root = Resources::root()] { Resources::setRoot(root); });
    Resources::setRoot(outer.path() / "resources");
    Platform::setDataDir(outer.path() / "data");
    Files::write(outer.path() / "data/own.png", png(1));
    Files::write(outer.path() / "resources/s/hut.model", Misc::Base64Encode(R"({"model":"prefabs/hut"})"));
    Files::write(outer.path() / "resources/prefabs/hut.mdl", "part roof");
    Files::write(outer.path() / "resources/s/shadow.png", png(2));
    Files::write(outer.path() / "secret.png", png(3));

    EXPECT_TRUE(ModelHelper::LoadModel("def:s/hut.model").node->find("roof"));
    EXPECT_TRUE(ModelHelper::LoadTexture2d("own.png"));
    EXPECT_EQ(ModelHelper::LoadTexture2d("resource:s/shadow.png")->width(), 2);
    // Three ways out of the folders: upwards from the data folder, upwards from the resources, and
    // by an absolute path. The picture does exist at the end of each, so finding it would fail the
    // test.
    for (const std::string& name : std::vector<std::string>{"../secret.png", "resource:../secret.png",
                                                            (outer.path() / "secret.png").c_str()}) {
        EXPECT_FALSE(ModelHelper::LoadTexture2d(name)) << name;
    }
}

TEST_F(ResourcesTest, PortraitsComeFromPacksInOrderThenTheDataFolder) {
    // The first pack's picture cannot be decoded, so the second is used, and the third is never
    // reached.
    addPack().faces.set(5, std::string(pngbase_head) + "***");
    addPack().faces.set(5, pngUri(2));
    addPack().faces.set(5, pngUri(3));
    Files::write(Platform::dataDir() / "face/7.png", png(4));
    EXPECT_EQ(faceOf("def:5")->rect.width, 2);
    EXPECT_EQ(faceOf("def:5"), Datacenter::getFace("face:5"));
    // With no face 1005 in the packs, the one numbered 5 is found.
    EXPECT_EQ(faceOf("def:1005")->rect.width, 2);
    EXPECT_EQ(faceOf("face:7")->rect.width, 4);

    // Falling back to the default must not be remembered, or the pack added next would go
    // unnoticed.
    EXPECT_EQ(faceOf("def:42"), Datacenter::defaultFace());
    addPack().faces.set(42, pngUri(5));
    EXPECT_EQ(faceOf("def:42")->rect.width, 5);
}

TEST_F(ResourcesTest, ScenarioPortraitsStayWithTheirScenarioAndBadOnesGiveTheDefault) {
    add(1, "a.png", ResType::TEX, pngUri(2));
    EXPECT_EQ(faceOf("res:1")->rect.width, 2);
    startScenario();
    add(1, "a.png", ResType::TEX, pngUri(3));
    EXPECT_EQ(faceOf("res:1")->rect.width, 3);
    EXPECT_EQ(faceOf(pngUri(4))->name, "phero.face.0");

    // Empty, without a number, with a bad number, unknown, leading out of the folder and
    // undecodable: each quietly gives the default, and nothing is logged as an error.
    for (const char* bad : {"", "def", "def:x", "res:9", "face:../../x", "data:image/png;base64,***"}) {
        EXPECT_EQ(faceOf(bad), Datacenter::defaultFace()) << bad;
    }
    EXPECT_TRUE(log.contains("cannot load phero.face.0"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ResourcesTest, ItemsSpritesAndAtlasesResolveTheirReferences) {
    addPack().items.set(3, pngUri(2));
    add(1, "a.png", ResType::TEX, pngUri(3));
    add(2, "a.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(4)));
    // The item's info lives only inside the lambda, so the picture returned must not depend on it.
    const auto pictureOf = [](const char* cg) {
        ItemInfo info;
        info.cg = cg;
        DataItem item;
        item.itemInfo = &info;
        return Datacenter::getItemCg(item);
    };
    EXPECT_EQ(pictureOf("def:3")->name, "item.3");
    EXPECT_EQ(pictureOf("res:1")->rect.width, 3);
    // No reference, a sound in place of a picture, and a number that no pack has.
    for (const char* bad : {"", "res:2", "item:4"})
        EXPECT_EQ(pictureOf(bad), Datacenter::defaultItemCg()) << bad;

    EXPECT_EQ(Datacenter::getSpr("resname:a.png")->rect.width, 3);
    // Unlike faces and items, a plain sprite has no default, so a reference that leads nowhere
    // gives null.
    for (const char* bad : {"res:2", "res:9", "def:1", "resname", ""})
        EXPECT_FALSE(Datacenter::getSpr(bad)) << bad;

    // Entry 3 is winter's; spring has no entry and so no atlas.
    story().patch.terrainatlas.set(3, {3, "res:1"});
    EXPECT_EQ(Datacenter::getTerrainAtlas(CONST::SEASON::WINTER)->width(), 3);
    EXPECT_FALSE(Datacenter::hasTerrainAtlas(CONST::SEASON::SPRING));
}

TEST_F(ResourcesTest, TheScenariosMusicWinsUnlessItNamesNothing) {
    const auto first = static_cast<BGM>(1);
    const auto second = static_cast<BGM>(2);
    DataResPack& pack = addPack();
    for (const BGM bgm : {first, second}) pack.bgm.set(bgm, {bgm, uri(mp3base_head, silentMp3(4))});
    add(1, "own.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(40)));
    // For the first tune the scenario names its own 40-frame sound, over 0.9 seconds. For the
    // second it names res:9, which does not exist, so the pack's 4 frames are played.
    story().patch.bgm.set(first, {first, "res:1"});
    story().patch.bgm.set(second, {second, "res:9"});
    EXPECT_GT(Datacenter::getBgm(first)->seconds(), 0.9f);
    EXPECT_LT(Datacenter::getBgm(second)->seconds(), 0.2f);
    EXPECT_TRUE(Datacenter::getAudioClip("res:1"));
}

// A picture shown under twelve names was decoded and kept twelve times, and a sound played under five, five.
TEST_F(ResourcesTest, AResourceIsDecodedOnceHoweverItsReferenceIsWritten) {
    add(7, "a.png", ResType::TEX, pngUri(3));
    add(8, "a.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(4)));
    const engine::SpritePtr picture = Datacenter::getSpr("res:7");
    ASSERT_TRUE(picture);
    // A suffix, a leading zero, an empty suffix and a lookup by name all lead to resource 7, so
    // each must give the same sprite, and so must a hero's face.
    for (const char* name : {"res:7:a", "res:07", "res:7:", "resname:a.png"})
        EXPECT_EQ(Datacenter::getSpr(name), picture) << name;
    hero.heroinfo->faceid = "res:7:b";
    EXPECT_EQ(Datacenter::getFace(&hero), picture);
    const engine::AudioClipPtr sound = Datacenter::getAudioClip("res:8");
    ASSERT_TRUE(sound);
    for (const char* name : {"res:8:a", "res:08", "res:8:b:c"})
        EXPECT_EQ(Datacenter::getAudioClip(name), sound);
}

TEST_F(ResourcesTest, TheScenariosPicturesAndSoundsHoldSoMuchDecodedAndNoMore) {
    // Small as a file, but 4096 * 1024 pixels at four bytes each take 16 MiB once decoded. Sixteen
    // of them fit, and the seventeenth is refused with null and a log line.
    const std::string wide = uri(pngbase_head, engine::encodePng(engine::Image(4096, 1024)));
    for (int id = 1; id <= 17; ++id) add(id, strFormat("{0}.png", id), ResType::TEX, wide);
    for (int id = 1; id <= 16; ++id) EXPECT_TRUE(Datacenter::getSpr(strFormat("res:{0}", id))) << id;
    EXPECT_FALSE(Datacenter::getSpr("res:17"));
    EXPECT_TRUE(log.contains("17.png is not shown: the scenario's pictures would take too much memory"));

    constexpr int kSamplesAFrame = 1152;
    // The number of whole frames that the limit on samples allows. Three quarters are taken first,
    // so a further half is too much, while an eighth still fits and makes seven eighths.
    const int longest = static_cast<int>(Datacenter::kMostScenarioSoundSamples / kSamplesAFrame);
    add(20, "long.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(longest * 3 / 4)));
    add(21, "more.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(longest / 2)));
    add(22, "short.mp3", ResType::AUDIO, uri(mp3base_head, silentMp3(longest / 8)));
    EXPECT_TRUE(Datacenter::getAudioClip("res:20"));
    EXPECT_THROW(Datacenter::getAudioClip("res:21"), std::length_error);
    // Asked again, the sound is refused again, and neither refusal may count towards the total, or
    // the short one after it would not fit.
    EXPECT_THROW(Datacenter::getAudioClip("res:21"), std::length_error);
    EXPECT_TRUE(Datacenter::getAudioClip("res:22"));
}

TEST_F(ResourcesTest, ScriptsAreFoundByNameAndTypeAndBiographiesFallBack) {
    // Two resources share a name, and the type picks between them. The one for the UI comes first
    // but does not decode, which here gives null instead of the exception that the loader throws.
    add(1, "main.js", ResType::UI, uri(uijs_head, "not compressed"));
    add(2, "main.js", ResType::SCRIPT, std::string(scriptjs_head) + GameDB::encode("1"));
    EXPECT_EQ(Datacenter::getResScript("main.js"), "1");
    EXPECT_FALSE(Datacenter::getResUIScript("main.js"));

    FixLegends builtIn;
    builtIn.legends.set(0, {"传"});
    // Replaces the global biographies for this test only. They serve a hero who has none of his
    // own in the current language.
    const ScopedValue legends(Datacenter::fixlegends, std::make_shared<FixLegends>(builtIn));
    EXPECT_EQ(Datacenter::GetLegend(hero), "传");
    hero.heroinfo->legends.set(Translate::Language(), "his own");
    EXPECT_EQ(Datacenter::GetLegend(hero), "his own");
}

}  // namespace
