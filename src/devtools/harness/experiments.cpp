#include "devtools/harness/experiments.h"

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "devtools/splat_smooth.h"
#include "map3d/view/map_view.h"
#include "ports/hud.h"
#include "services/resources/model_helper.h"
#include "state/storage/encoding.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/panels/registry.h"

namespace test1 {

void start() {
    ports::hud().closeDynUI();
    MapView3D::Instance->CamMoveTo({0, 0}, /*animate=*/false, 100);
}

void tc_testDBEncode() {
    for (const char* text : {"abcd", "汉末三国志abcd"}) Log::info(GameDB::decode(GameDB::encode(text)));
}

}  // namespace test1

namespace test2 {

void test_bubbletalk() {
    constexpr float kSeconds = 1;
    for (const char* text : {"111", "222", "哈哈哈哈哈", "试一下各种长度，看看显示效果"})
        panel<ui_bubbletalk>().open(text, kSeconds);
}

int test_smooth(const engine::Image& m_test_tex) {
    const float table[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}};
    Log::warning("rank={0},len={1}", std::rank_v<decltype(table)>, std::extent_v<decltype(table), 1>);
    SplatSmooth::init();
    SplatPicture picture = SplatPicture::from(m_test_tex);
    const int replaced = SplatSmooth::SmoothV1(picture);
    Log::warning("TEST process={0}", replaced);
    Files::write(Platform::dataDir() / "test_out.png", engine::encodePng(picture.toImage()));
    return replaced;
}

void test_event() {}

void test_obj_import() {
    const engine::NodePtr model = ModelHelper::LoadObj("battleship.obj");
    if (!model || !MapView3D::Instance) return;
    model->setPosition({0, 0, 0});
    model->setScale({1, 1, 1});
    MapView3D::Instance->node().addChild(model);
}

}  // namespace test2
