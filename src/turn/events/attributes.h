// What an event's condition can ask about the game, by a path such as "hero.5.age".
#pragma once

#include <string>
#include <string_view>

namespace EventHelper {

/// The attribute as text: "-1" where it does not apply, and "?" for an unknown kind of object.
/// Throws when the path is malformed or names a record that must exist and does not.
std::string attributeText(std::string_view path);

bool isEventHappened(int eventid);

}  // namespace EventHelper
