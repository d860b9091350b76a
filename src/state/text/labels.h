// The words for the game's enumerations and dates. A value out of range gives "err" unless said otherwise.
#pragma once

#include <string>

#include "state/records/const.h"

namespace ui_helper {

// Patterns that colour their argument.
inline constexpr char FormatEnhance[] = "<color=#00ffffff>{0}</color>";
inline constexpr char FormatHighlight[] = "<color=#ffb900ff>{0}</color>";
inline constexpr char FormatHurt5W[] = "<color=#ff0000ff>{0}</color>";
inline constexpr char FormatHurt[] = "<color=#ff0000ff>{0}</color>";
inline constexpr char FormatNormal[] = "<color=#ffffffff>{0}</color>";

// Heroes.
std::string heroXingge2str(CONST::HEROXINGGE xingge);
std::string heroYili2str(CONST::HEROYILI yili);
std::string heroYiliDetail(CONST::HEROYILI yili);
std::string heroYexin2str(int yexin);
std::string han2str(int han);
std::string herotalk2str(CONST::HEROTALK talk);
std::string heroHurtLevel2Str(CONST::HEROHURTLEVEL level);
std::string hero5w2str(CONST::HERO5W attribute);  // out of range: the number
std::string taskType2Name(CONST::TASKTYPE type);
std::string itemState2str(CONST::ITEMSTATE state);  // out of range: the number

// Armies.
std::string weaponType2str(CONST::WEAPONTYPE type);
std::string weaponCap2Str(CONST::WEAPONCAP cap);  // "--" for none
std::string getArmyStateStr(CONST::ARMYSTATE state);
std::string getArmyDelegate2Str(CONST::ARMYDELEGATE order);
std::string getArmyActStr(bool acted);

// Forces and cities.
std::string sb2str(int sbid);  // a circled digit, or the number in brackets
std::string fangzhen2str(CONST::SB_FANGZHEN policy);
std::string fangzhenDetail(CONST::SB_FANGZHEN policy);
std::string zhanlue2str(CONST::ZHANLUE strategy);
std::string zhanlueDetail(CONST::ZHANLUE strategy);
std::string allyGroupFangzhen2str(CONST::ALLYGROUP_FANGZHEN policy);
std::string relationState2str(CONST::GROUPRELATION relation);  // empty unless there is a treaty
std::string techtype2str(CONST::TECHTYPE type);                // out of range: empty
std::string cityZaihai2Str(CONST::ZAIHAI zaihai);              // empty in an ordinary year

// Dates and options.
std::string xun2str(int xun);
std::string month2str(int month);
std::string day2str(int day);
std::string xun2day(int xuns);  // a number of turns, in days
std::string gamedate2str(int year, int month, int xun);
std::string diff2str(CONST::STORYDIFF diff);  // out of range: the number
std::string history2str(int his);

// Marks.
std::string bool2x(bool marked);
std::string updown2arrow(bool up);

}  // namespace ui_helper
