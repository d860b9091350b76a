// What all command menus share: making entries of commands, running the chosen one, and picking from a list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ports/menu.h"
#include "ports/questions.h"

namespace MenuFlow {

/// A script may put any command into any menu, so each does nothing for a subject of another kind.
MenuCallback callback(bool (*command)(DataArmy&));
MenuCallback callback(bool (*command)(DataBuilding&));
MenuCallback callback(bool (*command)(DataCity&));
MenuCallback callback(bool (*command)(DataSheshi&));
MenuCallback callback(bool (*command)());

/// Waits for the entry's script function, or else its callback. False when it has neither.
bool run(const ui_dynmenu_cell& entry, const MenuSubject& subject);
/// The same with the map's controls out of the way, and the main board brought up to date afterwards.
bool runAndRefresh(const ui_dynmenu_cell& entry, const MenuSubject& subject);
/// Waits for the player's pick from a menu of two levels. Null when he dismisses it.
const ui_dynmenu_cell* pickFromPopup(const Menu& menu);

/// Marks a command as running while it lives.
class [[nodiscard]] CommandRunning {
public:
    CommandRunning();
    ~CommandRunning();
    CommandRunning(const CommandRunning&) = delete;
    CommandRunning& operator=(const CommandRunning&) = delete;

private:
    bool m_wasRunning;
};

/// Hides the labels on the map while it lives.
class [[nodiscard]] LabelsHidden {
public:
    LabelsHidden();
    ~LabelsHidden();
    LabelsHidden(const LabelsHidden&) = delete;
    LabelsHidden& operator=(const LabelsHidden&) = delete;
};

/// Waits for the player to pick one of the records. Null when he goes back.
template <class T>
T* pickOne(std::string title, const std::vector<T*>& records) {
    ports::ListQuestion question{.rows = records, .min_select = 1, .max_select = 1};
    question.title = std::move(title);
    const ports::ListAnswer answer = ports::questions().pickFromList(question);
    return answer && !answer->empty() ? records.at(answer->front()) : nullptr;
}

}  // namespace MenuFlow
