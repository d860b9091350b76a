// Math.
#include <chrono>
#include <cmath>

#include "base/random.h"
#include "script/runtime/builtins/library.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace script::builtins {
namespace {

// Builds the script's Math object by wrapping C++ math functions as native functions that read
// their numbers from call.args. makeMath creates a fresh object and registers random and round,
// whose bodies are here, and passes the rest through addUnary and addBinary. Too few arguments
// give NaN instead of an error, while round throws for a bad count of decimals. Two Math objects
// share no members, but both draw from the one generator inside random.
constexpr int kMaxDecimals = 15;
constexpr double kWithoutFraction = 1e16;

class MathObject final : public ObjectValue {};

/// Scripts have a generator of their own, which the game's seed does not touch.
double random(const NativeCall&) {
    // Seeded from the clock on the first call and kept for the life of the process.
    static Random generator(std::chrono::system_clock::now().time_since_epoch().count());
    // Multiplies the draw by 2 to the power -32, so a draw of 2147483648 gives 0.5.
    return std::ldexp(generator.bits(), -32);
}

/// Halves go to the even neighbour.
Value round(const NativeCall& call) {
    if (call.args.empty()) return Value::nan();
    const double x = GetNumberValue(call.args[0]);
    const int decimals = call.args.GetIntParam(1);
    // Tested before the size of x, so a bad count throws for a huge x too. The upper limit keeps
    // scale at 1e15 or less.
    if (decimals < 0 || decimals > kMaxDecimals) throw HostError::outOfRange();
    // From 2 to the power 53, about 9.007e15, a double has no fraction bits, so scaling a larger x
    // could only add error.
    if (decimals == 0 || std::abs(x) >= kWithoutFraction) return std::rint(x);
    const double scale = std::pow(10.0, decimals);
    // For 0.125 with two decimals, 12.5 goes to the even 12 and the result is 0.12.
    return std::rint(x * scale) / scale;
}

// The parameter's type picks the double overload of names such as std::floor, which have several.
void addUnary(ObjectValue& math, const char* name, double (*function)(double)) {
    addFunction(math, name, [function](const NativeCall& call) {
        return call.args.empty() ? Value::nan() : Value(function(GetNumberValue(call.args[0])));
    });
}

void addBinary(ObjectValue& math, const char* name, double (*function)(double, double),
               double secondFallback) {
    addFunction(math, name, [function, secondFallback](const NativeCall& call) {
        // An absent second argument ends here, so secondFallback does not stand in for it: pow(2)
        // is NaN, not 1.
        if (call.args.size() < 2) return Value::nan();
        return Value(function(GetNumberValue(call.args[0]), GetNumberValue(call.args[1], secondFallback)));
    });
}

}  // namespace

Ref<ObjectValue> makeMath() {
    Ref<ObjectValue> math = make<MathObject>();
    addFunction(*math, "random", random);
    addFunction(*math, "round", round);
    addUnary(*math, "floor", std::floor);
    addUnary(*math, "ceil", std::ceil);
    addUnary(*math, "sin", std::sin);
    addUnary(*math, "cos", std::cos);
    addUnary(*math, "tan", std::tan);
    addUnary(*math, "atan", std::atan);
    addBinary(*math, "atan2", std::atan2, 1);
    addUnary(*math, "abs", std::fabs);
    addUnary(*math, "exp", std::exp);
    addUnary(*math, "log", std::log);
    addUnary(*math, "cosh", std::cosh);
    addBinary(*math, "pow", std::pow, 0);
    addUnary(*math, "sqrt", std::sqrt);
    return math;
}

}  // namespace script::builtins
