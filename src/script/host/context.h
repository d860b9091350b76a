// The script context: a running game's one door into its scenario's scripts. It owns the script machine
// with the host's globals, calls the handler that the scenario registers at the game's events and rule
// points, and answers the game behind ports::script() while it lives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/tasks.h"
#include "ports/plug.h"
#include "ports/script.h"
#include "script/host/proxies/story_object.h"
#include "script/runtime/machine.h"

class SSContext final : public ports::ScriptPort {
public:
    using ErrorHandler = std::function<void(script::ErrorObject&)>;

    /// The machine, configured; nothing has run yet.
    explicit SSContext(std::shared_ptr<DataSave> game);
    SSContext(const SSContext&) = delete;
    SSContext& operator=(const SSContext&) = delete;
    ~SSContext() override;

    // Setting up. These wait.

    /// Runs the built-in scripts and installs the host's globals, the story object first.
    void Init();
    /// Runs one script text in the global scope. Its errors are logged, and the load goes on.
    void LoadScript(const std::string& content, const std::string& filename) override;
    /// A script file by name, behind the scripts' `LoadScript`: from the data folder for the scenario's
    /// author in developer mode, else from the scenario's resources.
    void LoadScriptFromScript(const std::string& filename);
    /// What `import "NAME";` runs: found as `LoadScriptFromScript` finds it, and nowhere else.
    std::optional<script::ScriptRunningMachine::ImportedCode> importedScript(const std::string& name) const;
    /// A line of the developer console.
    void RunCmd(const std::string& line, const ErrorHandler& handler);
    /// Stops hearing the game. Harmless twice; the machine goes with the context.
    void Release();

    // Calling scripts. A script error is logged and gives null.

    script::Value CallFunction(const script::Value& owner, const script::Value& function,
                               script::Arguments args = {});
    /// Waits for the function, which may wait.
    script::Value CallFunctionAsync(const script::Value& owner, const script::Value& function,
                                    script::Arguments args = {});
    /// The handler's own member of that name, called with the handler as `this`; null when there is none.
    script::Value CallHandler(std::string_view name, script::Arguments args = {});
    script::Value CallHandlerAsync(std::string_view name, script::Arguments args = {});
    /// Starts the handler in a task of the context's own, which its release or end cancels.
    void StartHandler(std::string name, std::vector<script::Value> args);

    script::ScriptRunningMachine& Srm() { return *m_srm; }
    /// The story object, held here even when a script rebinds `Story`.
    KELO_STUB::StoryObject& PStory() { return *m_ps; }
    const script::Value& Map() const { return m_pmap; }
    const script::Value& handler() const { return m_handler; }
    DataSave& game() const { return *m_game; }
    bool released() const { return !m_plug; }
    /// Script objects made in the whole process so far.
    static int JsObjCount();

    // The port. Hooks are in hooks.cpp, menus in menus.cpp.

    bool hasScript() const override { return true; }

    void Handle_OnStoryStart() override;
    void Handle_OnStoryLoad() override;
    void Handle_OnStorySave() override;
    void Handle_OnStoryEnd() override;
    void Handle_OnNewTurn() override;
    void Handle_OnSubgroupTurn(int groupid, int subgroupid) override;
    void Handle_OnGroupDead(int groupid) override;
    void Handle_OnHeroDead(int heroid) override;
    void Handle_OnHeroGetItem(int heroid, int itemid) override;
    void Handle_OnHeroMarried(int husbandid, int wifeid) override;
    void Handle_OnHeroBecameBrothers(Ids heroids) override;
    void Handle_OnFacilityCreated(int facilityid) override;
    void Handle_OnFacilityDead(int facilityid, int armyid) override;
    void Handle_OnArmyActionStart(int armyid) override;
    void Handle_OnArmyActionEnd(int armyid) override;
    void Handle_OnArmyAction(int armyid, const ports::ArmyAction& action) override;
    void Handle_OnArmyDead(int armyid, int sourceArmyid, int sourceSheshiid) override;
    void Handle_OnPKStart(int heroida, int heroidb) override;
    void Handle_OnPKEnd(int heroida, int heroidb, int result) override;
    void Handle_OnSZStart(int heroida, int heroidb) override;
    void Handle_OnSZTurn(int heroida, int heroidb, int round) override;
    void Handle_OnSZEnd(int heroida, int heroidb, int result) override;
    void Handle_OnArmyCreate(int armyid) override;
    void Handle_OnArmyVisible(int armyid, bool visible) override;
    void Handle_OnMapClick(GridXY xy) override;
    /// Nothing calls these; they are here for scenarios written against them.
    void Handle_OnPKTurn(int heroida, int heroidb, int round);
    void Handle_OnUpdate(float dlt);

    std::optional<int> Handle_CheckGameEnd() override;
    std::optional<float> Handle_CalcRecuitRate(int recruiterid, int heroid) override;
    std::optional<float> Handle_CalcCaptiveRate(int armyid, int heroid) override;
    std::optional<int> Handle_CalcCaptiveResult(int captorid, int heroid) override;
    std::optional<ports::ArmyAttributes> Handle_CalcArmyAttr(int armyid) override;
    std::optional<int> Handle_CalcAttackArmyArmy(int armyid, int targetid, CONST::ZHANFAID tactic,
                                                 bool critical) override;
    std::optional<int> Handle_CalcAttackFacilityArmy(int facilityid, int armyid) override;
    std::optional<ports::FacilityDamage> Handle_CalcAttackArmyFacility(int armyid, int facilityid,
                                                                       CONST::ZHANFAID tactic,
                                                                       bool critical) override;
    std::optional<std::vector<int>> Handle_CalcCityBuildFacilityTypes(int cityid, Ids usual) override;
    std::optional<std::vector<int>> Handle_CalcArmyBuildFacilityTypes(int armyid, Ids usual) override;
    /// Nothing calls these either.
    ports::FacilityDamage Handle_CalcAttackFacilityFacility(int facilityid, int targetid);
    std::optional<float> Handle_CalcMagicRate(int armyid, int targetid);
    std::optional<bool> Handle_CanGetChild(int heroid);

    void Handle_ModityArmyMenu(std::vector<ui_dynmenu_cell>& menu, const DataArmy& army) override;
    void Handle_ModityFacilityMenu(std::vector<ui_dynmenu_cell>& menu, const DataSheshi& sheshi) override;
    void Handle_ModitySysMenu(std::vector<ui_dynmenu_cell>& menu) override;
    bool CallArmyMenu(const ui_dynmenu_cell& cell, const DataArmy& army) override;
    bool CallFacilityMenu(const ui_dynmenu_cell& cell, const DataSheshi& sheshi) override;
    bool CallSysMenu(const ui_dynmenu_cell& cell) override;

    /// For scenario events: a global function by name, or nothing when there is none. A script error is the
    /// event's own, and is thrown to it.
    ports::ScriptResult CallFunction(const std::string& name) override;
    void CallFunctionAsync(const std::string& name) override;

    /// The storage, as JSON text, into the save.
    void SaveData() override;

    void AddGroup(DataGroup& group) override { m_ps->AddGroup(group); }
    void UpdateGroup(DataGroup& group) override { m_ps->UpdateGroup(group); }
    void DelGroup(int id) override { m_ps->DelGroup(id); }
    void AddRelation(DataRelation& relation) override { m_ps->AddRelation(relation); }
    void DelRelation(unsigned key) override { m_ps->DelRelation(key); }
    void AddAllyGroup(DataAllyGroup& coalition) override { m_ps->AddAllyGroup(coalition); }
    void DelAllyGroup(int id) override { m_ps->DelAllyGroup(id); }
    void AddFacility(DataSheshi& sheshi) override { m_ps->AddFacility(sheshi); }
    void DelFacility(int id) override { m_ps->DelFacility(id); }
    void AddArmy(DataArmy& army) override { m_ps->AddArmy(army); }
    void UpdateArmyInfo(DataArmy& army) override { m_ps->UpdateArmyInfo(army); }
    void DelArmy(int id) override { m_ps->DelArmy(id); }
    void UpdateHeroItems(int heroid) override { m_ps->UpdateHeroItems(heroid); }

private:
    void notify(std::string_view name, script::Arguments args = {});
    void modifyMenu(std::string_view hook, std::vector<ui_dynmenu_cell>& menu, std::optional<int> id);
    bool callMenu(const ui_dynmenu_cell& cell, script::Arguments args);
    void installGlobals();
    void installFunctions();
    void runPolyfill();
    void loadStorage();

    std::shared_ptr<DataSave> m_game;
    // The context, and the machine with it, may go while a script waits: the script then ends when its wait
    // does, and the calls that wait touch nothing of the context after it.
    std::unique_ptr<script::ScriptRunningMachine> m_srm;
    script::Ref<KELO_STUB::StoryObject> m_ps;
    script::Value m_pmap;
    script::Value m_handler;
    // The saved text of a storage that did not read back as itself (damaged, cleared or no object), and the
    // text that what was made of it would be saved as: as long as the script leaves the storage so, saving
    // keeps the text that the game was loaded with.
    struct LoadedStorage {
        std::string saved;
        std::u16string asRead;
    };
    std::optional<LoadedStorage> m_loadedStorage;
    tasks::Scope m_tasks;  // of the handlers started without waiting; closed before the machine goes
    std::optional<ports::Plug<ports::ScriptPort>> m_plug{std::in_place, *this};
};
