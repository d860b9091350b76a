// The global functions for input, output and reading numbers.
#include <charconv>

#include "base/unicode.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

// Holds the global functions for console input, console output and number parsing, which
// WorldObject's constructor registers under their script names. Input and output go through the
// machine found by call.context.Srm(), whose input provider may be null. Both writers treat the
// first argument apart and let laterArguments join the rest. parseInt with a radix runs through
// parseInRadix to readInRadix, where digits that cannot be read give 0 and no error.
Value readByte(const NativeCall& call) {
    IStandardInputProvider* input = call.context.Srm().StandardInputProvider.get();
    return input ? static_cast<int>(input->Read()) : 0;
}

Value readLine(const NativeCall& call) {
    IStandardInputProvider* input = call.context.Srm().StandardInputProvider.get();
    // Without a provider there is no line at all, which nullopt keeps apart from an empty line.
    return input ? input->ReadLine() : std::nullopt;
}

// hostText alone is used for a single argument of writeLine, so the word for null appears just
// where several values are written.
std::u16string shown(const Value& value) { return value.isNull() ? u"undefined" : hostText(value); }

std::u16string laterArguments(Arguments args) {
    std::u16string text;
    for (const Value& value : args.from(1)) {
        // The space comes before each value, so arguments 1, 2, 3 give " 2 3", ready to follow the
        // first.
        text += u' ' + shown(value);
        // Checked after each value, so that a long list is stopped while the text is still
        // growing.
        checkTextLength(text.size());
    }
    return text;
}

void writeValues(const NativeCall& call) {
    call.context.Srm().StandardIOWrite(call.args.empty() ? Value(0) : call.args[0]);
    if (call.args.size() > 1) call.context.Srm().StandardIOWrite(laterArguments(call.args));
}

/// Inside a function, each line begins with the place from which that function was called.
void writeLine(const NativeCall& call) {
    const std::span<CallScope* const> stack = call.context.CallStack();
    // The last scope is the running function and the one before it is its caller, whose Position
    // is that of the call. With one scope there is no caller and no prefix.
    const std::string prefix = stack.size() > 1 ? "[" + stack[stack.size() - 2]->ToString() + "]" : "";
    const bool several = call.args.size() > 1;
    call.context.Srm().StandardIOWriteLine(
        prefix + Unicode::toUtf8(several ? shown(call.args[0]) : hostText(call.args[0])));
    // The later arguments share a second line, which repeats the prefix.
    if (several) call.context.Srm().StandardIOWriteLine(prefix + Unicode::toUtf8(laterArguments(call.args)));
}

template <class Integer>
int readInRadix(std::string_view digits, int radix) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, radix);
    // The digits must be used up to the end, so "12x" gives 0, as does a number too large for
    // Integer.
    return error == std::errc{} && end == digits.data() + digits.size() ? static_cast<int>(number) : 0;
}

int parseInRadix(std::string_view digits, int radix) {
    // from_chars takes neither a plus sign nor a 0x prefix, so both are removed first. The sign
    // goes first, which lets "+0x1F" give 31.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (radix == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) digits.remove_prefix(2);
    if (radix == 10) return readInRadix<std::int32_t>(digits, radix);
    // Read as unsigned so that all 32 bits can be given: "FFFFFFFF" in radix 16 becomes -1. A
    // minus sign is not accepted here, though it is in radix 10.
    return radix == 2 || radix == 8 || radix == 16 ? readInRadix<std::uint32_t>(digits, radix) : 0;
}

int parseInt(const NativeCall& call) {
    const Value& value = call.args[0];
    // A radix that cannot be read becomes 0, which parseInRadix answers with 0.
    if (call.args.size() > 1) return parseInRadix(utf8Of(value), tryRoundToInt32(call.args[1]).value_or(0));
    return value.is(Value::Kind::Double) ? roundToInt32(value)
                                         : tryRoundToInt32(hostTextValue(value)).value_or(0);
}

bool isNumber(const NativeCall& call) { return call.args.size() != 1 || TryGetNumberValue(call.args[0]); }

// The opposite of isNumber for exactly one argument; with any other count both are true.
bool isNaN(const NativeCall& call) { return call.args.size() != 1 || !TryGetNumberValue(call.args[0]); }

}  // namespace

WorldObject::WorldObject() {
    addFunction(*this, "__stdin__", readByte);
    addFunction(*this, "__stdinln__", readLine);
    addFunction(*this, "__stdout__", writeValues);
    addFunction(*this, "__stdoutln__", writeLine);
    addFunction(*this, "parseInt", parseInt);
    addFunction(*this, "isNumber", isNumber);
    addFunction(*this, "isNaN", isNaN);
}

}  // namespace script
