// The skills that reach out to the friendly armies around their owner.
#pragma once

#include <array>

#include "state/records/const/skills.h"
#include "state/records/fwd.h"

namespace DataHelper {

inline constexpr std::array kAuraSkills{CONST::SKILLID::MINGZHU, CONST::SKILLID::ZHANSHEN,
                                        CONST::SKILLID::JILI, CONST::SKILLID::TIEXUE, CONST::SKILLID::JUNHUN};
inline constexpr int kAuraRange = 2;

/// Rebuilds the army's `buflist` from its officers' skills.
void initArmyBuf(DataArmy& army);

}  // namespace DataHelper
