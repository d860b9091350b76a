// A command menu, as a value: what the commands build, a script may rewrite, and the screen shows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "state/records/fwd.h"

/// What a menu was opened for: nothing, something on the map, or the id of an entry of the information menu.
using MenuSubject = std::variant<std::monostate, DataArmy*, DataBuilding*, DataSheshi*, int>;

/// Waits. True when the command was carried out; false when the player backed out and nothing has changed,
/// or when the subject is not of the command's kind.
using MenuCallback = std::function<bool(const MenuSubject&)>;

/// A function of the scenario's script. The script host derives its own and alone looks inside.
class ScriptCallback {
public:
    virtual ~ScriptCallback() = default;
};

struct ui_dynmenu_cell {
    int id = 0;
    std::string name = "undefined";
    bool active = true;        // shown; a hidden entry keeps its position
    bool interactable = true;  // false greys it
    std::vector<ui_dynmenu_cell> l2 = {};
    MenuCallback cb = {};
    std::shared_ptr<ScriptCallback> jscb = {};  // runs in place of `cb`
    std::array<float, 4> color = {1.0f, 1.0f, 1.0f, 1.0f};
    std::string whyNot = {};  // for the player: why a greyed entry cannot be pressed

    bool runnable() const { return cb || jscb; }
};

using Menu = std::vector<ui_dynmenu_cell>;
