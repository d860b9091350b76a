// The calendar and the options of a game, and what a scenario has to say about them.
#pragma once

#include <string>
#include <vector>

#include "state/records/const/stories.h"
#include "state/records/fwd.h"

constexpr int kXunsPerMonth = 3;
constexpr int kMonthsPerYear = 12;

struct DataStorySetting {
    int year = 2017;
    int month = 1;         // 1..12
    int xun = 1;           // 0..2
    int king = 0;          // the emperor
    std::vector<int> que;  // the forces still to act this turn; the first acts now

    CONST::STORYDIFF diff = CONST::STORYDIFF::DIFF_2;
    CONST::BATTLE_DEAD bdead = CONST::BATTLE_DEAD::LOW;
    CONST::LIFE life = CONST::LIFE::REAL;
    bool attchange = true;  // heroes grow with experience
    bool mapfog = false;
    bool datafog = false;  // other forces' numbers are hidden
    bool blood = true;     // kinship counts
    bool relation = true;  // likes and dislikes count
    bool like = true;      // affinity counts
    bool autopk = true;    // the player's duels play themselves
    bool disaster = false;
    bool playerheroin = false;
    bool babyheroin = false;  // children are born

    // Saved, but read by no rule.
    bool facechange = true;
    bool yaoshu = true;
    bool cuheroin = false;
    bool god = true;
    bool kind = true;
    bool locate = true;
    bool autoshezhan = true;

    // Not saved.
    DataHero* King = nullptr;
    bool land_wp_can_cross_forest = true;
    bool qiantan_can_cross_by_season = false;
    bool duquan_damage_by_season = false;

    std::string ToString() const;

    void fields(JsonFields& field);
};

/// For each option, the values that the player may choose and the index of the default.
struct DataStorySettingConstraint {
    std::vector<int> diffs{1, 2, 3};
    int diff_default_idx = 1;
    std::vector<int> bdeads{0, 1, 2};
    int bdead_default_idx = 1;
    std::vector<bool> attchanges{true, false};
    int attchange_default_idx = 0;
    std::vector<bool> facechanges{true, false};
    int facechange_default_idx = 0;
    std::vector<bool> yaoshus{true, false};
    int yaoshu_default_idx = 1;
    std::vector<int> lifes{0, 1};
    int life_default_idx = 0;
    std::vector<bool> gods;
    int god_default_idx = 0;
    std::vector<bool> mapfog{false, true};
    int mapfog_default_idx = 0;
    std::vector<bool> datafog{false, true};
    int datafog_default_idx = 0;
    std::vector<bool> bloods{true, false};
    int blood_default_idx = 0;
    std::vector<bool> relations{true, false};
    int relation_default_idx = 0;
    std::vector<bool> likes{true, false};
    int like_default_idx = 0;
    std::vector<bool> kinds{true, false};
    int kind_default_idx = 0;
    std::vector<bool> locates{true, false};
    int locate_default_idx = 0;
    std::vector<bool> autopks{true, false};
    int autopk_default_idx = 1;
    std::vector<bool> autoshezhans{true, false};
    int autoshezhan_default_idx = 1;
    std::vector<bool> playerherosin{true, false};
    int playerherosin_default_idx = 1;
    std::vector<bool> babyherosin{true, false};
    int babyherosin_default_idx = 1;
    std::vector<bool> zaihai{true, false};
    int zaihai_default_idx = 0;

    void fields(JsonFields& field);
};

/// The rules that a scenario sets for itself.
struct DataStoryCfg {
    // Saved.
    bool allowcmdpk = true;  // armies may challenge to a duel
    bool allowcmdwj = true;
    int armyminsoldier = 1;    // fewest soldiers with which an army sets out
    std::string baichueffect;  // morale cost under the skill BAICHU: a number, or a percentage
    int luoleibasedamage = 2000;
    int aiattackmonth = 6;  // months before the computer attacks; negative leaves it to the AICfg
    bool grouplevelforplayer = false;
    bool cugroupin = false;  // custom forces may join
    int cuheronum = -1;      // custom heroes allowed; -1 is no limit

    // Switches that the scenario's script may turn off; not saved.
    bool ai_resource_hack_en = true;
    bool ai_hero_equal_en = true;
    bool ai_resource_equal_en = true;
    bool ai_dev_en = true;
    bool ai_zhengbing_en = true;
    bool ai_xuncha_en = true;
    bool ai_xunlian_en = true;
    bool ai_shengchan = true;
    bool ai_dengyong = true;
    bool ai_baojiang = true;
    bool ai_attack = true;
    bool ai_defend = true;
    bool ai_dev_junshisheshi = true;
    bool army_punish = true;
    bool ai_waijiao = true;
    bool ai_research_tech = true;
    bool story_start_camera_to_main_city = true;
    bool enemy_insight_report = true;
    bool player_turn_msg = true;
    bool adv_bar_en = true;
    bool adv_mystery_en = true;

    void fields(JsonFields& field);
};
