// The statistics and the history of one game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/const/stories.h"
#include "state/records/fwd.h"
#include "state/records/loose_value.h"

struct DataHistoryRecord {
    int year = 0;
    int month = 0;
    int xun = 0;
    HistoryRecordType type{};
    std::vector<LooseValue> param;  // the names of those concerned

    void fields(JsonFields& field);
};

struct DataStatics {
    int save_count = 0;
    std::vector<DataHistoryRecord> history;  // oldest first

    // Filled in when the game is won.
    int storyid = 0;
    int storyver = 0;
    std::string storyname;
    std::string author;
    std::int64_t completetime = 0;  // seconds since 1970, UTC
    std::int64_t playtime = 0;      // seconds
    int syear = 0, smonth = 0, sxun = 0;
    int year = 0, month = 0, xun = 0;
    std::string groupname;
    CONST::STORYDIFF diff{};

    // Counters that are kept in the file, but that no rule advances.
    int dev_kaifa_count = 0, dev_zb_count = 0, dev_zb_soldier_count = 0, dev_build_weapon_count = 0;
    std::vector<int> dev_build_weapons, dev_xuncha;
    int dev_trade_count = 0, dev_trade_sell_count = 0, dev_trade_buy_count = 0;
    int war_train_count = 0, war_chubing = 0, war_yunshu = 0, war_damage_soldier = 0, war_lose_soldier = 0;
    int rc_yidong = 0, rc_sousuo = 0, rc_dengyong_count = 0, rc_dengyong_succ_count = 0,
        rc_baojiang_count = 0;
    int jimou_count = 0, jimou_succ_count = 0, jilue_count = 0;
    int jilue_succ_count = 0;  // not saved

    void fields(JsonFields& field);
};
