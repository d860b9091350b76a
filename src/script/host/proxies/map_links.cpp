/*
 * Wraps an army record in a script object, and asks the running script's story for a facility;
 * without a current context, or with a story that is not a ProxyStory, the answer is null.
 */
#include "script/host/proxies/map_links.h"

#include "script/host/context.h"
#include "script/host/proxies/army.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/story.h"
#include "script/host/script_helper.h"

using namespace script;

namespace KELO_STUB::MapLinks {

Value newArmyObject(DataArmy& army) { return make<ProxyArmy>(army); }

Value storyFacility(int sheshiid) {
    SSContext* context = ScriptHelper::current();
    auto* story = context ? dynamic_cast<ProxyStory*>(&context->PStory()) : nullptr;
    return story ? Value(story->GetFacility(sheshiid)) : Value();
}

}  // namespace KELO_STUB::MapLinks
