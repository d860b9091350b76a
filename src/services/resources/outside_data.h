// What the loaders of a scenario's resources share, given that scenarios come from strangers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/log.h"

namespace OutsideData {

/// The bytes of a file in the data folder; nothing for a name that leads out of it.
std::optional<std::string> readDataFile(std::string_view name);

/// Decodes something that is known to be there. When it is damaged, the result is empty and a warning names
/// it.
template <class Decode>
auto decodeOrWarn(std::string_view name, Decode decode) -> decltype(decode()) {
    std::string reason = "not the expected kind of data";
    try {
        if (auto decoded = decode()) return decoded;
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    Log::warning("cannot load {0}: {1}", name, reason);
    return {};
}

}  // namespace OutsideData
