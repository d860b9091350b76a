// Small records that belong to the running program, not to a game.
#pragma once

#include "state/records/cfg/limits.h"
#include "state/records/const/places.h"
#include "state/records/fwd.h"
#include "state/records/names.h"

/// What the big map shows. Never saved.
struct DataSysSetting {
    bool grid_enable = true;
    bool msglist_enable = false;
    bool nav_enable = false;
    bool sheshi_hud_enable = true;
    bool army_hud_enable = true;
    bool watch_enemy_action_enable = false;
};

/// A scenario author's overrides for trying out births; negative values change nothing.
struct DataDebugCfg {
    int fatherminage = -1;
    float babyrate = -1;

    void fields(JsonFields& field);
};

/// What a random game is dealt from.
struct RandomModeParam {
    int group_num = Cfg::RANDOM_MODE_CFG::DEFAULT_RANDOM_GROUP;
    int hero_num = Cfg::RANDOM_MODE_CFG::DEFAULT_RANDOM_HEROS;  // for each force
    int ref_story_id = 8;
};

/// The water levels of the generated map picture.
struct TestCfg {
    float water_high = -0.3f;
    float water_low = -0.35f;

    void fields(JsonFields& field);
};

/// A mystery reward.
struct MysterInfo {
    CONST::MYSTERY_TYPE type{};
    float val = 0;
    LanguageTexts descript;

    void fields(JsonFields& field);
};
