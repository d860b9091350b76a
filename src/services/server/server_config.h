// The configuration that the game's web server offers at start-up, kept as a local copy so that the last
// good one serves when the server cannot be reached.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

class JsonFields;

struct Agreement {
    int version = 0;
    std::string title;
    std::string content;

    void fields(JsonFields& field);
};

/// The diagnostics switches. Each start of the big map copies the log switches to their channels.
struct SysCfg {
    bool CrashReportEnable = true;
    bool LogCommonEnable = false;
    bool LogNeizhengEnable = false;
    bool LogJunshiEnable = false;
    bool LogArmyEnable = false;
    bool LogArmydeleEnable = false;
    bool LogTaskEnable = false;
    bool LogPathCalcEnable = false;

    void fields(JsonFields& field);
};

/// Sets the channels of the computer's planners and of path finding.
void applyLogSwitches(const SysCfg& cfg);

/// By default: the socket entry of the setting "story_socket_server", when there is one, then the story
/// endpoint of the server root by HTTPS and by HTTP. Nothing without a root.
std::vector<std::string> defaultStoryServers();

struct GameService {
    std::vector<std::string> storyservers = defaultStoryServers();
    std::optional<std::string> multiplayserver;

    void fields(JsonFields& field);
};

struct Meridox2Param {
    std::string lastVersion;
    std::optional<std::string> lastExVersion;
    std::string news;
    Agreement agreement;
    SysCfg sysCfg;
    std::optional<Json> gameCfg;
    int patchVersion = 0;  ///< below 0 the local patch goes; above 0 a newer one is on offer
    std::optional<std::string> lastErr;
    std::optional<GameService> gameservice;

    void fields(JsonFields& field);
};

/// The title of the permissions that the program uses, and their description.
struct UserPermissionDescription {
    std::string title;
    std::string contents;

    void fields(JsonFields& field);
};

inline constexpr char meridox2paramfile[] = "meridox2param.json";

/// Nothing for a text that is not such a configuration.
std::optional<Meridox2Param> readServerCfg(std::string_view text);
/// The ids of local content that the server may report updates for: packs, then custom scenarios.
std::string checkUpdateList();
