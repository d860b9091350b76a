#include "script/host/proxies/map_links.h"

#include "script/host/context.h"
#include "script/host/script_helper.h"

using namespace script;

namespace KELO_STUB::MapLinks {

Value newArmyObject(DataArmy& army) { return {}; }

Value storyFacility(const NativeCall& call, int sheshiid) { return {}; }

}  // namespace KELO_STUB::MapLinks
