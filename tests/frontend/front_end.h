// The real application without a display, worked by the commands of meridox-drive.
#pragma once

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "app/application.h"
#include "base/preference.h"
#include "base/translate.h"
#include "drive/script.h"
#include "engine/app/app.h"
#include "engine/widgets/widgets.h"
#include "support/world.h"

class FrontEnd {
public:
    explicit FrontEnd(std::string language = LANG::EN, engine::IVec2 screen = engine::screen::kInitialSize)
        : app({.display = engine::Display::None, .size = screen}) {
        Preference::setSysLanguage(std::move(language));
        m_game.emplace().start();
    }

    ~FrontEnd() {
        m_game.reset();
        resetGameState();
        Translate::setLanguage(LANG::ZHS);
        Translate::setTable({});
    }

    /// Commands separated by ';'.
    void play(std::string commands) {
        std::ranges::replace(commands, ';', '\n');
        std::istringstream script(commands);
        std::ostringstream ignored;
        drive::runScript(script, ignored);
    }

    void openMainMenu() { play("wait start/tap; click tap; idle"); }

    engine::Widget& widget(std::string_view path) const { return engine::Canvas::current()->get(path); }

    /// Steps the game until the condition holds, for at most two minutes of this machine's own time. Servers
    /// answer in real time, and a loaded machine is slow to let them, however fast the game's own clock runs.
    bool settles(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline || app.quitting()) return false;
            app.step();
        }
        return true;
    }

    engine::App app;

private:
    std::optional<Application> m_game;
};
