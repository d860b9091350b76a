// The failure of native code: a bad conversion, an index out of range, a limit reached.
#pragma once

#include <stdexcept>

namespace script {

/// Like any other std::exception, it becomes a script error that `try` can catch when it leaves a call.
/// Outside any call it ends the run, and reaches the host as a script error.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static HostError outOfRange() { return HostError("An index or count is out of range."); }
    static HostError invalidCast() {
        return HostError("The value cannot be converted to the kind required.");
    }
    static HostError badFormat() { return HostError("The text is not in the correct format."); }
    static HostError overflow() { return HostError("The number is too large or too small."); }
};

}  // namespace script
