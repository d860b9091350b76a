/*
 * Builds the settings dialog once, as three tabbed pages, and runs it each time it is opened. The
 * add helpers tie each control to a Preference setter, which runs at the moment of the change,
 * while m_dirty only remembers that something is left to store. Show() first refreshes what may
 * have gone stale since the last visit, then waits in present(), and on return saves and, if need
 * be, empties the cache. The player heroes stand apart from this: their buttons fetch or delete
 * stored data and never touch m_dirty.
 */
#include "ui/panels/system/settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/preference.h"
#include "base/tasks.h"
#include "engine/widgets/widgets.h"
#include "map3d/effects/big_map_effect.h"
#include "services/cache/cache_manager.h"
#include "services/device/device_helper.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/www.h"
#include "setup/custom_heroes.h"
#include "setup/startup.h"
#include "state/storage/side_files.h"
#include "state/store/library.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/registry.h"

using namespace engine;
using namespace Preference;

namespace {

constexpr float kSettingCaptionWidth = 270;
constexpr float kControlWidth = 330;
constexpr float kLineHeight = 46;

constexpr std::string_view kPlayerHeroesPath = "/meridox2/client.php?cmd=getplayerheros";

// The order must match the names given to the language drop-down in addGeneral, because a chosen
// entry is used as an index here: entry 2, "日本語", gives LANG::JPN.
constexpr std::array kLanguages{LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR};

// A system language that is not in the list is shown as entry 0.
int languageEntry() {
    const auto found = std::ranges::find(kLanguages, SysLanguage());
    return found == kLanguages.end() ? 0 : static_cast<int>(found - kLanguages.begin());
}

// Rounds to the nearest whole number: 0.756 becomes "76%".
std::string percent(float fraction) { return strFormat("{0}%", std::lround(fraction * 100)); }

// The row takes the suffix "_row", which leaves the plain name free for the control that the
// caller puts into it.
Widget& addLine(Widget& page, const char* name, const char* captionKey) {
    return addLabelledRow(page, name + std::string("_row"), tr(captionKey), kSettingCaptionWidth)
        .height(kLineHeight);
}

}  // namespace

ui_setting::ui_setting() : Dialog("setting", tr("SETTING.TITLE"), {.width = 900, .height = 660}) {
    Widget& book = body().addColumn("book").grow();
    // The tab bar has to exist before the first addPage(), which registers its page with it. The
    // order of those calls is the order of the tabs.
    m_tab = &book.add<ui_tab>();
    addGeneral(addPage(book, "general", "SETTING.TAB_GENERAL"));
    addGraphics(addPage(book, "graphics", "SETTING.TAB_GRAPHICS"));
    addData(addPage(book, "data", "SETTING.TAB_DATA"));
    footer().add<Label>("note", tr("SETTING.LANGUAGE_NOTE")).grow().fontSize(20).color(style::kSoftInk);
    backButton().hide();
}

void ui_setting::Show() {
    m_tab->Select(0, false);
    updateCacheSize();
    const bool developer = ReleaseVersion::Instance().isDeveloper();
    // addData builds this switch as off, and its real state is put in here. Outside a developer
    // release it shows off and is disabled, whatever DevSwitch() holds.
    m_tg_dev_mode->setOnSilently(developer && DevSwitch()).enabled(developer);
    // Clears the message that a download or deletion left on an earlier visit.
    m_playerhero_state->text({});
    const auto cachedFor = [] { return std::pair(GfxMapDetail(), MapTexCompress()); };
    // Taken before the player can change anything. Only the net change counts: detail moved from 2
    // to 0 and back to 2 leaves the cache alone.
    const auto before = cachedFor();

    present();
    // The exchange also resets the flag, so the next visit saves only if it changes something
    // itself.
    if (std::exchange(m_dirty, false)) Save();
    if (cachedFor() != before) CacheManager::cleanAll();
}

Widget& ui_setting::addPage(Widget& book, const char* name, const char* captionKey) {
    Widget& page = book.addColumn(name, 6).grow().background("board_inset").padding({32, 16});
    m_tab->addTab(tr(captionKey), &page);
    return page;
}

void ui_setting::addGeneral(Widget& page) {
    addVolume(page, "music", "SETTING.MUSIC", BGM_volume(), setBGM_volume);
    addVolume(page, "effects", "SETTING.EFFECTS", EFF_volume(), setEFF_volume);
    addSwitch(page, "voices", "SETTING.VOICES", Voice_enable(), setVoice_enable);
    addChoice(page, "autosave", "SETTING.AUTOSAVE",
              {"SETTING.NEVER", "SETTING.MONTHLY", "SETTING.SEASONALLY", "SETTING.EVERY_TURN"},
              AutoSaveOption(), setAutoSaveOption);
    addSwitch(page, "threads", "SETTING.THREADS", MultiThreadingEnable(), setMultiThreadingEnable)
        .enabled(DeviceHelper::SupportMultuThreading());

    // Each language is named in itself, so that a player can find his own.
    DropDown& language = addChoice(page, "language", "SETTING.LANGUAGE", {}, 0,
                                   [](int entry) { setSysLanguage(kLanguages.at(entry)); });
    // The row was made without entries, so they are filled in here, untranslated. With the single
    // entry of a store channel the choice can only be 0, the first of kLanguages.
    if (isStoreChannel()) language.options({"中文"});
    else language.options({"中文", "English", "日本語", "한국어"}).setValueSilently(languageEntry());
}

void ui_setting::addGraphics(Widget& page) {
    // For the drop-downs on this page the entry's position is itself the stored value: the third
    // detail, "SETTING.HIGH", is kept as 2. Reordering the keys would change what saved settings
    // mean.
    addChoice(page, "style", "SETTING.STYLE",
              {"SETTING.STYLE_PLAIN", "SETTING.STYLE_INK", "SETTING.STYLE_DIRECT"}, RenderStyle(),
              setRenderStyle);
    addChoice(page, "detail", "SETTING.DETAIL", {"SETTING.LOW", "SETTING.MIDDLE", "SETTING.HIGH"},
              GfxMapDetail(), setGfxMapDetail);
    addChoice(page, "tiles", "SETTING.TILES", {"SETTING.SQUARES", "SETTING.HEXAGONS"}, MapSharpOption(),
              setMapSharpOption);
    addSwitch(page, "clouds", "SETTING.CLOUDS", NatureEvtEnable(), [](bool on) {
        setNatureEvtEnable(on);
        // Without a big map effect there is nothing to update, and only the preference changes.
        if (BigMapEffect::Inst) BigMapEffect::Inst->EnableCloud(on);
    });
    addSwitch(page, "smoke", "SETTING.SMOKE", GfxSmokeEnable(), setGfxSmokeEnable);
    addSwitch(page, "water", "SETTING.WATER", GfxWaterEnable(), setGfxWaterEnable);
    addSwitch(page, "seasons", "SETTING.SEASONS", Gfx4Season(), setGfx4Season);
    addSwitch(page, "compress", "SETTING.COMPRESS", MapTexCompress(), setMapTexCompress);
}

void ui_setting::addData(Widget& page) {
    // Shows the setting but does not let the player change it.
    addSwitch(page, "use_cache", "SETTING.USE_CACHE", UseCache(), setUseCache).enabled(false);
    // The button has no text until updateCacheSize() writes it, which Show() does before the panel
    // appears.
    m_btn_cache_clean = &addLine(page, "clean", "SETTING.CACHE").add<Button>("clean");
    m_btn_cache_clean->look("button_paper").size(kControlWidth, kLineHeight).onClick([this] {
        CacheManager::cleanAll();
        updateCacheSize();
    });

    Widget& heroes = addLine(page, "heroes", "OPTION.PLAYER_HEROES");
    m_btn_playerhero_update = &heroes.add<Button>("update", tr("SETTING.UPDATE")).look("button_paper");
    m_btn_playerhero_update->height(kLineHeight).onClick([this] {
        // The task keeps this pointer and writes to the panel's widgets once the reply is in, so
        // the panel must outlive the download.
        tasks::scene().start([this] { DownloadPlayerHeros(); });
    });
    m_btn_playerhero_delete = &heroes.add<Button>("delete", tr("STORY.DELETE")).look("button_paper");
    m_btn_playerhero_delete->height(kLineHeight).onClick([this] {
        // The label says "deleted" only if the removal did not throw; after a failure it keeps its
        // former text and a message box gives the reason.
        try {
            Datacenter::removePlayerHeros();
            m_playerhero_state->text(tr("SETTING.DELETED"));
        } catch (const FileError& error) {  // a read-only folder
            panel<ui_msgbox>().Show(Translate::StrFormat("MSG.NOT_DELETED", error.what()));
        }
    });
    m_playerhero_state = &heroes.add<Label>("state").grow();
    m_tg_dev_mode = &addSwitch(page, "developer", "SETTING.DEVELOPER", false, setDevSwitch);
}

void ui_setting::addVolume(Widget& page, const char* name, const char* captionKey, float value,
                           void (*set)(float)) {
    Widget& line = addLine(page, name, captionKey);
    Slider& slider = line.add<Slider>(name).size(kControlWidth, kLineHeight).setValueSilently(value);
    Label& amount = line.add<Label>("amount", percent(value));
    // The label is captured by reference, which holds because it belongs to the same row as the
    // slider and is no local of this function.
    slider.onChange([this, set, &amount](float volume) {
        set(volume);
        amount.text(percent(volume));
        m_dirty = true;
    });
}

// The setter is a plain function pointer, so a lambda passed here must capture nothing. The toggle
// is returned so that the caller can go on to disable it or keep it.
Toggle& ui_setting::addSwitch(Widget& page, const char* name, const char* captionKey, bool value,
                              void (*set)(bool)) {
    return addLine(page, name, captionKey).add<Toggle>(name, "", value).onChange([this, set](bool on) {
        set(on);
        m_dirty = true;
    });
}

DropDown& ui_setting::addChoice(Widget& page, const char* name, const char* captionKey,
                                std::initializer_list<const char*> entryKeys, int value, void (*set)(int)) {
    DropDown& choice = addLine(page, name, captionKey).add<DropDown>(name).size(kControlWidth, kLineHeight);
    for (const char* key : entryKeys) choice.addOption(tr(key));
    // The starting value goes in before the handler is attached, so building the page neither
    // calls the setter nor marks the settings as changed.
    return choice.setValueSilently(value).onChange([this, set](int entry) {
        set(entry);
        m_dirty = true;
    });
}

// The buttons stay off for as long as the panel lasts: one download a visit to the menu is enough.
void ui_setting::DownloadPlayerHeros() {
    m_btn_playerhero_update->enabled(false);
    m_btn_playerhero_delete->enabled(false);
    m_playerhero_state->text(tr("SETTING.UPDATING"));
    const std::optional<std::string> body = RUVAWWWHelper::Get(kPlayerHeroesPath);
    // Empty both when no body came and when the body could not be read as an envelope; the warning
    // below says "no reply" for either.
    const std::optional<RspCommonJson> reply = body ? readEnvelope(*body) : std::nullopt;
    // A payload that cannot be read leaves the heroes the player had.
    const bool stored = reply && reply->ok() && GameDB::savePlayerHeros(reply->payload);
    // Loading comes after storing, so the heroes in memory are replaced only once the new ones are
    // saved. If loading then leaves none, the update still counts as failed.
    if (stored) Datacenter::loadPlayerHeros();
    const bool updated = stored && Datacenter::playerheros;
    if (!updated) Log::warning("player heroes were not updated: {0}", reply ? reply->ToString() : "no reply");
    m_playerhero_state->text(tr(updated ? "SETTING.UPDATED" : "SETTING.UPDATE_FAILED"));
}

void ui_setting::updateCacheSize() {
    // The size is written into the button's own caption, so this must run again after each
    // cleaning.
    m_btn_cache_clean->text(strFormat("{0}({1:F2}MB)", tr("SYS.CACHE_CLEAN"), CacheManager::getCacheSize()));
}
