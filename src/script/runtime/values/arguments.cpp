/*
 * Reads call arguments as numbers: the value at the index, or one shared null when the index is
 * beyond the last, goes through the lenient conversions with the caller's fallback.
 */
#include "script/runtime/values/arguments.h"

#include "script/runtime/values/conversions.h"

namespace script {

const Value Arguments::kMissing;

int Arguments::GetIntParam(std::size_t index, int fallback) const {
    return GetIntValue((*this)[index], fallback);
}

std::int64_t Arguments::GetLongParam(std::size_t index, std::int64_t fallback) const {
    return GetLongValue((*this)[index], fallback);
}

float Arguments::GetFloatParam(std::size_t index, float fallback) const {
    return GetFloatValue((*this)[index], fallback);
}

}  // namespace script
