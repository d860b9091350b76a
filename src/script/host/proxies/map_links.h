// What the map object hands out of the entity objects: a new army object, and the story's facility object.
#pragma once

#include "script/runtime/values/arguments.h"
#include "script/runtime/values/value.h"
#include "state/records/fwd.h"

namespace KELO_STUB::MapLinks {

/// Made afresh on every call, without the army constructor's prototype.
script::Value newArmyObject(DataArmy& army);
/// The story's object of the facility, or null when it has none.
script::Value storyFacility(int sheshiid);

}  // namespace KELO_STUB::MapLinks
