/*
 * Holds small experiments that are run one at a time: text encoding, speech bubbles, picture
 * smoothing, face composition, font coverage, model loading and rich-text splitting. Some report
 * through the log or on screen, while others return a value that a caller can check. They rely on
 * services already started, and those that touch the map need its view to exist.
 */
#include "devtools/harness/experiments.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "base/unicode.h"
#include "devtools/splat_smooth.h"
#include "engine/scene/layers.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "map3d/map_style.h"
#include "map3d/view/map_view.h"
#include "ports/hud.h"
#include "services/portraits/face_making.h"
#include "services/resources/model_helper.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/hero_info.h"
#include "state/storage/encoding.h"
#include "state/store/lookups.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/registry.h"

namespace test1 {

// Clears the HUD's windows and jumps to the map's origin; the map view must already exist.
void start() {
    ports::hud().closeDynUI();
    MapView3D::Instance->CamMoveTo({0, 0}, /*animate=*/false, 100);
}

// Encodes and decodes again, so each logged line should equal its input. The second text mixes
// ASCII with multi-byte characters.
void tc_testDBEncode() {
    for (const char* text : {"abcd", "汉末三国志abcd"}) Log::info(GameDB::decode(GameDB::encode(text)));
}

}  // namespace test1

namespace test2 {

// The texts run from 3 to 14 characters, to show how the bubble fits each length.
void test_bubbletalk() {
    constexpr float kSeconds = 1;
    for (const char* text : {"111", "222", "哈哈哈哈哈", "试一下各种长度，看看显示效果"})
        panel<ui_bubbletalk>().open(text, kSeconds);
}

int test_smooth(const engine::Image& m_test_tex) {
    const float table[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    // Logs rank=2,len=4: two dimensions, the second with four entries.
    Log::warning("rank={0},len={1}", std::rank_v<decltype(table)>, std::extent_v<decltype(table), 1>);
    SplatSmooth::init();
    // The smoothing works on a copy, so the image passed in stays as it was; the result goes to a
    // file that each run overwrites.
    SplatPicture picture = SplatPicture::from(m_test_tex);
    const int replaced = SplatSmooth::SmoothV1(picture);
    Log::warning("TEST process={0}", replaced);
    Files::write(Platform::dataDir() / "test_out.png", engine::encodePng(picture.toImage()));
    return replaced;
}

void test_event() {}

std::optional<std::vector<engine::TexturePtr>> test_facemaking() {
    // A bearded officer in armour and a kerchief, each part over the whole canvas, untinted.
    constexpr const char* kSample =
        R"({"version":1,"resversion":1,"bgcolor":4294967295,"parts":[)"
        R"({"groupid":"base","id":"armour","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"eyes","id":"calm","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"brows","id":"level","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"nose","id":"straight","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"mouth","id":"firm","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"beard","id":"long","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0},)"
        R"({"groupid":"hat","id":"kerchief","pos":{"x":0,"y":0},"scale":{"x":1,"y":1},"color":4294967295,"rotate":0}]})";
    // The sample is encoded first because the function takes a face code, not plain JSON.
    return FaceMakingManager::getFaceFromCode(GameDB::encode(kSample), FACEMAKING::FACE_STYLE_BIT::LARGE);
}

void test_story_charactors() {
    Datacenter::eachHeros([](const DataHero& someone) {
        const HeroInfo& info = *someone.heroinfo;
        const std::string family = info.fnames.valueOr("zh");
        const std::string given = info.lnames.valueOr("zh");
        // The parts are checked after the joined name, so a missing character is logged twice:
        // once with the full name and once with its part.
        checkString(family + given);
        checkString(family);
        checkString(given);
        return true;
    });
}

// Works by code point, not by byte, so a Chinese character is looked up whole.
void checkString(std::string_view text) {
    for (const char32_t character : Unicode::toUtf32(text)) {
        if (!inFont(character))
            Log::warning("c:{0} in {1} not in font", Unicode::toUtf8(std::u32string(1, character)), text);
    }
}

bool inFont(char32_t character) { return engine::Fonts::has(character); }

void test_obj_import() {
    const engine::NodePtr model = ModelHelper::LoadObj("battleship.obj");
    // Gives up silently if the model did not load or there is no map to put it on.
    if (!model || !MapView3D::Instance) return;
    model->setPosition({0, 0, 0});
    model->setScale({1, 1, 1});
    // Sets the layer on the whole tree, so the model's child nodes are on it too.
    model->setLayerOfTree(engine::layerNamed(MapLayers::kMapObject));
    MapView3D::Instance->node().addChild(model);
}

}  // namespace test2

namespace SceneCombineTests {
namespace {

constexpr const char* kMarkedUp[] = {
    "<color=#ff0000>red</color>",
    "white<color=#ff0000>red</color>",
    "white1<color=#ff0000>red</color>white2",
    "white1<color=#ff0000>red</color>white2<color=#00ff00>green</color>",
};
constexpr int kEmptyForces = 20;

int tagsIn(const char* text) {
    const auto symbols = engine::splitRichText(text);
    return static_cast<int>(std::ranges::count_if(symbols, &engine::RichSymbol::isTag));
}

}  // namespace

// Returns one count per sample, in the order of kMarkedUp.
std::vector<int> test_richtext_split() {
    std::vector<int> tags;
    for (const char* text : kMarkedUp) tags.push_back(tagsIn(text));
    return tags;
}

void test_typer() {
    // Index -1 from the end is the last sample, even after more are added.
    tagsIn(std::end(kMarkedUp)[-1]);
    tasks::nextFrame();
}

void test_listv3() {
    // Static, because the rows hold pointers to these forces and may be used after this function
    // returns. The vector must not grow, or those pointers would dangle.
    static std::vector<DataGroup> forces(kEmptyForces);
    std::vector<DataGroup*> rows;
    rows.reserve(forces.size());
    for (DataGroup& force : forces) rows.push_back(&force);
    panel<ui_listv3>().open({.title = "test", .celllist = ui_listv3_helper::FromGrouplist(rows)});
}

}  // namespace SceneCombineTests
