// The orders that a test lines up for the menus, tile picks and command dialogs of a game without a window.
#pragma once

#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "ports/command_choices.h"
#include "state/map/grid_xy.h"

namespace ports {

/// `std::monostate` goes back. An `int` is a facility type or a save slot.
using DialogAnswer =
    std::variant<std::monostate, int, DataHero*, HeroList, KaifaRs, ZhengbingRs, BingzhuangRs, TradeChoice,
                 ResearchChoice, ArmyChoice, MoveChoice, RecruitChoice, EnvoyChoice, ReinforcementChoice,
                 RivalryChoice, RevoltChoice, RumourChoice, LegionChoice, OfficesChoice, MarriageChoice>;

/// Each call takes the first answer of its queue. Without one, or with one that the screen would not accept,
/// the absent player goes back.
struct CommandAnswers {
    std::deque<std::vector<int>> menu;  // the positions pressed, first level first
    std::deque<std::optional<GridXY>> tile;
    std::deque<DialogAnswer> dialog;
};

CommandAnswers& commandAnswers();

}  // namespace ports
