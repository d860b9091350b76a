// The answers that a test lines up for the questions of a game without a window.
#pragma once

#include <deque>

#include "ports/debate_stage.h"
#include "ports/duel_stage.h"
#include "ports/questions.h"

namespace ports {

/// Each question takes the first answer of its queue. When that is empty the absent player declines what
/// can be declined, takes the first of what cannot, and keeps his captives.
struct Answers {
    std::deque<bool> confirm;
    std::deque<int> choose;
    std::deque<ListAnswer> pickFromList;
    std::deque<ZHANFU_RS> captiveFate;
    std::deque<PK_STRATEGY> stance;   // one for each step of a duel
    std::deque<DebateChoice> debate;  // without one, the computer plays his cards
};

Answers& answers();

}  // namespace ports
