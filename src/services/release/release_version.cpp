/*
 * Sets the application up at start and then serves as its single, globally reachable instance. The
 * constructor runs the steps in a fixed order: the channel is settled before the crash reporter is
 * configured with it, and preferences are retrieved before the language is chosen from them. Its
 * reporter receives later parameters too. The free functions supply the locale, the language and
 * the installation id used on the way.
 */
#include "services/release/release_version.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/rewards.h"
#include "base/settings_store.h"
#include "base/translate.h"
#include "services/device/device_helper.h"

namespace {

// Does not own the object. Set as the constructor's last step, so Instance() throws for anything
// called during the set-up, and again once the object is destroyed.
ReleaseVersion* g_instance = nullptr;

const char* channelFor(const Platform::Facts& facts) {
    // Asked before the system, so the editor gets the same channel on every system.
    if (facts.editor) return APPChannel::QUVO;
    switch (facts.system) {
        case Platform::System::Android: return APPChannel::QUVO;
        case Platform::System::IOS: return APPChannel::STORE_C;
        case Platform::System::Windows: return APPChannel::PC_TEST;
        default: return APPChannel::UNKNOWN;
    }
}

void chooseChannel() {
    // Changes a copy and puts it back whole, which keeps the other facts as they were.
    Platform::Facts facts = Platform::facts();
    facts.channel = channelFor(facts);
    Log::info("channel={0}", facts.channel);
    Platform::setFacts(std::move(facts));
}

void chooseLanguage() {
    // Detects only while no language is known, so one already set is kept over the system's
    // locale.
    if (Preference::SysLanguage() == LANG::UNKNOWN)
        Preference::setSysLanguage(languageOfLocale(systemLocale()));
    Translate::setLanguage(Preference::SysLanguage());
    Log::info("detect syslanguage:{0}", Preference::SysLanguage());
}

}  // namespace

ReleaseVersion::ReleaseVersion(std::unique_ptr<CrashReporter> reporter) : m_reporter(std::move(reporter)) {
    Log::info("core={0},freq={1}Mhz,mem={2}MB,supportTextureFormat={3}", Platform::facts().processorCount,
              DeviceHelper::processorMHz(), DeviceHelper::systemMemoryMB(),
              DeviceHelper::supportedTextureFormats());
    Log::info("GLES VERSION={0}", DeviceHelper::getGLESVersion());
    chooseChannel();
    Preference::Retrieve();
    product_server_root = SettingsStore::getString("product_server_root").value_or("");
    dev_server_root = SettingsStore::getString("dev_server_root").value_or("");
    CrashReportInit();
    chooseLanguage();
    Rewards::init();
    meridox2param.gameservice.emplace();
    g_instance = this;
}

ReleaseVersion::~ReleaseVersion() { g_instance = nullptr; }

ReleaseVersion& ReleaseVersion::Instance() {
    if (!g_instance) throw std::logic_error("the application has not been started");
    return *g_instance;
}

const std::string& ReleaseVersion::getServerRoot() {
    // Outside the editor the switch is forced back on each call, so choosing the local server has
    // an effect in the editor alone.
    if (!Platform::inEditor()) m_server_switch = SERVER_SWITCH::FROM_SERVER;
    return m_server_switch == SERVER_SWITCH::FROM_LOCAL ? dev_server_root : product_server_root;
}

bool ReleaseVersion::isDeveloper() const { return DevEnable || Platform::inEditor(); }

void ReleaseVersion::CrashReportSetParam(std::string_view key, std::string_view value) const {
    m_reporter->setParam(key, value);
}

void ReleaseVersion::CrashReportInit() {
    const std::string user = installationId();
    // Configured before it may be started, so the reporter knows channel, build and user from its
    // first moment.
    m_reporter->configure(Platform::facts().channel, ex_version_code, user);
    m_capturesLog = Platform::isMobile() && !Platform::inEditor();
    if (m_capturesLog) m_reporter->start();
    Log::info("crash reporter: channel={0},build={1},user={2}", Platform::facts().channel, ex_version_code,
              user);
}

std::string_view systemLocale() {
    // In POSIX order of precedence; a variable that is set but empty counts as unset. The view
    // points into the environment, so it must be used before that variable changes.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

bool isStoreChannel() { return Platform::facts().channel == APPChannel::QUVO; }

std::string installationId() {
    constexpr std::string_view kKey = "installation_id";
    // The first call draws a random 64-bit number and stores it as decimal text; later calls
    // return the stored one, so the id stays the same between runs as long as the settings last.
    if (const auto known = SettingsStore::getString(kKey)) return *known;
    std::random_device entropy;
    const std::string id = std::to_string(std::uniform_int_distribution<std::uint64_t>{}(entropy));
    SettingsStore::set(kKey, id);
    return id;
}

std::string languageOfLocale(std::string_view locale) {
    // Keeps what precedes the first separator: "ja_JP.UTF-8" gives "ja". Without a separator the
    // whole text counts, so an empty locale or "C" ends as English, and "zh_TW" gives ZHS just as
    // "zh_CN" does.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "zh") return LANG::ZHS;
    if (language == "ja") return LANG::JPN;
    if (language == "ko") return LANG::KOR;
    return LANG::EN;
}
