// The scenario's script: the events it hears of, the rules it may replace, and (ScriptRecords) the records
// that its tables follow.
// This class as it stands is a scenario without a script, so callers need not ask whether there is one,
// and a test overrides only the hook it cares about.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "ports/script_records.h"
#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

struct ui_dynmenu_cell;
namespace CONST {
enum class ZHANFAID;
}

namespace ports {

struct StandbyAction {};

struct DuelAction {
    int destarmyid = 0;
    int destheroid = 0;  // 0 when nobody took up the challenge
};

struct AttackAction {
    int destarmyid = 0;  // one of these two is set
    int destfacilityid = 0;
    CONST::ZHANFAID zfid{};
    bool critical = false;
};

using ArmyAction = std::variant<StandbyAction, DuelAction, AttackAction>;

/// What a script may say in place of an army's computed strength.
struct ArmyAttributes {
    int atk_l = 0;
    int def_l = 0;
    int mp_l = 0;
    int atk_w = 0;
    int def_w = 0;
    int mp_w = 0;
    int zhi = 0;
    int buildspeed = 0;
};

struct FacilityDamage {
    int soldier = 0;
    int hp = 0;
};

/// What a script function gave back to a scenario event: nothing, a truth value, a number or a text.
using ScriptResult = std::variant<std::monostate, bool, double, std::string>;

class ScriptPort : public ScriptRecords {
public:
    using Ids = std::span<const int>;

    virtual bool hasScript() const { return false; }

    /// Events. Each waits for the script's handler, which may have changed anything when it returns.
    virtual void Handle_OnStoryStart() {}
    virtual void Handle_OnStoryLoad() {}
    virtual void Handle_OnStorySave() {}
    virtual void Handle_OnStoryEnd() {}
    virtual void Handle_OnNewTurn() {}
    virtual void Handle_OnSubgroupTurn(int /*groupid*/, int /*subgroupid*/) {}
    virtual void Handle_OnGroupDead(int /*groupid*/) {}
    virtual void Handle_OnHeroDead(int /*heroid*/) {}
    virtual void Handle_OnHeroGetItem(int /*heroid*/, int /*itemid*/) {}
    virtual void Handle_OnHeroMarried(int /*husbandid*/, int /*wifeid*/) {}
    virtual void Handle_OnHeroBecameBrothers(Ids /*heroids*/) {}
    virtual void Handle_OnFacilityCreated(int /*facilityid*/) {}
    virtual void Handle_OnFacilityDead(int /*facilityid*/, int /*armyid*/) {}
    virtual void Handle_OnArmyActionStart(int /*armyid*/) {}
    virtual void Handle_OnArmyActionEnd(int /*armyid*/) {}
    virtual void Handle_OnArmyAction(int /*armyid*/, const ArmyAction& /*action*/) {}
    virtual void Handle_OnArmyDead(int /*armyid*/, int /*sourceArmyid*/, int /*sourceSheshiid*/) {}
    /// A result is 1 or 2 for the first or second hero's win, 0 for a draw.
    virtual void Handle_OnPKStart(int /*heroida*/, int /*heroidb*/) {}
    virtual void Handle_OnPKEnd(int /*heroida*/, int /*heroidb*/, int /*result*/) {}
    virtual void Handle_OnSZStart(int /*heroida*/, int /*heroidb*/) {}
    virtual void Handle_OnSZTurn(int /*heroida*/, int /*heroidb*/, int /*round*/) {}
    virtual void Handle_OnSZEnd(int /*heroida*/, int /*heroidb*/, int /*result*/) {}

    /// Events whose handlers are started and not waited for.
    virtual void Handle_OnArmyCreate(int /*armyid*/) {}
    virtual void Handle_OnArmyVisible(int /*armyid*/, bool /*visible*/) {}
    virtual void Handle_OnMapClick(GridXY /*xy*/) {}

    /// Rules. They answer at once; without an answer the built-in rule holds. The caller judges the range
    /// of an answer.
    virtual std::optional<int> Handle_CheckGameEnd() { return {}; }
    virtual std::optional<float> Handle_CalcRecuitRate(int /*recruiterid*/, int /*heroid*/) { return {}; }
    virtual std::optional<float> Handle_CalcCaptiveRate(int /*armyid*/, int /*heroid*/) { return {}; }
    virtual std::optional<int> Handle_CalcCaptiveResult(int /*captorid*/, int /*heroid*/) { return {}; }
    virtual std::optional<ArmyAttributes> Handle_CalcArmyAttr(int /*armyid*/) { return {}; }
    /// The soldiers that the target loses.
    virtual std::optional<int> Handle_CalcAttackArmyArmy(int /*armyid*/, int /*targetid*/, CONST::ZHANFAID,
                                                         bool /*critical*/) {
        return {};
    }
    virtual std::optional<int> Handle_CalcAttackFacilityArmy(int /*facilityid*/, int /*armyid*/) {
        return {};
    }
    virtual std::optional<FacilityDamage> Handle_CalcAttackArmyFacility(int /*armyid*/, int /*facilityid*/,
                                                                        CONST::ZHANFAID, bool /*critical*/) {
        return {};
    }
    virtual std::optional<std::vector<int>> Handle_CalcCityBuildFacilityTypes(int /*cityid*/, Ids /*usual*/) {
        return {};
    }
    virtual std::optional<std::vector<int>> Handle_CalcArmyBuildFacilityTypes(int /*armyid*/, Ids /*usual*/) {
        return {};
    }

    /// Menus (ports/menu.h). A handler may rewrite one in place just before it is shown.
    virtual void Handle_ModityArmyMenu(std::vector<ui_dynmenu_cell>& /*menu*/, const DataArmy&) {}
    virtual void Handle_ModityFacilityMenu(std::vector<ui_dynmenu_cell>& /*menu*/, const DataSheshi&) {}
    virtual void Handle_ModitySysMenu(std::vector<ui_dynmenu_cell>& /*menu*/) {}
    /// Each waits for the entry's `jscb`, and reads its result as a truth value.
    virtual bool CallArmyMenu(const ui_dynmenu_cell&, const DataArmy&) { return false; }
    virtual bool CallFacilityMenu(const ui_dynmenu_cell&, const DataSheshi&) { return false; }
    virtual bool CallSysMenu(const ui_dynmenu_cell&) { return false; }

    /// What scenario events may run. `CallFunction` answers at once, the others wait.
    virtual ScriptResult CallFunction(const std::string& /*name*/) { return {}; }
    virtual void CallFunctionAsync(const std::string& /*name*/) {}
    virtual void LoadScript(const std::string& /*source*/, const std::string& /*filename*/) {}

    /// Writes the script's storage into the game's `storearea`.
    virtual void SaveData() {}
};

ScriptPort& script();

}  // namespace ports
