/*
 * Gives rule records their display names. The colour tag goes around the result of Name(), so the
 * text table is asked for the bare stored name, without markup.
 */
#include "state/records/rule_info.h"

#include "state/records/cfg/colors.h"
#include "state/records/names.h"

std::string WeaponInfo::NameUI() const { return colored(Cfg::COLORS::WP, Name()); }

std::string SkillInfo::Name() const {
    // Only the displayed name is masked; `name` and Detail() still give the real texts.
    const bool secret = id == CONST::SKILLID::FENGSHUI || id == CONST::SKILLID::QIYUAN;
    return secret ? "???" : shown(name);
}

std::string TechInfo::NameUI() const { return colored(Cfg::COLORS::TECH, Name()); }

std::string JueweiInfo::NameUI() const { return "<color=#ffff00>" + Name() + "</color>"; }

std::string ItemInfo::NameUI() const { return colored(Cfg::COLORS::ITEM, Name()); }
