// The tuning of the computer forces. Lists of five are indexed by AI_BUILDING_STATE.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "state/records/fwd.h"

struct AIMetric {
    // How much a building in each state wants to take each action.
    std::vector<int> neizheng_sheshi;
    std::vector<int> junshi_sheshi;
    std::vector<int> xunlian;
    std::vector<int> xuncha;
    std::vector<int> sousuo;
    std::vector<int> baojiang;
    std::vector<int> keji;
    std::vector<int> dengyong;
    std::vector<int> bingzhuang;
    std::vector<int> mubing;
    std::vector<int> attack;
    std::vector<int> defend;
    std::vector<int> transport;
    std::vector<int> moulue;
    std::vector<int> jimou;

    // How an army scores a target.
    std::vector<int> onestep;   // it is reached in one move
    std::vector<int> movestep;  // lost for each tile of the way
    std::vector<int> occupycity;
    std::vector<int> occupystation_harbour;
    std::vector<int> one_shot_kill;
    std::vector<int> damage_multip;     // factor of damage dealt
    std::vector<int> be_damage_multip;  // factor of damage taken

    // Scores of tactics and stratagems, which no rule database changes.
    static constexpr int zf_push_to_fire = 100;
    static constexpr float zf_make_confuse = 0.2f;
    static constexpr int buf_metric = 100;
    static constexpr int jm_miehuo_base = 500;
    static constexpr int jm_weibao_base = 300;
    static constexpr int jm_raoluan_base = 300;
    static constexpr int jm_zhenjing_base = 500;
    static constexpr int jm_yaoshu_base = 60;
    static constexpr int jm_luolei_base = 75;

    void fields(JsonFields& field);
};

struct AICfg {
    using PerState = std::array<int, 5>;

    std::optional<AIMetric> metric;
    int front_defend_range = 4;          // enemies this near make a building a front line
    int army_risk_max_effect_range = 4;  // how far an army's threat is felt
    std::array<int, 4> ai_start_attack_min_month{6, 5, 4, 2};  // months of peace, by difficulty
    PerState ai_army_start_min_soldier{5000, 5000, 5000, 3000, 1500};
    int rs_baojiang_thld = 87;  // heroes this loyal or less are rewarded

    // What a building keeps for itself.
    PerState ai_building_city_min_soldier{10000, 10000, 4000, 2000, 6000};
    PerState ai_building_station_min_soldier{8000, 6000, 1000, 1000, 3000};
    PerState ai_building_harbour_min_soldier{8000, 6000, 1000, 1000, 3000};
    PerState ai_building_min_gold{5000, 10000, 5000, 3000, 10000};
    PerState ai_building_min_food{10000, 100000, 20000, 20000, 100000};
    PerState ai_building_min_wp{0, 10000, 5000, 0, 10000};
    PerState ai_building_min_bigwp{0, 1, 0, 0, 0};
    PerState ai_hero_num_minimal{10, -1, 10, 3, -1};

    void fields(JsonFields& field);
};
