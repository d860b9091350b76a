// Changes of scene that the game asks for.
#pragma once

#include <functional>
#include <string_view>

namespace SCENE_NAME {
inline constexpr std::string_view BIGMAP = "bigmap";
inline constexpr std::string_view MAINMENU = "mainmenu";
inline constexpr std::string_view LOADGAME = "loadgame";
}  // namespace SCENE_NAME

namespace ports {

class ScenesPort {
public:
    virtual ~ScenesPort() = default;

    /// Starts the change and returns. The present scene's tasks are cancelled when it closes.
    virtual void loadScene(std::string_view name) = 0;
    /// Covers the screen, calls `whileCovered`, and waits until the screen is uncovered again.
    virtual void transition(const std::function<void()>& whileCovered) = 0;
};

ScenesPort& scenes();

}  // namespace ports
