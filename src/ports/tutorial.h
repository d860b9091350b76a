// The lessons of the tutorial scenario. The windowless form teaches nothing; the big map plugs in a teacher
// who does.
#pragma once

struct ui_dynmenu_cell;

namespace ports {

class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    /// Back to the first lesson.
    virtual void Init() {}
    /// Waits for what the teacher has to say after this command of a building or, for null, at the start
    /// of the player's turn.
    virtual void Turtail(const ui_dynmenu_cell* /*carriedOut*/) {}
};

TutorialPort& tutorial();

}  // namespace ports
