// Ids that have a fixed meaning. For every kind of record, 0 means none.
#pragma once

namespace CONST {

/// The application's id at the story service.
constexpr const char* app = "meridox2";

namespace GROUP {
constexpr int ID_INVALID = 0;
constexpr int ID_ROBBER_QIANG = 43;
constexpr int ID_ROBBER_YUE = 44;
constexpr int ID_ROBBER_WU = 45;
constexpr int ID_ROBBER_MAN = 46;
}  // namespace GROUP

namespace SUBGROUP {
constexpr int ID_INVALID = 0;
constexpr int ID_1 = 1;    // a force's own legion, led by its master
constexpr int MAX_SB = 8;  // legions per force
}  // namespace SUBGROUP

namespace SHESHI {
constexpr int ID_INVALID = 0;
}

namespace TASK {
constexpr int ID_INVALID = 0;
}

namespace ARMY {
constexpr int ID_INVALID = 0;
}

namespace CITY {
constexpr int ID_INVALID = 0;
constexpr int ID_NANPI = 4;
constexpr int ID_PINGYUAN = 5;
}  // namespace CITY

namespace HERO {
constexpr int ID_INVALID = 0;
constexpr int CUSTOM_HERO_ID_FROM = 4500;  // the eight heroes of the hero editor
constexpr int CUSTOM_HERO_ID_TO = 4507;
constexpr int ID_QELVOR = 4999;                  // the cameo hero
constexpr int CUSTOM_STORY_HERO_ID_FROM = 5000;  // heroes born or added during a game

constexpr int ID_TUTORIAL_LORD = 636;
constexpr int ID_TUTORIAL_HERO_1 = 99;
constexpr int ID_TUTORIAL_HERO_2 = 433;

constexpr int ID_TEST_HERO_1 = 290;
constexpr int ID_TEST_HERO_2 = 124;
constexpr int ID_TEST_HERO_3 = 546;
constexpr int ID_TEST_HERO_4 = 19;

// Stock speakers: the clerk, the envoy and the soldier.
constexpr int ID_NPC_WENGUAN = 716;
constexpr int ID_NPC_SHIZHE = 743;
constexpr int ID_NPC_WUJIANG = 744;
}  // namespace HERO

}  // namespace CONST
