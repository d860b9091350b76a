// The tutorial: the lessons that the scenario of that id plays on top of ordinary play. The game calls it
// at the start of each of the player's turns and after each command of a building's menu; it watches for
// what the current lesson asks, marks it done, and goes on to the next lesson. Every other scenario passes
// through untouched. What it remembers lasts for the process, not the game, so a loaded tutorial begins
// its lessons again and checks them against what the game already holds.
#pragma once

#include <string>
#include <vector>

#include "ports/plug.h"
#include "ports/tutorial.h"
#include "state/map/grid_xy.h"
#include "state/records/const/heroes.h"
#include "state/records/fwd.h"

/// The steps, in the order in which the tutorial takes them; the market comes before the farm.
enum class TURTAILS {
    T1 = 0,
    DEV_NONGCHANG = 1,
    DEV_SHICHANG = 2,
    DEV_BINGSE = 3,
    DEV_DUANYECHANG = 4,
    ZHENGBING = 5,
    SHENGCHANBINGZHUANG = 6,
    ENEMY_ATTACK = 7,
    PLAYER_DEFEND = 8,
    END = 9,
};

namespace TurtalHelper {

inline constexpr int m_storyid = 100;
inline constexpr int kCmdZhengbing = 13;  // the building menu's conscription
inline constexpr int kCmdShengchanbingzhuang = 14;
inline constexpr GridXY kEnemyArrival{14, 4};
inline constexpr int kHurriedShortBy = 10;  // the durability that a hurried facility still lacks

struct State {
    DataHero* m_hero_eldest = nullptr;  // the player's lord, whose legion must have a free hero
    DataHero* m_hero_second = nullptr;  // the guide, who speaks every lesson
    DataHero* m_hero_third = nullptr;
    DataGroup* m_group_player = nullptr;
    DataCity* m_city_player = nullptr;
    DataCity* m_city_enemy = nullptr;
    std::string m_text_nongchang;  // the facilities and commands, in their colours
    std::string m_text_shichang;
    std::string m_text_bingshe;
    std::string m_text_duanyechang;
    std::string m_text_zhengbing;
    std::string m_text_shengchanbingzhuang;
    std::vector<TURTAILS> m_turtail_completed_list;  // in the order recorded; END may come more than once
    TURTAILS cur_tutails = TURTAILS::T1;
};

/// The tutorial's memory, for the lessons and for tests.
State& state();

bool isTurtailStory(const DataStory& story);
/// At every start of the big map with the tutorial, new game or loaded.
void Init();
/// Runs the steps once. `cell` is the building command that has just been carried out, or null at the
/// start of a turn. Waits for the lessons it shows.
void Turtail(const ui_dynmenu_cell* cell);

bool isTurialCompleted(TURTAILS step);
bool isNoFreeHero();
/// Brings the force's unfinished facilities close to finished.
void FastBuilding(const DataGroup& force);
bool DelectTaskBuild(const DataGroup& force, CONST::TASKTYPE type, int sheshiType);
bool IsSheshiBuildCompeleted(const DataGroup& force, int sheshiType);
/// An army of the enemy city's legion is on the map.
bool IsEnemeyAttack();
void OpenTurtailBar(std::string text);
void CloseTurtailBar();

// The lessons. Each waits until its last box has been clicked away.
void Turtail_1();
void Turtail_2();
void Turtail_3();
void Turtail_4();
void Turtail_5();
void Turtail_6();
void Turtail_7();
void Turtail_8();
void Turtail_9();
void Turtail_end();
void Turtail_no_mp();

}  // namespace TurtalHelper

/// Answers the game's calls while the big map is open.
class TutorialDriver : public ports::TutorialPort {
public:
    void Init() override { TurtalHelper::Init(); }
    void Turtail(const ui_dynmenu_cell* carriedOut) override { TurtalHelper::Turtail(carriedOut); }

private:
    ports::Plug<ports::TutorialPort> m_plug{*this};
};
