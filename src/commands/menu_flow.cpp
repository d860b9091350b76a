/*
 * Turns command functions into menu callbacks and runs the entry the player chose. A callback
 * checks at run time that the subject is of the command's kind, and run decides between the script
 * and that callback. runAndRefresh wraps run in a running mark and hidden labels, and updates the
 * main board after a success. The mark and the labels are held by objects whose destructors put
 * them back, also when a command throws.
 */
#include "commands/menu_flow.h"

#include "base/dbg.h"
#include "ports/controls.h"
#include "ports/hud.h"
#include "ports/script.h"
#include "rules/formulas/totals.h"
#include "state/records/building.h"
#include "state/store/datacenter.h"
#include "turn/controls.h"

namespace MenuFlow {
namespace {

template <class T>
T* subjectAs(const MenuSubject& subject) {
    // get_if gives null when the variant holds another kind, so a wrong kind and a stored null
    // pointer both come out as null.
    T* const* held = std::get_if<T*>(&subject);
    return held ? *held : nullptr;
}

template <class T>
MenuCallback callbackFor(bool (*command)(T&)) {
    return [command](const MenuSubject& subject) {
        T* record = subjectAs<T>(subject);
        return record && command(*record);
    };
}

bool callScript(const ui_dynmenu_cell& entry, const MenuSubject& subject) {
    ports::ScriptPort& script = ports::script();
    if (const auto* army = subjectAs<DataArmy>(subject)) return script.CallArmyMenu(entry, *army);
    if (const auto* sheshi = subjectAs<DataSheshi>(subject)) return script.CallFacilityMenu(entry, *sheshi);
    if (const auto* building = subjectAs<DataBuilding>(subject))
        return script.CallFacilityMenu(entry, *building->sheshi);
    // Reached for the empty subject, and also for a record pointer that is null.
    return script.CallSysMenu(entry);
}

bool runWithoutLabels(const ui_dynmenu_cell& entry, const MenuSubject& subject) {
    const LabelsHidden hidden;
    return run(entry, subject);
}

}  // namespace

MenuCallback callback(bool (*command)(DataArmy&)) { return callbackFor(command); }
MenuCallback callback(bool (*command)(DataBuilding&)) { return callbackFor(command); }
MenuCallback callback(bool (*command)(DataSheshi&)) { return callbackFor(command); }

MenuCallback callback(bool (*command)(DataCity&)) {
    return [command](const MenuSubject& subject) {
        // A city arrives as its building, so the command does nothing for a building that is no
        // city.
        DataBuilding* building = subjectAs<DataBuilding>(subject);
        return building && building->asCity() && command(*building->asCity());
    };
}

MenuCallback callback(bool (*command)()) {
    return [command](const MenuSubject& subject) {
        return std::holds_alternative<std::monostate>(subject) && command();
    };
}

bool run(const ui_dynmenu_cell& entry, const MenuSubject& subject) {
    // An entry meant for the script falls back to its callback when no script is loaded. When one
    // is, its answer is final and the callback is not tried.
    if (entry.jscb && ports::script().hasScript()) return callScript(entry, subject);
    return entry.cb && entry.cb(subject);
}

bool runAndRefresh(const ui_dynmenu_cell& entry, const MenuSubject& subject) {
    // Lives to the end of the function, so the command still counts as running during the refresh,
    // while the labels are already back.
    const CommandRunning running;
    const bool done = runWithoutLabels(entry, subject);
    Dbg::TurnLog("cmd:{0} comp:{1}", entry.name, done);
    if (done) {
        DataHelper::updateMetadata();
        ports::hud().setGroup(Datacenter::curGroup);
    }
    return done;
}

const ui_dynmenu_cell* pickFromPopup(const Menu& menu) {
    const ui_dynmenu_cell* entry = ports::controls().pickFromMenu(menu, ports::MenuStyle::Popup);
    ports::map().closeIndicator();
    return entry;
}

// Remembering the earlier value lets these nest: the inner one finds true and restores true, and
// only the outer one goes back to false.
CommandRunning::CommandRunning() : m_wasRunning(TurnLoop::cmdProcess()) { TurnLoop::setCmdProcess(true); }
CommandRunning::~CommandRunning() { TurnLoop::setCmdProcess(m_wasRunning); }

LabelsHidden::LabelsHidden() { ports::map().enableAllHud(false); }
LabelsHidden::~LabelsHidden() { ports::map().enableAllHud(true); }

}  // namespace MenuFlow
