// The main menu, and the choice of how a new game begins.
#pragma once

#include "frontend/scenes/front_scene.h"

/// A column of buttons under the game's name.
class MenuScene : public FrontScene {
protected:
    explicit MenuScene(std::string_view name);

    engine::Button& addEntry(std::string name, std::string_view textKey, std::function<void()> action);
    /// An action that opens a dialog over the menu, which would otherwise show around the dialog's edges.
    std::function<void()> overEntries(std::function<void()> open);

private:
    engine::Widget& m_entries;
};

class SceneMainmenu : public MenuScene {
public:
    SceneMainmenu();

    void start() override;

private:
    static void ShowQuit();
};

class SceneStartMode : public MenuScene {
public:
    SceneStartMode();
};
