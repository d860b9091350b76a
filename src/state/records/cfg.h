// The numeric constants of the rules, by domain: Cfg::ARMY::MAX_GOLD, Cfg::MP::XUNCHA.
#pragma once

#include "state/records/cfg/battle.h"
#include "state/records/cfg/colors.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/experience.h"
#include "state/records/cfg/limits.h"
