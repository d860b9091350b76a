// The event actions that change the world. Each takes its action's "v", may wait, and throws when that is
// malformed.
#pragma once

class Json;

namespace EventHelper {

void playHero(const Json& v);
void playGroup(const Json& v);
void playSubGroup(const Json& v);
void playSheshi(const Json& v);
void playRelation(const Json& v);
void playItem(const Json& v);

}  // namespace EventHelper
