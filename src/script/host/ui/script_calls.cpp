/*
 * Carries calls from screen objects into the script context that ScriptHelper holds as current,
 * and passes lines to its log.
 */
#include "script/host/ui/script_calls.h"

#include "script/host/context.h"
#include "script/host/script_helper.h"

using namespace script;

namespace KELO_STUB {

void callOwnFunction(ObjectValue& owner, std::string_view member, Arguments args) {
    SSContext* context = ScriptHelper::current();
    // With no context, or a released one, the call is dropped silently.
    if (!context || context->released()) return;
    const Value function = owner.GetOwnProperty(Name(member));
    if (!function.as<FunctionObject>()) return;  // nothing, a number or a host function is skipped
    context->CallFunctionAsync(Value(&owner), function, args);
}

void scriptLog(std::string_view line) { ScriptHelper::JSLog(line); }

}  // namespace KELO_STUB
