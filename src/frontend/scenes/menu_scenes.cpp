/*
 * Builds the main menu and the choice of how to start, both as a column of buttons over the title
 * picture. An entry leads to another scene through goTo() or opens something in place;
 * overEntries() wraps panels so that the column is hidden meanwhile. The main menu also watches
 * for Escape and "back" frame by frame and asks before quitting.
 */
#include "frontend/scenes/menu_scenes.h"

#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "frontend/scenes/res_manager.h"
#include "frontend/scenes/story_scene.h"
#include "services/release/release_version.h"
#include "services/store/quvo_sdk.h"
#include "state/records/const/stories.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/panels/system/settings.h"

using namespace engine;

namespace {

// Six entries, as the store's build has, still end well above the foot of the screen.
constexpr Vec2 kEntrySize{300, 46};
constexpr float kEntryGap = 8;
// Six entries take 6 x 46 + 5 x 8 = 316, so the column ends at 642 of the stage's 720.
constexpr float kMenuTop = 326;  // below the painted name

void listStories(StoryMode mode) {
    // Set before the change of scene, because goTo() passes on nothing but a name.
    SceneSelectStory::mode = mode;
    Datacenter::isRandomMode = false;
    goTo(SCENE_NAME::SELECTSTORY);
}

/// The user agreement that came with the server's configuration; without one the button does nothing.
void showServerAgreement() {
    const Agreement& agreement = ReleaseVersion::Instance().meridox2param.agreement;
    if (!agreement.content.empty()) panel<ui_notice>().Show(agreement.title, agreement.content);
}

}  // namespace

MenuScene::MenuScene(std::string_view name)
    : FrontScene(name, titlePicture()),
      m_entries(stage().addColumn("entries", kEntryGap).at(Align::Top, 0, kMenuTop)) {}

// Returns the button, so that a caller can still change its look, as the first entry of both menus
// does.
Button& MenuScene::addEntry(std::string name, std::string_view textKey, std::function<void()> action) {
    Button& entry = m_entries.add<Button>(std::move(name), tr(textKey));
    return entry.look("button_dark").size(kEntrySize.x, kEntrySize.y).fontSize(26).onClick(std::move(action));
}

std::function<void()> MenuScene::overEntries(std::function<void()> open) {
    // The action must wait until its panel is closed, or the entries would return at once. Finally
    // brings them back even if it throws. The handle is checked again afterwards, as the column
    // may be gone by then.
    return [entries = Handle<Widget>(m_entries), open = std::move(open)] {
        if (entries) entries->hide();
        const Finally back([entries] {
            if (entries) entries->show();
        });
        open();
    };
}

SceneMainmenu::SceneMainmenu() : MenuScene(SCENE_NAME::MAINMENU) {
    addEntry("newgame", "MENU.NEW_GAME", [] { goTo(SCENE_NAME::STARTMODE, EFFECT::BTN); }).look("button");
    addEntry("loadgame", "COMMON.LOADGAME", [] { goTo(SCENE_NAME::LOADGAME, EFFECT::BTN); });
    addEntry("customhero", "MENU.CUSTOM_HEROES", [] { goTo(SCENE_NAME::CUSTOMHERO, EFFECT::BTN); });
    addEntry("history", "MENU.HISTORY", [] { goTo(SCENE_NAME::HISTORY_RECORD, EFFECT::BTN); }).hide();
    addEntry("settings", "SETTING.TITLE", overEntries([] { panel<ui_setting>().Show(); }));
    if (isStoreChannel())
        addEntry("forum", "MENU.FORUM", [] {
            // Without a store instance the click does nothing.
            if (QuvoSDKAdapter* store = QuvoSDKAdapter::Instance()) store->OpenPage(2);
        });
    else addEntry("resources", "MENU.RESOURCES", overEntries([] { panel<ui_res_manager>().open(); }));
    addEntry("agreement", "NOTICE.PRIVACY", showServerAgreement);
    const std::string& news = ReleaseVersion::Instance().meridox2param.news;
    Label& board = stage().add<Label>("news", news).wrap().fontSize(19).color(style::kPaper);
    // Laid out even without news, but then invisible, so that no empty veil is left on the screen.
    board.at(Align::BottomLeft, 24, 20)
        .width(520)
        .background(style::kVeil)
        .padding({14, 8})
        .visible(!news.empty());
}

void SceneMainmenu::start() {
    ports::sound().PlayBG(BGM::OPEN);
    // Runs until the scene's task is ended from outside; the keys are read once per frame.
    for (;; tasks::nextFrame()) {
        const bool leaving = input::keyReleased(Key::Escape) || input::backReleased();
        // The loop itself stands still while ShowQuit() waits, so this check concerns a
        // confirmation opened from elsewhere, which must not get a second question.
        if (leaving && !panel<ui_confirm>().isOpen()) ShowQuit();
    }
}

void SceneMainmenu::ShowQuit() {
    if (panel<ui_confirm>().Show(tr("SYS.SURE_TO_EXITGAME"))) App::current().quit();
}

SceneStartMode::SceneStartMode() : MenuScene(SCENE_NAME::STARTMODE) {
    // Both story entries lead to the same scene and differ only in the mode they leave for it.
    addEntry("history", "MENU.SCENARIOS", [] { listStories(StoryMode::HISTORY); }).look("button");
    addEntry("random", "MENU.RANDOM_GAME", [] { goTo(SCENE_NAME::RANDOMETTING); });
    addEntry("download", "MENU.DOWNLOADED", [] { listStories(StoryMode::DOWNLOAD); });
    addEntry("back", "UI.BACK", [] { goTo(SCENE_NAME::MAINMENU); }).look("button_paper");
}
