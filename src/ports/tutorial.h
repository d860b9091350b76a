// The lessons of the tutorial scenario. As this class stands, there are none.
#pragma once

namespace ports {

class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    /// Back to the first lesson.
    virtual void Init() {}
    /// Waits for what the teacher has to say at the start of the player's turn.
    virtual void Turtail() {}
};

TutorialPort& tutorial();

}  // namespace ports
