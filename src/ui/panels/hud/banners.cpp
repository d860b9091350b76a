/*
 * Fills and drives three panels that lie over the map. The loading panel is reset by open, then
 * takes texts and fractions while it stands, and gives up its pictures in Close, so the next open
 * has to fetch the backdrop again. The season banner runs from start to finish inside one waiting
 * call and keeps the music lowered meanwhile. The conquest banner just sets its sentence and
 * reveals itself.
 */
#include "ui/panels/hud/banners.h"

#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "services/sound/sound_manager.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/screen_fit.h"

using namespace engine;

namespace {

struct SeasonLook {
    const char* title;
    Color wash;
};

// Indexed by the season number, so the order is fixed: 0 is spring and 3 is winter.
constexpr SeasonLook kSeasons[] = {{"spring", Color::rgb(0xd8ecc0)},
                                   {"summer", Color::rgb(0xb4dcc8)},
                                   {"autumn", Color::rgb(0xf4cc94)},
                                   {"winter", Color::rgb(0xe0ecf8)}};

constexpr float kLoweredMusic = 0.5f;
constexpr float kMusicFadeSeconds = 1;
constexpr float kPauseBeforeSeason = 0.5f;
constexpr float kSeasonFadeSeconds = 2;
constexpr float kSeasonHoldSeconds = 1;
constexpr const char* kBackdrop = "pictures/menu";

}  // namespace

ui_loading::ui_loading()
    : Panel("loading"),
      m_cover(add<Picture>("cover")),
      m_rt(add<Picture>("texture")),
      m_backdrop(add<ui_bg>(kBackdrop, kBackdrop)) {
    background(style::kInk);
    // Added last of the three pictures, it has to be sent behind the cover and the texture.
    m_backdrop.toBack();
    m_cover.fill().cover().hide();
    m_rt.fill().cover().hide();
    Widget& plate = addColumn("plate", 10).background("board_dark").padding({32, 18, 32, 26}).width(760);
    plate.at(Align::Bottom, 0, 60).fitParent(style::kScale);
    m_text = &plate.add<Label>("text").align(Align::Center).height(34);
    m_progress = &plate.add<Gauge>("progress", "bar_gold", 20);
}

void ui_loading::open() {
    // Present at the first opening, from the constructor; after a Close it is gone and is loaded
    // again here.
    if (!m_backdrop.sprite()) m_backdrop.sprite(kBackdrop);
    m_text->text("");
    // Set directly, because setProgress drops a lower fraction and could not empty the bar.
    m_progress->amount(0);
    reveal();
}

void ui_loading::Close() {
    m_backdrop.sprite({});
    setCover(nullptr);
    Panel::Close();
}

void ui_loading::setText(std::string_view key) { m_text->text(tr(key)); }

void ui_loading::setProgress(float fraction) {
    // With the bar at 0.6, a report of 0.4 is dropped and one of 0.7 moves it.
    if (fraction > m_progress->amount()) m_progress->amount(fraction);
}

// The test for null belongs to the object expression, which is evaluated before the argument, so
// it sees the pointer before it is moved from.
void ui_loading::setCover(SpritePtr cover) { m_cover.visible(cover != nullptr).sprite(std::move(cover)); }

ui_season::ui_season()
    : Panel("season_banner"), m_bg(add<Picture>("scene")), m_seasontext(add<Picture>("title")) {
    // The full width, and the middle 40% of the height: from 0.3 to 0.7.
    m_bg.anchors({0, 0.3f}, {1, 0.7f}).cover();
    m_seasontext.size(200, 200).contain();
}

void ui_season::Show(int season) {
    SoundManager::instance().SetBGMVolume(kLoweredMusic, kMusicFadeSeconds);
    // The backdrop, as large as the screen, is there only while the banner shows.
    const Finally end([this] {
        SoundManager::instance().SetBGMVolume(1, kMusicFadeSeconds);
        Close();
        m_bg.sprite({});
    });
    m_bg.sprite(findSpriteInBackground(kBackdrop));
    tasks::delay(kPauseBeforeSeason);
    // Any other number skips wash and title, while the fade and the hold still run.
    if (season >= 0 && season < std::ssize(kSeasons)) {
        m_bg.color(kSeasons[season].wash);
        m_seasontext.sprite(kSeasons[season].title);
    }
    reveal();
    tween(kSeasonFadeSeconds, Ease::Linear, [this](float progress) { m_bg.opacity(progress); });
    tasks::delay(kSeasonHoldSeconds);
}

ui_sheshi_occupt::ui_sheshi_occupt() : Panel("occupation"), m_txt_info(add<Label>("info")) {
    passThrough();
    m_txt_info.background("banner").padding({150, 22}).fontSize(44).bold().align(Align::Center);
    m_txt_info.color(style::kLightGold).outline().at(Align::Center, 0, 160).fitParent(style::kScale);
}

void ui_sheshi_occupt::show(const std::string& sheshiname, bool isMySheshi) {
    m_txt_info.text(
        Translate::StrFormat(isMySheshi ? "COMMON.SHESHI_LOST" : "COMMON.SHESHI_OCCUPT", sheshiname));
    reveal();
}
