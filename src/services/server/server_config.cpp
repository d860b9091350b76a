/*
 * Fetches the configuration and the scenario patch from the web server and stores each only after
 * it has proved readable, so a bad reply leaves the last good copy in place. getServerCfg merely
 * stores the text; loadLocalSysCfg has to run afterwards for it to show in meridox2param. A
 * configuration that cannot be written waits in m_unkeptCfg, which loadLocalSysCfg prefers to the
 * file. The fields methods bind the members to their JSON names.
 */
#include "services/server/server_config.h"

#include "base/dbg.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "base/strings.h"
#include "base/translate.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/www.h"
#include "state/records/res_pack.h"
#include "state/records/story.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"

namespace {

constexpr std::string_view kStoryEndpoint = "/meridox2/client.php";

const char* osName() {
    // The editor asks as Android whatever system it runs on; outside it, systems other than the
    // two below send an empty name.
    if (Platform::inEditor()) return "android";
    switch (Platform::facts().system) {
        case Platform::System::Android: return "android";
        case Platform::System::IOS: return "ios";
        default: return "";
    }
}

/// From the system's language, not from the game's setting.
const char* serverLanguage() {
    const std::string language = languageOfLocale(systemLocale());
    // Simplified and traditional Chinese share one code, and a language not listed here is served
    // in English.
    if (language == LANG::ZHS || language == LANG::ZHT) return "cn";
    if (language == LANG::JPN) return "jp";
    if (language == LANG::KOR) return "kr";
    return "en";
}

std::string cfgPath(const ReleaseVersion& release) {
    return strFormat("/meridox2/cfg.php?os={0}&lang={1}&ver={2}&exver={3}&channel={4}", osName(),
                     serverLanguage(), release.Version.ToStringShort(), release.ex_version_code,
                     urlEncode(Platform::facts().channel));
}

}  // namespace

void Agreement::fields(JsonFields& field) {
    field("version", version);
    field("title", title);
    field("content", content);
}

// These names belong to the server's JSON, so renaming a member must leave its string alone.
void SysCfg::fields(JsonFields& field) {
    field("CrashReportEnable", CrashReportEnable);
    field("LogCommonEnable", LogCommonEnable);
    field("LogNeizhengEnable", LogNeizhengEnable);
    field("LogJunshiEnable", LogJunshiEnable);
    field("LogArmyEnable", LogArmyEnable);
    field("LogArmydeleEnable", LogArmydeleEnable);
    field("LogTaskEnable", LogTaskEnable);
    field("LogPathCalcEnable", LogPathCalcEnable);
}

// Copies off as well as on, so a channel that an earlier configuration opened is closed again.
void applyLogSwitches(const SysCfg& cfg) {
    Dbg::Inst.ai_common_switch = cfg.LogCommonEnable;
    Dbg::Inst.ai_junshi_switch = cfg.LogJunshiEnable;
    Dbg::Inst.ai_neizheng_switch = cfg.LogNeizhengEnable;
    Dbg::Inst.ai_army_common_switch = cfg.LogArmyEnable;
    Dbg::Inst.ai_army_deletgate_switch = cfg.LogArmydeleEnable;
    Dbg::Inst.pathcalc_switch = cfg.LogPathCalcEnable;
}

std::vector<std::string> defaultStoryServers() {
    std::vector<std::string> servers;
    const std::string socket = SettingsStore::getString("story_socket_server").value_or("");
    if (!socket.empty()) servers.push_back(socket);
    const std::string root = SettingsStore::getString("product_server_root").value_or("");
    const std::size_t host = root.find("://");
    // A missing root, or one without a scheme, ends the list here; a socket entry added above is
    // still returned.
    if (host == std::string::npos) return servers;
    const std::string rest = root.substr(host + 3) + std::string(kStoryEndpoint);
    servers.push_back("https://" + rest);
    servers.push_back("http://" + rest);
    return servers;
}

void GameService::fields(JsonFields& field) {
    field("storyservers", storyservers);
    field("multiplayserver", multiplayserver);
}

void Meridox2Param::fields(JsonFields& field) {
    field("lastVersion", lastVersion);
    field("lastExVersion", lastExVersion);
    field("news", news);
    field("agreement", agreement);
    field("sysCfg", sysCfg);
    field("gameCfg", gameCfg);
    field("patchVersion", patchVersion);
    field("lastErr", lastErr);
    field("gameservice", gameservice);
}

void UserPermissionDescription::fields(JsonFields& field) {
    field("title", title);
    field("contents", contents);
}

// Valid JSON that is not an object, such as [] or 3, gives nothing without a warning from here;
// both callers log the failure themselves. Exceptions other than JsonError pass through.
std::optional<Meridox2Param> readServerCfg(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        if (!json.isObject()) return std::nullopt;
        Meridox2Param param;
        readJson(json, param);
        return param;
    } catch (const JsonError& error) {
        Log::warning("{0}", error.what());
        return std::nullopt;
    }
}

// A pack with rid 7 and a custom scenario 12 give "res_pack_7,story_12". Scenarios that are not
// custom are left out, and so are null entries.
std::string checkUpdateList() {
    std::vector<std::string> ids;
    ids.reserve(Datacenter::res_pack_list.size() + Datacenter::rawStorys.size());
    for (const auto& pack : Datacenter::res_pack_list) ids.push_back(strFormat("res_pack_{0}", pack->rid));
    for (const auto& [sid, story] : Datacenter::rawStorys) {
        if (story && story->isCuStory()) ids.push_back(strFormat("story_{0}", sid));
    }
    return Strings::join(ids, ",");
}

// Sends the list of local content along with the request and keeps the answer for loadLocalSysCfg.
// No reply, an empty one or one that does not read changes neither the file nor m_unkeptCfg.
void ReleaseVersion::getServerCfg() {
    const WebForm form{{"checkupdate", checkUpdateList()}};
    const std::string path = cfgPath(*this);
    if (Platform::inEditor()) {
        Log::info("url:{0}", path);
        RUVAWWWHelper::PrintPostParam(form);
    }
    const std::optional<std::string> body = RUVAWWWHelper::Post(path, form);
    if (!body || body->empty()) return;
    // Parsed only as a test. What is stored is the server's text as received, so entries that
    // Meridox2Param does not know are kept too.
    if (!readServerCfg(*body)) return Log::warning("fetch cfg err...");
    // An older text left here would win over the file that is about to be written.
    m_unkeptCfg.reset();
    try {
        GameDB::writeTextFile(meridox2paramfile, *body);
    } catch (const FileError& error) {
        Log::warning("the configuration was not kept: {0}", error.what());
        // The new configuration still serves for this run, although the file could not be written.
        m_unkeptCfg = *body;
    }
}

// Takes the unwritten text if there is one, else the file. A missing or damaged text gives the
// defaults, and each call replaces meridox2param as a whole, so nothing from an earlier load
// survives.
void ReleaseVersion::loadLocalSysCfg() {
    const std::string text =
        m_unkeptCfg ? *m_unkeptCfg : GameDB::readTextFile(meridox2paramfile).value_or("");
    std::optional<Meridox2Param> read;
    if (!text.empty()) {
        read = readServerCfg(text);
        if (!read) Log::warning("read cfg err...");
    }
    meridox2param = read.value_or(Meridox2Param{});
    // Makes sure that a game service is there after loading; when the configuration names none,
    // its story servers come from the local settings.
    if (!meridox2param.gameservice) meridox2param.gameservice.emplace();
}

// Replaces the stored scenario patch with the server's, if it has one to give. A reply whose
// envelope reports no success is passed over without a warning.
void ReleaseVersion::getStoryPatch() {
    constexpr std::string_view kPath = "/meridox2/cfg.php?cmd=getstorypatch";
    if (Platform::inEditor()) Log::info("url:{0}", kPath);
    const std::optional<std::string> body = RUVAWWWHelper::Get(kPath);
    if (!body || body->empty()) return;
    const std::optional<RspCommonJson> reply = readEnvelope(*body);
    if (!reply) return Log::warning("the scenario patch reply is no envelope");
    if (!reply->ok()) return;
    // Decoding and storing have separate handlers, so the log tells a damaged patch from one that
    // could not be written.
    try {
        GameDB::decodeStory(reply->payload);  // only a patch that reads replaces the one there is
    } catch (const std::exception& error) {
        return Log::warning("the scenario patch is damaged: {0}", error.what());
    }
    try {
        // Stores the payload in its encoded form, just as it arrived; the decoded story above
        // served only as the test.
        GameDB::storeStoryPatch(reply->payload);
    } catch (const FileError& error) {  // a full disk or a read-only folder: the one there is stays
        Log::warning("the scenario patch was not kept: {0}", error.what());
    }
}
