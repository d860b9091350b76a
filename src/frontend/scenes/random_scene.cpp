/*
 * Lets the player set two numbers with sliders, then deals a random story from them and goes on to
 * its options.
 */
#include "frontend/scenes/random_scene.h"

#include "setup/new_game.h"
#include "state/store/datacenter.h"
#include "ui/framework/pieces.h"

using namespace engine;

namespace {

constexpr int kFewestForces = 2;

// The slider writes straight into `number` through a reference, so the number must live as long as
// the row. Here both are fields of the scene's own m_param.
void addNumber(Widget& section, const char* name, const char* captionKey, int least, int most, int& number) {
    SliderRow& row = section.add<SliderRow>(name, tr(captionKey), 190).margin({0, 8});
    row.range(least, most).setValue(number).onChange([&number](int value) { number = value; });
}

}  // namespace

SceneRandomModeSetting::SceneRandomModeSetting()
    : BoardScene(SCENE_NAME::RANDOMETTING, tr("MENU.RANDOM_GAME"), {860, kAuto}) {
    using namespace Cfg::RANDOM_MODE_CFG;
    body().add<Label>("about", tr("RANDOM.ABOUT")).wrap().fontSize(style::kSmallText).margin(8);
    Widget& section = addSection(body(), "numbers");
    addNumber(section, "forces", "RANDOM.FORCES", kFewestForces, MAX_RANDOM_GROUP, m_param.group_num);
    // The default number of heroes is also the least that the slider allows.
    addNumber(section, "heroes", "RANDOM.HEROES", DEFAULT_RANDOM_HEROS, MAX_RANDOM_HEROS, m_param.hero_num);
}

void SceneRandomModeSetting::onOk() {
    // The options scene reads this flag to choose the life options and the target of its back
    // button, so it must be set before that scene opens.
    Datacenter::isRandomMode = true;
    Datacenter::randomStory(m_param);
    goTo(SCENE_NAME::STORYSETTING);
}

void SceneRandomModeSetting::onBack() { goTo(SCENE_NAME::STARTMODE); }
