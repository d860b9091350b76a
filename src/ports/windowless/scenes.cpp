#include "ports/scenes.h"

#include <string>

#include "ports/plug.h"
#include "ports/windowless/transcript.h"

namespace ports {
namespace {

// No scene ever closes here: whoever drives the game decides what a request for another one means.
class WindowlessScenes final : public ScenesPort {
    void loadScene(std::string_view name) override { note({"loadScene", std::string(name)}); }

    void transition(const std::function<void()>& whileCovered) override {
        note({"transition"});
        whileCovered();
    }
};

}  // namespace

ScenesPort& scenes() {
    static WindowlessScenes windowless;
    return Plug<ScenesPort>::currentOr(windowless);
}

}  // namespace ports
