#include "script/host/proxies/map_links.h"

#include "script/host/proxies/army.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/story.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"

using namespace script;

namespace KELO_STUB::MapLinks {

Value newArmyObject(DataArmy& army) { return make<ProxyArmy>(army); }

Value storyFacility(const NativeCall& call, int sheshiid) {
    const Value story = call.context.Srm().GetGlobalVariable("Story");
    auto* proxy = story.as<ProxyStory>();
    return proxy ? Value(proxy->GetFacility(sheshiid)) : Value();
}

}  // namespace KELO_STUB::MapLinks
