// The realm in which the effects are tested, and the check that an effect has left it whole.
#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/random.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/transcript.h"
#include "support/world.h"

using CONST::HEROSTATE;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The player's force 1 holds city 1 with heroes 1 and 2. Force 2 holds city 2 with heroes 3 and 4, and its
/// legion 2 city 3 at (24, 22) with heroes 5 and 6. Force 3 holds city 4 with hero 7.
class Effects : public testing::Test {
protected:
    Effects();

    /// Nothing has logged an error, the turnly check is silent, every hero is where the rolls say and has a
    /// way home, and a save loads back the same. References to records are stale afterwards.
    void expectSound();

    static std::vector<std::string> shown(std::string_view what) { return ports::transcript().texts(what); }

    World world{30, 30};
    Log::Capture log;
};
