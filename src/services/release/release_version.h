// What the program knows of its own release. One object lives from the first scene to the end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/build_info.h"
#include "services/release/crash_reporter.h"
#include "services/server/bug_report.h"
#include "services/server/server_config.h"

enum class SERVER_SWITCH { FROM_SERVER, FROM_LOCAL };

class ReleaseVersion {
public:
    /// Chooses the channel, reads the settings, starts the crash reporter and chooses the language.
    explicit ReleaseVersion(std::unique_ptr<CrashReporter> reporter = std::make_unique<CrashReporter>());
    ReleaseVersion(const ReleaseVersion&) = delete;
    ReleaseVersion& operator=(const ReleaseVersion&) = delete;
    ~ReleaseVersion();

    /// Throws std::logic_error when there is none.
    static ReleaseVersion& Instance();

    bool isTestVer() const { return !ex_verion_code_test.empty(); }
    std::string exVersionUI() const { return ex_version_code + ex_verion_code_test; }
    /// Empty when there is no server. Only the editor may use the development one.
    const std::string& getServerRoot();

    /// The player has been granted developer mode; in the editor he always has.
    bool isDeveloper() const;

    /// Whether every error in the log is taken for a crash, as it is on phones.
    bool capturesLog() const { return m_capturesLog; }
    void CrashReportSetParam(std::string_view key, std::string_view value) const;

    const ::Version Version = BuildInfo::version();
    const std::string ex_version_code = std::to_string(BuildInfo::kExVersionCode);
    std::string ex_verion_code_test;

    // Scheme and host, without a closing slash. They are settings of the same names, and empty by default.
    std::string product_server_root;
    std::string dev_server_root;
    SERVER_SWITCH m_server_switch = SERVER_SWITCH::FROM_SERVER;
    // In the editor only: story servers to test in place of those of the configuration.
    bool editor_serverlist_override = false;
    std::vector<std::string> editor_serverlist;

    std::string DevCode;  // a secret: never logged
    bool DevEnable = false;
    int DevUID = 0;

    // The game's web server. Each of these waits, and a failure changes nothing but the log.

    /// Fetches the configuration, and keeps it as the local copy when it reads: in memory until the game
    /// ends, when the data folder cannot be written.
    void getServerCfg();
    /// Puts the local copy, or the defaults, in force.
    void loadLocalSysCfg();
    /// Keeps the scenario patch on offer, when it reads.
    void getStoryPatch();
    /// Grants developer mode when the server accepts the code in the data folder.
    void loadDevInfo();
    bool CheckDevCode();
    /// Whether the player, as a developer, is the author of that scenario.
    bool checkDevPermission(int sid);
    /// Sends one report at a time; a second one during the first is dropped.
    void reportErr(const BugParam& param);

    Meridox2Param meridox2param;
    std::string meridox2param_lasterr;
    bool isSending = false;

private:
    void CrashReportInit();

    std::unique_ptr<CrashReporter> m_reporter;
    std::optional<std::string> m_unkeptCfg;
    bool m_capturesLog = false;
};

/// Whether this is the release for the store that asks for an agreement and notices of its own.
bool isStoreChannel();

/// Tells this installation from others. It is drawn at random on first use, and says nothing of the device.
std::string installationId();

/// The locale of the system, such as "ja_JP.UTF-8"; empty when none is set.
std::string_view systemLocale();
/// The code of LANG for a locale such as "ja_JP.UTF-8".
std::string languageOfLocale(std::string_view locale);
