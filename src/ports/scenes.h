// Changes of scene that the game asks for.
#pragma once

#include <functional>
#include <string_view>

namespace SCENE_NAME {
inline constexpr std::string_view PRESTART = "prestart";
inline constexpr std::string_view START = "start";
inline constexpr std::string_view STARTMODE = "startmode";
inline constexpr std::string_view SELECTSTORY = "selectstory";
inline constexpr std::string_view SELECTGROUP = "selectgroup";
inline constexpr std::string_view STORYSETTING = "storysetting";
inline constexpr std::string_view RANDOMETTING = "randommodesetting";
inline constexpr std::string_view HISTORY_RECORD = "history";
inline constexpr std::string_view BIGMAP = "bigmap";
inline constexpr std::string_view MAINMENU = "mainmenu";
inline constexpr std::string_view LOADGAME = "loadgame";
inline constexpr std::string_view CUSTOMHERO = "customhero";
}  // namespace SCENE_NAME

namespace ports {

class ScenesPort {
public:
    virtual ~ScenesPort() = default;

    /// Starts the change and returns. The present scene's tasks are cancelled when it closes.
    virtual void loadScene(std::string_view name) = 0;
    /// Covers the screen, calls `whileCovered`, and waits until the screen is uncovered again.
    virtual void transition(const std::function<void()>& whileCovered) = 0;
    /// Winds the big map's work down, before the game is left or replaced. Waits.
    virtual void AsyncQuit() {}
};

ScenesPort& scenes();

}  // namespace ports
