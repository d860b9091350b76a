// The merit and experience that heroes earn.
#pragma once

namespace Cfg {

/// Merit for actions; names with TONG, WU, ZHI, ZHENG or WP give attribute or weapon experience.
namespace Exp {
constexpr int ZHENGBING = 50;                       // conscription
constexpr int SHENGCHANBINGZHUANG_NORMAL = 50;      // producing small weapons
constexpr int SHENGCHANBINGZHUANG_BIG = 100;        // producing big weapons
constexpr int XUNCHA = 50;                          // patrol
constexpr int SHANGREN = 50;                        // trade
constexpr int YANJIUJIQIAO_L1 = 500;                // research of a level-1 technology
constexpr int YANJIUJIQIAO_L2 = 1000;               // research of a level-2 technology
constexpr int YANJIUJIQIAO_L3 = 1500;               // research of a level-3 technology
constexpr int YANJIUJIQIAO_L4 = 2500;               // research of a level-4 technology
constexpr int XUNLIAN = 50;                         // training
constexpr int SOUSUO_FIND_HERO = 100;               // a search finds a hero
constexpr int SOUSUO_FIND_GOLD = 50;                // a search finds gold
constexpr int SOUSUO_FIND_ITEM = 100;               // a search finds an item
constexpr int DENGYONG_ZAIYE = 100;                 // recruiting a free hero
constexpr int DENGYONG_OTHER = 200;                 // recruiting another force's hero
constexpr int WJ_QINSHAN_EXP_ADD = 50;              // gift: merit
constexpr int WJ_QINSHAN_ZHENG_EXP_ADD = 3;         // gift: government
constexpr int WJ_TONGMENG_SUCC_EXP_ADD = 500;       // alliance won: merit
constexpr int WJ_TONGMENG_SUCC_ZHENG_EXP_ADD = 5;   // alliance won: government
constexpr int WJ_TONGMENG_FAILD_EXP_ADD = 200;      // alliance refused: merit
constexpr int WJ_TONGMENG_FAILD_ZHENG_EXP_ADD = 5;  // alliance refused: government
constexpr int WJ_TONGMENG_SUCC_RELATION_ADD = 10;   // alliance won: relation gained
constexpr int WJ_TONGMENG_FAILD_RELATION_SUB = 10;  // alliance refused: relation lost
constexpr int WJ_STOPWAR_SUCC_EXP_ADD = 500;        // cease-fire won: merit
constexpr int WJ_STOPWAR_SUCC_ZHENG_EXP_ADD = 5;    // cease-fire won: government
constexpr int WJ_STOPWAR_FAILD_EXP_ADD = 50;        // cease-fire refused: merit
constexpr int WJ_STOPWAR_FAILD_ZHENG_EXP_ADD = 1;   // cease-fire refused: government
constexpr int WJ_STOPWAR_FAILD_RELATION_SUB = 10;   // cease-fire refused: relation lost
constexpr int WJ_YUANJUN_SUCC_EXP_ADD = 500;        // reinforcement granted: merit
constexpr int WJ_YUANJUN_FAILD_EXP_ADD = 100;       // reinforcement refused: merit
constexpr int WJ_YUANJUN_SUCC_ZHENG_EXP_ADD = 5;    // reinforcement granted: government
constexpr int WJ_YUANJUN_FAILD_ZHENG_EXP_ADD = 1;   // reinforcement refused: government
constexpr int JL_ERHU_FAILD_ZHI_EXP_ADD = 1;        // ERHU failed: intelligence
constexpr int JL_ERHU_SUCC_ZHI_EXP_ADD = 5;         // ERHU succeeded: intelligence
constexpr int JL_QUHU_FAILD_ZHI_EXP_ADD = 1;        // QUHU failed: intelligence
constexpr int JL_QUHU_SUCC_ZHI_EXP_ADD = 5;         // QUHU succeeded: intelligence
constexpr int JL_LIUYAN_FAILD_ZHI_EXP_ADD = 1;      // LIUYAN failed: intelligence
constexpr int JL_LIUYAN_SUCC_ZHI_EXP_ADD = 5;       // LIUYAN succeeded: intelligence
constexpr int NORMAL_ATTACK_WP_ADD = 1;             // normal attack: weapon
constexpr int NORMAL_ATTACK_WU_ADD = 1;             // normal attack: war
constexpr int NORMAL_ATTACK_EXP_ADD = 20;           // normal attack: merit
constexpr int NORMAL_ATTACK_CRITICAL_EXP_ADD = 20;  // critical normal attack: merit
constexpr int BE_NORMAL_ATTACK_WP_ADD = 1;          // attacked normally: weapon
constexpr int BE_NORMAL_ATTACK_TONG_ADD = 1;        // attacked normally: command
constexpr int BE_ZHANFA_ATTACK_TONG_ADD = 1;        // attacked by a tactic: command
constexpr int ASSIT_ATTACK_EXP_ADD = 5;             // assisting attack: merit
constexpr int ASSIT_ATTACK_WU_ADD = 1;              // assisting attack: war
constexpr int ASSIT_ATTACK_WP_ADD = 1;              // assisting attack: weapon
constexpr int ZHANFA_ATTACK_WP_ADD = 3;             // tactic: weapon
constexpr int ZHANFA_ATTACK_WU_ADD = 3;             // tactic: war
constexpr int ZHANFA_ATTACK_SUCC_EXP_ADD = 50;      // tactic succeeded: merit
constexpr int ZHANFA_CRITICAL_EXP_ADD = 50;         // critical tactic: merit
constexpr int BE_ZHANFA_ATTACK_WP_ADD = 1;          // attacked by a tactic: weapon
constexpr int CRITICAL_ATTACK_WP_ADD = 1;           // critical attack: weapon
constexpr int CRITICAL_ATTACK_WU_ADD = 1;           // critical attack: war
constexpr int DESTORY_ARMY_TONG_ADD = 3;            // army destroyed: command
constexpr int DESTROY_CITY_TONG_ADD = 5;            // city taken: command
constexpr int DESTROY_STATION_TONG_ADD = 3;         // gate taken: command
constexpr int DESTROY_HARBOUR_TONG_ADD = 3;         // harbour taken: command
constexpr int DESTROY_TAIGU_TONG_ADD = 2;           // drum tower destroyed: command
constexpr int DESTROY_CHENGZHAI_TONG_ADD = 5;       // fortress destroyed: command
constexpr int DESTROY_SHESHI_TONG_ADD = 1;          // other facility destroyed: command
constexpr int DESTROY_ARMY_EXP_ADD = 250;           // army destroyed: merit
constexpr int DESTROY_CITY_EXP_ADD = 200;           // city taken: merit
constexpr int DESTROY_STATION_EXP_ADD = 200;        // gate taken: merit
constexpr int DESTROY_HARBOUR_EXP_ADD = 200;        // harbour taken: merit
constexpr int DESTROY_SHESHI_EXP_ADD = 100;         // facility destroyed: merit
constexpr int JIMOU_HUOJI_ZHI_ADD = 2;              // fire stratagem: intelligence
constexpr int JIMOU_WEIBAO_ZHI_ADD = 3;             // false report: intelligence
constexpr int JIMOU_RAOLUAN_ZHI_ADD = 3;            // disturbance: intelligence
constexpr int JIMOU_YIQI_ZHI_ADD = 3;               // morale order: intelligence
constexpr int JIMOU_SUCC_EXP_ADD = 50;              // stratagem succeeded: merit
constexpr int JIMOU_FAIL_EXP_ADD = 10;              // stratagem failed: merit
constexpr int SZ_ZHI_ADD = 10;                      // intelligence experience after a debate
constexpr int PK_WU_ADD = 10;                       // war experience after a duel
constexpr int YUNSHU = 250;                         // transport
constexpr int SOUSUO_DENGYONG = 200;                // a search recruits a hero
constexpr int WJ_BINGQI = 500;                      // joint attack: merit
constexpr int JL_ERHU = 150;                        // stratagem ERHU: merit
constexpr int JL_QUHU = 300;                        // stratagem QUHU: merit
constexpr int JL_LIUYAN = 150;                      // stratagem LIUYAN: merit
constexpr int ZHANFA_ATTACK_FAIL_EXP_ADD = 10;      // tactic failed: merit
}  // namespace Exp

}  // namespace Cfg
