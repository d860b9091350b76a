// A scene of panels that a test clicks as a player would:
//
//     World world;  ...  world.start();     // if the panel shows records; before the screen
//     PanelScreen screen;                   // PanelScreen screen(LANG::EN) for real texts in place of keys
//     auto asked = screen.ask([] { return panel<ui_confirm>().Show("March?"); });
//     screen.click("confirm/ok");
//     EXPECT_TRUE(asked.answer());
//
// It needs no GL, unless MERIDOX_SNAPSHOTS names a folder for `snapshot` to write to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/app/app.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/widgets.h"
#include "services/device/device_helper.h"
#include "ui/panels/registry.h"

/// A call that may still be waiting for the player.
template <class Answer>
struct Asked {
    bool done() const { return result->has_value(); }
    /// Throws std::bad_optional_access while the call still waits.
    const Answer& answer() const { return result->value(); }

    std::shared_ptr<std::optional<Answer>> result = std::make_shared<std::optional<Answer>>();
    tasks::Task task = {};
};

class PanelScreen {
public:
    /// With a language, the text table is loaded, until the screen goes.
    explicit PanelScreen(const char* language = nullptr, engine::IVec2 size = engine::screen::kInitialSize);
    ~PanelScreen();

    /// Starts `call` as a task of the scene, and steps a frame.
    template <class Call>
    auto ask(const Call& call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            return ask([call] { return call(), std::monostate{}; });
        } else {
            Asked<decltype(call())> asked;
            asked.task = tasks::scene().start([call, result = asked.result] { result->emplace(call()); });
            app.step();
            return asked;
        }
    }

    // These throw when the widget cannot be reached. Afterwards, whoever waited for the click has gone on.
    void click(std::string_view path);
    void clickText(std::string_view text);

    engine::Canvas& canvas() const { return *engine::Canvas::current(); }
    /// The text of a label or a button.
    std::string text(std::string_view path) const;
    bool isShown(std::string_view path) const;
    /// Whether any label in sight contains the text.
    bool shows(std::string_view text) const { return engine::driver::shows(canvas(), text); }

    void snapshot(const std::string& name);
    /// Leaves the scene for a fresh one.
    void reload();

    engine::App app;

private:
    DeviceHelper::Watcher m_watcher;
};
