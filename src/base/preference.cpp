/*
 * Keeps the settings in plain variables, which the getters read without touching the store.
 * Retrieve fills them from SettingsStore and must run before the getters give stored values; until
 * then the initial values below hold. Most setters change memory only and wait for Save, which
 * writes both volumes and the savedInts table in one go. The agreement version, developer switch,
 * language, likes and resource list go to the store in their own setters, so Save leaves them out.
 */
#include "base/preference.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "base/strings.h"
#include "base/translate.h"

namespace Preference {
namespace {

constexpr float kDefaultVolume = 0.5f;
constexpr int kMiddleDetail = 1;
constexpr int kHighDetail = 2;
enum MessageBit { kFirstLegion = 1, kOtherLegions = 2, kOtherForces = 4 };

float m_bgm_volume = kDefaultVolume;
float m_eff_volume = kDefaultVolume;
int m_voice_enable = 1;
int m_gametips_enable = 1;
// One bit for each MessageBit. 255 sets those three and five more, which showMessages leaves as
// they are.
int m_msglist_mask = 255;
int m_multithreading = 0;
int m_nature_evt = 0;
int m_gfx_smoke = 1;
int m_gfx_water = 1;
int m_gfx_4season = 0;
int m_gfx_mapdetail = kHighDetail;
int m_gfx_compress_tex = 1;
int m_gfx_use_cache = 1;
int m_auto_save_option = 1;
int m_mapsharp_option = 1;
int m_render_style = 1;
int m_agreement_ver = 0;
int m_dev_switch = 0;
// Empty when the store holds no such text, which callers can tell from a text of no length.
std::optional<std::string> m_sm_today_likes;
std::string m_sys_language = LANG::ZHS;
std::vector<int> m_res_list;

std::function<void()> g_volumeListener;

// Two processors give false, three give true.
bool hasSpareProcessors() { return Platform::facts().processorCount > 2; }

struct SavedInt {
    const char* key;
    // A reference, so that Retrieve assigns to the setting's own variable through the table.
    int& value;
    // What Retrieve assigns when the key is missing; it may differ from the variable's initial
    // value. auto_save starts at 1, for example, but is 2 after loading a store without it.
    int whenMissing;
};

// The one list of keys for both Retrieve and Save, so a setting added here is loaded and saved
// alike. It is built at each call, so the processor count is asked for then and not during static
// initialisation.
std::vector<SavedInt> savedInts() {
    return {
        {"voice_enable", m_voice_enable, 1},
        {"msglist", m_msglist_mask, kFirstLegion},
        {"multithreading", m_multithreading, hasSpareProcessors()},
        {"nature_evt", m_nature_evt, 0},
        {"gfx_smoke", m_gfx_smoke, 1},
        {"gfx_water", m_gfx_water, 0},
        {"gfx_4season", m_gfx_4season, 0},
        {"gfx_mapdetail", m_gfx_mapdetail, kMiddleDetail},
        {"render_style", m_render_style, 1},
        {"gfx_compress_tex", m_gfx_compress_tex, 1},
        {"gfx_use_cache", m_gfx_use_cache, 1},
        {"auto_save", m_auto_save_option, 2},
        {"mapsharp", m_mapsharp_option, 1},
    };
}

// The value is stored before the listener runs, so a listener that calls the getters sees the new
// volume. It runs even when the volume is unchanged.
void setVolume(float& setting, float volume) {
    setting = keepWithin(volume, 0, 1);
    if (g_volumeListener) g_volumeListener();
}

// Changes one bit and keeps the rest: a mask of 1 with kOtherForces switched on becomes 5, and
// switched off again 1.
void showMessages(MessageBit bit, bool on) {
    m_msglist_mask = on ? m_msglist_mask | bit : m_msglist_mask & ~bit;
}

// Drops pieces that are no numbers: "3,x,7" gives 3 and 7. An empty text splits into one empty
// piece, which does not parse, so the list is empty.
std::vector<int> parseIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : Strings::split(text, ','))
        if (const auto id = Strings::parseInt(piece)) ids.push_back(*id);
    return ids;
}

}  // namespace

void Retrieve() {
    // Comes first, so that the reads below see the file as it is now.
    SettingsStore::reload();
    // The volumes go through their setters, which bound a stored value and tell a listener that is
    // already registered.
    setBGM_volume(SettingsStore::getFloat("bgm_volume", kDefaultVolume));
    setEFF_volume(SettingsStore::getFloat("eff_volume", kDefaultVolume));
    for (const SavedInt& setting : savedInts())
        setting.value = SettingsStore::getInt(setting.key, setting.whenMissing);
    // A stored 2 becomes 1 in memory. So setGfxMapDetail(2) holds until the next Retrieve, even if
    // Save has stored it.
    if (m_gfx_mapdetail == kHighDetail) {
        m_gfx_mapdetail = kMiddleDetail;
        Log::warning("A BUG NEED FIX:replace GfxMapDetail from HIGH to MID");
    }
    Log::info(
        "retrieve "
        "bgm={0},sfx={1},msglist={2},mt={3},nature={4},smoke={5},water={6},4season={7},mapdetail={8},"
        "compress={9},cache={10},mapsharp={11}",
        m_bgm_volume, m_eff_volume, m_msglist_mask, MultiThreadingEnable(), NatureEvtEnable(), m_gfx_smoke,
        m_gfx_water, m_gfx_4season, m_gfx_mapdetail, m_gfx_compress_tex, m_gfx_use_cache, m_mapsharp_option);

    m_agreement_ver = SettingsStore::getInt("agr_ver");
    m_dev_switch = SettingsStore::getInt("dev_switch");
    m_sm_today_likes = SettingsStore::getString("sm_today_likes");
    // A missing language gives LANG::UNKNOWN, not the initial value of the variable.
    m_sys_language = SettingsStore::getString("sys_language").value_or(LANG::UNKNOWN);
    m_res_list = parseIds(SettingsStore::getString("res_list").value_or(""));
}

void Save() {
    Json::Object values{{"bgm_volume", m_bgm_volume}, {"eff_volume", m_eff_volume}};
    // Collected first and handed over together, because each call to the store writes the whole
    // file.
    for (const SavedInt& setting : savedInts()) values.set(setting.key, setting.value);
    SettingsStore::setAll(values);
}

float BGM_volume() { return m_bgm_volume; }
void setBGM_volume(float volume) { setVolume(m_bgm_volume, volume); }
float EFF_volume() { return m_eff_volume; }
void setEFF_volume(float volume) { setVolume(m_eff_volume, volume); }

// There is one listener: a new one replaces the last, and an empty function ends the listening.
void onVolumeChanged(std::function<void()> listener) {
    g_volumeListener = std::move(listener);
    if (g_volumeListener) g_volumeListener();
}

bool Voice_enable() { return m_voice_enable != 0; }
void setVoice_enable(bool on) { m_voice_enable = on; }

bool msgListShowMySB1() { return (m_msglist_mask & kFirstLegion) != 0; }
void setMsgListShowMySB1(bool on) { showMessages(kFirstLegion, on); }
bool msgListShowMySBN() { return (m_msglist_mask & kOtherLegions) != 0; }
void setMsgListShowMySBN(bool on) { showMessages(kOtherLegions, on); }
bool msgListShowEnemy() { return (m_msglist_mask & kOtherForces) != 0; }
void setMsgListShowEnemy(bool on) { showMessages(kOtherForces, on); }

bool MultiThreadingEnable() { return m_multithreading > 0; }
// A request to switch it on is stored as 0 without spare processors, so Save writes 0 too.
void setMultiThreadingEnable(bool on) { m_multithreading = on && hasSpareProcessors(); }
int AutoSaveOption() { return m_auto_save_option; }
void setAutoSaveOption(int option) { m_auto_save_option = option; }
bool GameTipsEnable() { return m_gametips_enable == 1; }
void setGameTipsEnable(bool on) { m_gametips_enable = on; }

bool NatureEvtEnable() { return m_nature_evt > 0; }
void setNatureEvtEnable(bool on) { m_nature_evt = on; }
bool GfxSmokeEnable() { return m_gfx_smoke > 0; }
void setGfxSmokeEnable(bool on) { m_gfx_smoke = on; }
bool GfxWaterEnable() { return m_gfx_water > 0; }
void setGfxWaterEnable(bool on) { m_gfx_water = on; }
bool Gfx4Season() { return m_gfx_4season > 0; }
void setGfx4Season(bool on) { m_gfx_4season = on; }
int GfxMapDetail() { return m_gfx_mapdetail; }
void setGfxMapDetail(int detail) { m_gfx_mapdetail = detail; }
int RenderStyle() { return m_render_style; }
void setRenderStyle(int style) { m_render_style = style; }
int MapSharpOption() { return m_mapsharp_option; }
void setMapSharpOption(int option) { m_mapsharp_option = option; }
// Only 1 counts as on, unlike the tests for more than 0 above: a stored 2 reads as off.
bool MapTexCompress() { return m_gfx_compress_tex == 1; }
void setMapTexCompress(bool on) { m_gfx_compress_tex = on; }
bool UseCache() { return false; }
void setUseCache(bool on) { m_gfx_use_cache = on; }

int AgreementVer() { return m_agreement_ver; }
void setAgreementVer(int version) { SettingsStore::set("agr_ver", m_agreement_ver = version); }
bool DevSwitch() { return m_dev_switch == 1; }
// The assignment yields the int, so the store receives 0 or 1, the kind of value getInt reads
// back.
void setDevSwitch(bool on) { SettingsStore::set("dev_switch", m_dev_switch = on); }
std::string SysLanguage() { return m_sys_language; }
void setSysLanguage(std::string language) {
    SettingsStore::set("sys_language", m_sys_language = std::move(language));
}

std::optional<std::string> SMTodayLikes() { return m_sm_today_likes; }

void setSMTodayLikes(std::string likes) {
    // The store gets its copy before the text is moved away; the other order would store a
    // moved-from string.
    SettingsStore::set("sm_today_likes", likes);
    m_sm_today_likes = std::move(likes);
}

std::vector<int> ResList() { return m_res_list; }

// Writes the form that parseIds reads, order included: 3 and 7 become "3,7".
void setResList(const std::vector<int>& ids) {
    m_res_list = ids;
    std::vector<std::string> pieces;
    pieces.reserve(ids.size());
    for (const int id : ids) pieces.push_back(std::to_string(id));
    SettingsStore::set("res_list", Strings::join(pieces, ","));
}

}  // namespace Preference
