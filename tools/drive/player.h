// Does to the running application what a player would, in virtual time. Whatever cannot be done throws
// std::runtime_error, saying why. A widget is named by a path, as for Widget::find.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "state/map/grid_xy.h"

namespace drive {

/// Until the widget is shown and enabled, and no transition is in the way.
void wait(std::string_view widget);
/// Until the application has nothing to do but wait for the player.
void idle();
void pass(float seconds);
/// Whether the game waits for the player: a question, a debate's card or, on the big map, the orders, or the
/// System menu while the scenario's script holds the game.
bool waitsForPlayer();
/// A real press and release at the pixel, delivered.
void clickAt(engine::Vec2 pixel);

// These first wait out a transition, and then send real pointer events.
void click(std::string_view widget);
void clickText(std::string_view text);
/// Brings the tile to the middle of the screen, unless the pointer can reach it where it is.
void tap(GridXY tile);
void look(GridXY tile, float zoom);

void type(std::string text);
void escape();
/// Clicks every message away, and answers every question with OK, until the player may give orders or the
/// game has ended, in the list of saves or the main menu.
void proceed();
/// Whether a panel waits for an answer, or a debate for a card.
bool awaitsAnswer();
/// Gives one answer as `proceed` would; false when nothing waits for one.
bool answer();

void expect(std::string_view text);
std::string dump();
/// The scene and the number of tasks; on the big map also the date and a digest of the game.
std::string state();
void shot(const std::string& file);

}  // namespace drive
