// One thing that an army could do this turn, and what it would be worth.
#pragma once

#include <string>

#include "ai/armies/routes.h"
#include "state/map/map_object.h"
#include "state/records/const/armies.h"

namespace AIHelper {

struct ANALYSISOBJ {
    CONST::L2CMD L2cmd{};
    MapObject Target{};  // nothing when putting out a fire
    GridXY TargetPos{};
    GridXY SelfPos{};  // where the army must stand
    CONST::ZHANFAID ZhanfaId{};
    Route route{};  // to SelfPos

    int Metric = 0;  // the whole score; the rest are its parts
    int move_metric = 0;
    int damage_metric = 0;
    int risk_metric = 0;
    int ex_m = 0;
    float mul = 0;
    bool oneshotkill = false;

    /// A blow, a volley or a tactic.
    bool isAttack() const;
    std::string ToString() const;
};

using Candidates = std::vector<ANALYSISOBJ>;

}  // namespace AIHelper
