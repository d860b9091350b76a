/*
 * Reads the arguments of a native call by position and turns a missing required one into a
 * script-side error.
 */
#include "script/host/proxies/story_calls.h"

#include "base/format.h"
#include "script/runtime/values/host_error.h"

namespace KELO_STUB {

const script::Value& argument(const script::NativeCall& call, std::size_t index) {
    // The message counts from 1: asking for index 2 of a two-argument call reports that 3 are
    // needed.
    if (index >= call.args.size())
        throw script::HostError(strFormat("The member takes {0} arguments or more.", index + 1));
    return call.args[index];
}

int intArgument(const script::NativeCall& call, std::size_t index) {
    return toInteger(argument(call, index));
}

int intArgumentOr(const script::NativeCall& call, std::size_t index, int fallback) {
    // The fallback serves only when the argument is absent; a value that was passed is converted,
    // whatever it is.
    return index < call.args.size() ? toInteger(call.args[index]) : fallback;
}

}  // namespace KELO_STUB
