// Short texts that describe records, for lists and panels. What has vanished from the game shows as "?".
#pragma once

#include <string>

#include "state/records/const.h"
#include "state/records/fwd.h"

namespace ui_helper {

std::string heroSex2str(const DataHero& hero);
std::string heroState2str(const DataHero& hero);
/// Each name is followed by a comma.
std::string herolist2str(const HeroList& heroes);
std::string guanzhiAttr2str(const GuanzhiInfo& office);
std::string szcardName(const SzCardInfo& card);  // one character to a line
std::string getZhanfaStr(CONST::ZHANFAID tactic);
std::string relation2str(const DataRelation& relation);
std::string citySpec2Str(const DataCity& city);  // its first speciality

// What an order is aimed at.
std::string getArmyTargetId2Str(const DataArmy& army);  // empty once the target is gone
std::string taskTarget2Name(const DataTask& task);
std::string sbFangzhenTarget2str(CONST::SB_FANGZHEN policy, int targetid);
std::string allyGroupFangzhenTarget2str(CONST::ALLYGROUP_FANGZHEN policy, int targetid);

}  // namespace ui_helper
