/*
 * Shows the title screen and brings the game up behind it. The constructor leaves the tap
 * disabled; start() then runs as one sequence of waits: agreement on a store channel, local data,
 * the online part, word of damaged files, and last the pulsing hint. The tap leads to the main
 * menu only while the screen button is enabled, and UpdateTouchToStart decides that from the
 * channel and the agreement toggle. The toggle's handler follows this path only once m_loaded is
 * set.
 */
#include "frontend/scenes/title_scene.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/memory.h"
#include "base/preference.h"
#include "base/stopwatch.h"
#include "base/tasks.h"
#include "engine/app/app.h"
#include "frontend/scenes/notices.h"
#include "frontend/scenes/online_start.h"
#include "services/cache/cache_manager.h"
#include "services/portraits/face_making.h"
#include "services/release/release_version.h"
#include "setup/startup.h"
#include "ui/framework/dialogs/agreement.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/panels/system/damaged_files.h"

using namespace engine;

namespace {

constexpr float kPauseBeforeLoading = 1;
constexpr float kPauseForHint = 0.1f;  // so that it is on the screen during the work that it announces
constexpr float kPulseSeconds = 2;
constexpr float kFaintestHint = 0.8f;  // the call to begin stays plain against the mist as it pulses
constexpr Color kHintInk = Color::rgb(0x6e1a12);
constexpr IVec2 kPermissionBoard{650, 470};

// Takes over the reads that start() began and completes them before the caches and face parts are
// set up. The logged time covers the Datacenter step alone.
void loadLocalData(std::shared_ptr<Datacenter::StartUpReads> begun) {
    const auto began = Misc::StartTime();
    Datacenter::initOnce(std::move(begun));
    Log::info("Datacenter.init time:{0}", Misc::DeltaTime(began));
    // The free pages go back twice: those of the trees of values that the files were read into, before the
    // face parts are decoded side by side on top of them, and the parts' own after.
    Memory::giveBackFree();
    CacheManager::initOnce();
    FaceMakingManager::initOnce();
    Memory::giveBackFree();
}

Label& addSmallPrint(Widget& stage, std::string name, std::string text, Align corner) {
    Label& label = stage.add<Label>(std::move(name), std::move(text)).at(corner, 18, 12);
    return label.fontSize(18).color(style::kPaper).background(style::kVeil).padding({10, 3}).passThrough();
}

}  // namespace

SceneStart::SceneStart()
    : FrontScene(SCENE_NAME::START, titlePicture()),
      m_btn_screen(stage().add<Button>("tap")),
      m_text_touch2start(stage().add<Label>("hint")),
      m_bottom_agreement_toggle(stage().add<Toggle>("agreed", tr("SYS.AGREED"))) {
    // Shared by the button and the backdrop. The backdrop is not disabled along with the button,
    // so the check is made here; without it a tap at the side could enter before the data is
    // loaded.
    const auto enter = [this] {
        if (m_btn_screen.enabled()) goTo(SCENE_NAME::MAINMENU, EFFECT::BTN);
    };
    m_btn_screen.look({}).fill().onClick(enter);
    backdrop().onClick(enter);  // what the stage leaves of a wider window

    m_text_touch2start.at(Align::Center, 0, -60).fontSize(30).color(kHintInk).outline(style::kPaper, 3);
    m_bottom_agreement_toggle.at(Align::Bottom, 0, 44).background("hud_plate").padding({18, 8});
    m_bottom_agreement_toggle.visible(isStoreChannel());

    const ReleaseVersion& release = ReleaseVersion::Instance();
    addSmallPrint(stage(), "version",
                  strFormat("{0}({1})", release.Version.ToString(), release.exVersionUI()),
                  Align::BottomRight);
    if (isStoreChannel()) {
        addSmallPrint(stage(), "release", tr("SYS.STORE_RELEASE"), Align::BottomLeft);
        addAgeNotice();
    }
    EnableTouchToStart(false);
}

void SceneStart::start() {
    // Declining ends the program before any of the game's data is read.
    if (isStoreChannel() && !obtainAgreement()) return App::current().quit();

    // Locked during the loading, so that the agreement cannot be changed until the tap can follow
    // it.
    m_bottom_agreement_toggle.enabled(false);
    // The files are read during the pause, and kept when the hint says that the data is loading.
    std::shared_ptr<Datacenter::StartUpReads> reads = Datacenter::beginInitOnce();
    tasks::delay(kPauseBeforeLoading);
    showHint("SYS.LOADING_DATA");
    tasks::delay(kPauseForHint);
    loadLocalData(std::move(reads));
    OnlineStart::run([this](const std::string& text) { m_text_touch2start.text(text).show(); });
    tellOfDamagedFiles();

    // Set before the toggle is unlocked, so that the first change by the player already updates
    // the tap.
    m_loaded = true;
    m_bottom_agreement_toggle.enabled(true);
    UpdateTouchToStart();
    // Has no end of its own, so nothing may be placed after it.
    pulseHint();
}

void SceneStart::pulseHint() {
    for (float seconds = 0;; seconds += tasks::deltaTime()) {
        // The wave starts at 1, which gives full opacity; after 1 second it is -1, the faintness
        // is 0.2 * 2 / 2 = 0.2 and the opacity 0.8; after 2 seconds it is full again.
        const float wave = std::cos(2 * std::numbers::pi_v<float> * seconds / kPulseSeconds);
        const float faintness = (1 - kFaintestHint) * (1 - wave) / 2;
        // Only the call to tap pulses; the request to agree stays at full strength.
        m_text_touch2start.opacity(m_btn_screen.enabled() ? 1 - faintness : 1);
        tasks::nextFrame();
    }
}

void SceneStart::addAgeNotice() {
    stage()
        .add<Button>("age", tr("SYS.AGE_RATING"))
        .at(Align::TopLeft, 18, 18)
        .look("button_paper")
        .onClick([] {
            const Notice notice = Notices::ageRating();
            panel<ui_notice>().Show(notice.title, notice.content);
        });
}

bool SceneStart::obtainAgreement() {
    Toggle& agreed = m_bottom_agreement_toggle;
    // Agreement to an older policy does not count: with 1 stored and 2 current the toggle starts
    // off and the policy is shown again. It is set silently, as this is no choice of the player.
    agreed.setOnSilently(Preference::AgreementVer() >= Notices::kPrivacyVersion);
    // Stays in force after this function returns. Switching off stores 0, so the next start asks
    // again.
    agreed.onChange([this](bool on) {
        Preference::setAgreementVer(on ? Notices::kPrivacyVersion : 0);
        if (m_loaded) UpdateTouchToStart();
    });
    if (agreed.isOn()) return true;

    const Notice policy = Notices::privacyPolicy();
    if (!panel<ui_agreement>().open(
            {.title = policy.title, .content = policy.content, .ok_btn_delay_time = 0}))
        return false;
    const Notice permissions = Notices::permissions();
    panel<ui_notice>().Show(permissions.title, permissions.content, kPermissionBoard.x, kPermissionBoard.y,
                            tr("SYS.UNDERSTOOD"));
    showHint("SYS.AGREEMENT_TIPS");
    // Accepting in the dialog is not enough to go on: the wait ends when the toggle itself is on.
    tasks::until([&agreed] { return agreed.isOn(); });
    return true;
}

void SceneStart::showHint(std::string_view key) { m_text_touch2start.text(tr(key)).show(); }

void SceneStart::EnableTouchToStart(bool enable) {
    m_btn_screen.enabled(enable);
    m_text_touch2start.visible(enable);
}

void SceneStart::UpdateTouchToStart() {
    const bool allowed = !isStoreChannel() || m_bottom_agreement_toggle.isOn();
    EnableTouchToStart(allowed);
    // Must follow EnableTouchToStart, which hides the hint when the tap is disabled; showHint
    // makes it visible again with the request to agree.
    showHint(allowed ? "SYS.TOUCH_TO_START" : "SYS.AGREEMENT_TIPS");
}
