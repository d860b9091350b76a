// The scene in which the game is played. It is entered with a new or a loaded game in Datacenter::curGame.
#pragma once

#include <functional>

#include "engine/app/scene.h"
#include "engine/widgets/canvas.h"
#include "frontend/scenes/error_capture.h"
#include "frontend/tutorial/turtal_helper.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/panels/contests/debate_stage.h"
#include "ui/panels/contests/duel_stage.h"
#include "ui/panels/hud/map_hud.h"
#include "ui/panels/registry.h"

class SceneBigMap : public engine::Scene {
public:
    /// Null in every other scene.
    static inline SceneBigMap* Inst = nullptr;
    /// Runs at every start of the scene, once the map is shown and before the game goes on. The developers'
    /// harness prepares its test cases here; nothing in the game sets it.
    static inline std::function<void()> AfterStartUp;

    SceneBigMap();
    ~SceneBigMap() override;

    /// Builds the map behind the loading panel, and plays until the player's first turn.
    void start() override;
    /// Winds down what works in the background, before the game is left or replaced. Waits.
    void AsyncQuit();

private:
    void load();

    engine::Canvas m_canvas;
    resRef m_panels{m_canvas};
    ErrorCapture m_errorCapture;
    // Whatever answers a port for as long as the map is open is a member from here on.
    MapHud m_hud;
    CommandDialogs m_dialogs;
    DuelStage m_duelStage{root()};
    DebateStage m_debateStage{root()};
    TutorialDriver m_tutorial;
};
