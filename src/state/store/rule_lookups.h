// Finding rule records, with the running scenario's overrides applied.
#pragma once

#include <functional>
#include <vector>

#include "state/records/const.h"
#include "state/records/fwd.h"

namespace Datacenter {

// From the rule database. Null when there is no such record.
const SheshiInfo* getSheshiInfo(int type);
const WeaponInfo* getWeaponInfo(CONST::WEAPON weapon);
const DixingInfo* getDixingInfo(CONST::TERRAIN terrain);
const TechInfo* getTechInfo(CONST::TECHID tech);
const ZhanfaInfo* getZhanfaInfo(CONST::ZHANFAID tactic);
const JueweiInfo* getJueweiInfo(CONST::JUEWEI rank);
const FormatInfo* getFormatInfo(CONST::ARMYFORMAT formation);
const SzCardInfo* getSzCardInfo(CONST::SZ_CARD_ID card);
const AICfg& getAICfg();

/// A scenario that brings offices replaces all of them.
const GuanzhiInfo* getGuanzhiInfo(CONST::GUANZHI office);

// The scenario's record when it has one, else the rule database's.
const SkillInfo* getSkillInfo(CONST::SKILLID skill);
const DifangInfo* getDifangInfo(int id);
const ZhouInfo* getZhouInfo(int id);
const ItemInfo* getItemInfo(int id);

// The scenario's table when it has one, else the rule database's.
std::vector<const DifangInfo*> getDifangInfos();
std::vector<const ZhouInfo*> getZhouInfos();

std::vector<const SheshiInfo*> getSheshiInfos(const std::function<bool(const SheshiInfo&)>& filter = {});
/// The offices of the force's own system, without NONE.
std::vector<CONST::GUANZHI> getGuanzhiList(const DataGroup& group);
/// The ranks that can be earned: neither NONE nor the emperor's.
std::vector<CONST::JUEWEI> getJueweiList();
std::vector<int> getSheshiTypes();
std::vector<CONST::SKILLID> getSkillids();
std::vector<CONST::TECHID> getTechs();

/// The debate cards that are dealt.
extern const std::vector<CONST::SZ_CARD_ID> m_supported_card_id_list;

}  // namespace Datacenter
