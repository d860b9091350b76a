// The happenings that a scenario's events can wait for.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "state/records/fwd.h"

/// Each type with the parameters that it is fired with.
namespace TRIGGER_TYPE {
inline constexpr std::string_view STORY_START = "t_story_start";
inline constexpr std::string_view STORY_WIN = "t_story_win";
inline constexpr std::string_view STORY_LOSE = "t_story_lose";
inline constexpr std::string_view SHESHI_DEAD = "t_sheshi_dead";  // facility, its takers, its old force's id
inline constexpr std::string_view ENTER_XY = "t_enter_xy";        // army
inline constexpr std::string_view ENTER_AREA = "t_enter_area";    // army
inline constexpr std::string_view ARMY_DEAD = "t_army_dead";      // the victors, the vanquished
inline constexpr std::string_view PK_START = "t_pk_start";        // hero, hero
inline constexpr std::string_view PK_TURN = "t_pk_turn";          // hero, hero, round
inline constexpr std::string_view PK_WIN = "t_pk_win";            // winner, loser
inline constexpr std::string_view SZ_START = "t_sz_start";        // hero, hero
inline constexpr std::string_view SZ_TURN = "t_sz_turn";          // hero, hero, round
inline constexpr std::string_view SZ_WIN = "t_sz_win";            // winner, loser
inline constexpr std::string_view SOUSUO = "t_sousuo";            // hero, facility
inline constexpr std::string_view TAKE_ITEM = "t_take_item";      // hero, item

// No event matches these.
inline constexpr std::string_view ZHANFA_SUCC = "t_zhanfa_succ";  // the attackers, the attacked
inline constexpr std::string_view JIMOU_SUCC = "t_jimou_succ";
inline constexpr std::string_view DENGYONG_SUCC = "t_dengyong_succ";
inline constexpr std::string_view PK_LOSE = "t_pk_lose";
inline constexpr std::string_view SZ_LOSE = "t_sz_lose";
}  // namespace TRIGGER_TYPE

using TriggerParam = std::variant<int, DataHero*, HeroList, DataArmy*, DataSheshi*, DataItem*>;
using TriggerParams = std::vector<TriggerParam>;

namespace EventHelper {

/// Plays the events of that type whose conditions hold, waits for them, and returns them. An event whose
/// actions fail ends the pass there, with a warning: the events after it wait for the next pass.
std::vector<EventInfo*> trigger(std::string_view type, const TriggerParams& params = {});
/// The same for the events that wait for no happening, in the first turn and then once a month.
void checkAndPlay();

}  // namespace EventHelper
