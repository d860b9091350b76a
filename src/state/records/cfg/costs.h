// What commands cost, and what they do to technique points and relations.
#pragma once

namespace Cfg {

/// Command points a legion pays for each command.
namespace MP {
constexpr int MAX = 255;                 // highest command points of a legion
constexpr int DEV = 20;                  // build a domestic facility
constexpr int ZHENGBING = 20;            // conscript
constexpr int SHENGCHANBINGZHUANG = 20;  // produce weapons
constexpr int XUNCHA = 20;               // patrol
constexpr int SHANGREN = 20;             // trade with the merchant
constexpr int YANJIUJIQIAO = 20;         // research a technology
constexpr int XUNLIAN = 20;              // train
constexpr int CHUZHEN = 10;              // send out an army
constexpr int YUNSONG = 10;              // send a transport
constexpr int YIDONG = 20;               // move heroes
constexpr int ZHAOHUAN = 20;             // call heroes back
constexpr int SOUSUO = 20;               // search
constexpr int DENGYONG = 20;             // recruit
constexpr int BAOJIANG = 5;              // reward a hero
constexpr int SHOUYU = 10;               // grant or confiscate an item
constexpr int QINSHAN = 30;              // gift to a force
constexpr int TONGMENG = 30;             // propose an alliance
constexpr int BINGQI = 30;               // break an alliance
constexpr int TINGZHANXIEYI = 30;        // propose a cease-fire
constexpr int YAOQINGYUANJUN = 30;       // ask for reinforcement
constexpr int ERHUJINSHI = 30;           // stratagem: set two forces against each other
constexpr int QUHUTUNLANG = 30;          // stratagem: drive one force against another
constexpr int LIUYAN = 30;               // stratagem: spread rumours
constexpr int XISHOUHEBING = 10;         // absorb and merge troops
constexpr int XIANGFUQUANGAO = 30;       // urge surrender
constexpr int JIAOHUANFULU = 30;         // exchange captives
constexpr int YANJIUNENGLI = 20;         // research ability
constexpr int PEIYUWUJIANG = 20;         // train heroes
}  // namespace MP

/// Gold costs of commands.
namespace GOLD {
constexpr int XUNCHA = 100;              // patrol
constexpr int ZHENGBING = 300;           // conscript
constexpr int BAOJIANG = 100;            // reward a hero
constexpr int QINSHAN = 1000;            // gift to a force
constexpr int MAX_TONGMENG = 10000;      // most gold offered with an alliance proposal
constexpr int MAX_TINGZHAN = 10000;      // most gold offered with a cease-fire proposal
constexpr int MAX_QINQIUYUANJUN = 1000;  // gold limit of a request for reinforcement
constexpr int QUHUTUNLANG = 200;         // stratagem QUHU
constexpr int LIUYAN = 200;              // stratagem LIUYAN
constexpr int XISHOUHEBING = 100;        // absorb and merge troops
constexpr int ERHUJINGSHI = 200;         // stratagem ERHU
constexpr int YANJIUNENGLI = 300;        // research ability
}  // namespace GOLD

/// Technique points a force gains (ADD) or pays (SUB).
namespace SP {
constexpr int MAX = 5000;                              // highest technique points
constexpr int ADD_ZHENBING = 5;                        // after conscription
constexpr int ADD_SHENGCHANBINGZHUANG_BINGZHUANG = 5;  // after producing weapons
constexpr int ADD_SHENGCHANBINGZHUANG_WP = 20;         // after finishing a weapon-production task
constexpr int ADD_XUNCHA = 5;                          // after a patrol
constexpr int ADD_XUNLIAN = 5;                         // after training
constexpr int ADD_SOUSUO_FOUND_HERO = 20;              // when a search finds a hero
constexpr int ADD_SOUSUO_GOLD = 2;                     // when a search finds gold
constexpr int ADD_SOUSO_ITEM = 2;                      // when a search finds an item
constexpr int ADD_TINGZHANXIEDING = 35;                // after a cease-fire; also after an alliance
constexpr int ADD_ERHU = 30;                           // after the stratagem ERHU succeeds
constexpr int ADD_QUHU = 100;                          // after the stratagem QUHU succeeds
constexpr int ADD_LIUYAN = 35;                         // after the stratagem LIUYAN succeeds
constexpr int SUB_JIEYI = 500;                         // cost of a sworn brotherhood
constexpr int SUB_JIEYIN = 500;                        // cost of a marriage
constexpr int ADD_OCCUPY_CITY = 250;                   // after taking a city
constexpr int ADD_ZHANFA = 30;                         // after a successful tactic
constexpr int ADD_OCCUPY_STATION = 100;                // after taking a gate
constexpr int ADD_OCCUPY_HARBOUR = 100;                // after taking a harbour
constexpr int ADD_ARMY_KILL = 50;                      // after destroying an army
constexpr int ADD_TECH = 5;                            // after research
constexpr int ADD_JIANSHE = 1;                         // after building
constexpr int ADD_SOUSO_DENGYONG = 45;                 // when a search recruits a hero
constexpr int ADD_DENGYONG = 20;                       // after recruiting
constexpr int ADD_TONGMENG = 50;                       // after an alliance
constexpr int SUB_LIUFANG = 5;                         // cost of exiling a hero
constexpr int ADD_ARMY_JILUE = 20;                     // after an army's stratagem
constexpr int ADD_ARMY_YIQI = 1;                       // after a morale order
}  // namespace SP

/// Relation values between forces.
namespace RELATION {
constexpr int MAX_RELATION = 100;           // highest relation value
constexpr int DEC_BY_DENGYONG = 5;          // lost by trying to recruit another force's hero
constexpr int DEC_BY_DENGYONG_SUCC = 10;    // lost when that recruitment succeeds
constexpr int DEC_BY_BINGQI = 20;           // lost by breaking an alliance
constexpr int DEC_BY_OCCUPT_BUILDING = 30;  // lost by taking another's building
constexpr int DEC_BY_OCCUPT_SHESHI = 20;    // lost by destroying another's facility
constexpr int DEC_BY_KILL_ARMY = 20;        // lost by destroying another's army
}  // namespace RELATION

/// Diplomacy.
namespace WAIJIAO {
constexpr int MIN_TINGZHAN_MONTH = 2;   // shortest cease-fire offered, in months
constexpr int MAX_TINGZHAN_MONTH = 24;  // longest cease-fire offered, in months
constexpr int MAX_YUANJUN_MONTH = 3;    // longest reinforcement offered, in months
}  // namespace WAIJIAO

}  // namespace Cfg
