// String, and the methods of texts.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "script/runtime/builtins/library.h"
#include "script/runtime/context.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/number_text.h"
#include "script/runtime/values/wrappers.h"

namespace script::builtins {
namespace {

using Text = std::u16string_view;

/// The widest that a placeholder's own padding and digits can make it.
constexpr std::size_t kWidestNumber = 1000;

// Scripts get -1 for a part that is not found, where C++ has npos, the largest size_t.
int position(std::size_t found) { return found == Text::npos ? -1 : static_cast<int>(found); }

// One comparison checks both ends: a negative index turns into a huge unsigned number and fails
// it.
bool holds(Text text, int index) { return static_cast<std::size_t>(index) < text.size(); }

/// The first place of a part in a text, as `find` gives it. In a long text the search skips ahead as far as
/// the code unit under the part's end allows (Horspool's way), with the skips kept by each code unit's low
/// byte: units that share one get the least of their skips.
std::size_t firstPlace(Text text, Text part) {
    constexpr std::size_t kSkippingFrom = 256;
    // Also keeps an empty part away from the code below, where part.size() - 1 would wrap around.
    // For an empty part, find gives 0.
    if (part.size() < 2 || text.size() < kSkippingFrom) return text.find(part);
    constexpr std::size_t kByte = 0xff;
    std::array<std::size_t, kByte + 1> skips;
    // A unit that does not occur before the part's end lets the search skip the part's whole
    // length.
    skips.fill(part.size());
    const std::size_t last = part.size() - 1;
    // Later places overwrite earlier ones, so the smallest skip stays: "abcab" gives a 1, b 3, c 2
    // and other bytes 5. The last unit is left out because its skip would be 0 and the search
    // would stand still.
    for (std::size_t i = 0; i < last; ++i) skips[part[i] & kByte] = last - i;
    const Text head = part.substr(0, last);
    // The bound keeps the window inside the text; a part longer than the text never enters the
    // loop.
    for (std::size_t at = 0; at + last < text.size(); at += skips[text[at + last] & kByte]) {
        // The single unit is compared first, which spares most windows the comparison of the whole
        // head.
        if (text[at + last] == part[last] && text.substr(at, last) == head) return at;
    }
    return Text::npos;
}

Value trim(Text text, const NativeCall&) { return trimmed(text); }

Value indexOf(Text text, const NativeCall& call) {
    return call.args.empty() ? -1 : position(firstPlace(text, hostTextValue(call.args[0]).text()));
}

// Without an argument the answer is -1, but an empty part is found at the very end: 3 in "abc".
Value lastIndexOf(Text text, const NativeCall& call) {
    return call.args.empty() ? -1 : position(text.rfind(hostTextValue(call.args[0]).text()));
}

Value charAt(Text text, const NativeCall& call) {
    // A missing index becomes -1, which holds rejects, so the result is an empty text.
    const int index = call.args.GetIntParam(0, -1);
    return holds(text, index) ? text.substr(index, 1) : Text();
}

Value charCodeAt(Text text, const NativeCall& call) {
    const int index = call.args.GetIntParam(0, -1);
    // The index counts UTF-16 code units, so a character outside the basic plane takes two indices
    // and gives two surrogate codes.
    return holds(text, index) ? Value(static_cast<int>(text[index])) : Value::nan();
}

Value startsWith(Text text, const NativeCall& call) {
    return !call.args.empty() && text.starts_with(hostTextValue(call.args[0]).text());
}

Value endsWith(Text text, const NativeCall& call) {
    return !call.args.empty() && text.ends_with(hostTextValue(call.args[0]).text());
}

Value repeat(Text text, const NativeCall& call) {
    // A negative count is raised to 0 before the multiplication, where it would otherwise turn
    // into a huge unsigned number.
    const std::size_t length = text.size() * std::max(call.args.GetIntParam(0), 0);
    // Checked before anything is built, so a length that is refused costs no memory.
    checkTextLength(length);
    std::u16string repeated;
    while (repeated.size() < length) repeated += text;
    return repeated;
}

/// Empty pieces are dropped.
Value split(Text text, const NativeCall& call) {
    // With no separator the whole text is the one piece, even when it is empty.
    if (call.args.empty()) return call.context.Srm().CreateNewArray({text});

    Ref<ArrayObject> pieces = call.context.Srm().CreateNewArray();
    const std::u16string separator = hostText(call.args[0]);
    // An empty separator would be found at 0 again and again without shortening the text, and the
    // loop would not end.
    if (separator.empty()) return pieces;
    // The limit is compared with the pieces kept, so dropped empty ones do not use it up.
    const int limit = call.args.size() > 1 ? call.args.GetIntParam(1) : std::numeric_limits<int>::max();
    if (limit < 0) throw HostError::outOfRange();

    while (!text.empty() && pieces->Length() < limit) {
        const Text piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces->Add(piece);
        // The last piece has no separator after it, so the sum may pass the end and is cut to what
        // is left. "a,,b" at "," shrinks to ",b", then "b", then nothing, and gives "a" and "b".
        text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    }
    return pieces;
}

Value substr(Text text, const NativeCall& call) {
    const int start = call.args.GetIntParam(0);
    // A start outside the text gives an empty text before the count is looked at, whereas a bad
    // count throws.
    if (call.args.empty() || !holds(text, start)) return Text();
    const int rest = static_cast<int>(text.size()) - start;
    // Without a count, all that follows start is taken. In "hello" from 3, rest is 2: a count of 2
    // gives "lo" and 3 throws.
    const int count = call.args.GetIntParam(1, rest);
    if (count < 0 || count > rest) throw HostError::outOfRange();
    return text.substr(start, count);
}

// The case function is a template argument so that each instance is a plain function that fits the
// table of methods. It maps one code unit to one, so the length stays the same.
template <char16_t (*change)(char16_t)>
Value changeCase(Text text, const NativeCall&) {
    std::u16string changed(text);
    std::ranges::transform(changed, changed.begin(), change);
    return changed;
}

// Needs no text: it returns the owner freed of its wrapper.
Value valueOf(Text, const NativeCall& call) { return UnboxAnything(call.owner); }

struct Method {
    const char* name;
    Value (*body)(Text, const NativeCall&);
};

// A method is added by an entry here with a body of this signature; buildPrototype does the rest.
constexpr Method kMethods[] = {
    {"trim", trim},
    {"indexOf", indexOf},
    {"lastIndexOf", lastIndexOf},
    {"charAt", charAt},
    {"charCodeAt", charCodeAt},
    {"startsWith", startsWith},
    {"endsWith", endsWith},
    {"repeat", repeat},
    {"split", split},
    {"substr", substr},
    {"toLowerCase", changeCase<lowerCase>},
    {"toUpperCase", changeCase<upperCase>},
    {"valueOf", valueOf},
};

void buildPrototype(ObjectValue& prototype) {
    for (const Method& method : kMethods) {
        addFunction(prototype, method.name, [body = method.body](const NativeCall& call) {
            if (call.owner.isText()) return body(call.owner.text(), call);
            // The unwrapped value needs a name, because the body works on a view of its text until
            // it returns.
            const Value owner = UnboxAnything(call.owner);
            // For an owner that holds no text the body is not run.
            return owner.isText() ? body(owner.text(), call) : Value();
        });
    }
}

// Gives one code unit: both "A" and 65 give A. A longer or empty text is a bad format, and 65536
// overflows.
char16_t characterOf(const Value& value) {
    if (value.isText()) {
        if (value.text().size() != 1) throw HostError::badFormat();
        return value.text().front();
    }
    if (!value.isNumber() && !value.isNull()) throw HostError::invalidCast();
    // A whole number held as a double is taken as a code; a fraction is no code at all.
    if (value.isNumber() && std::trunc(value.number()) != value.number()) throw HostError::invalidCast();
    const int code = GetIntValue(value);
    if (code < 0 || code > std::numeric_limits<char16_t>::max()) throw HostError::overflow();
    return static_cast<char16_t>(code);
}

std::u16string fromCharCode(const NativeCall& call) {
    std::u16string text;
    for (const Value& value : call.args) text += characterOf(value);
    return text;
}

FormatArg formatArgOf(const Value& value, const std::string& text) {
    switch (value.kind()) {
        case Value::Kind::Double: return value.number();
        // The number is read as a double and narrowed again, so that it is formatted as the float
        // it was.
        case Value::Kind::Float: return static_cast<float>(value.number());
        case Value::Kind::Int32:
        case Value::Kind::Int64: return GetLongValue(value);
        default: return text;
    }
}

std::string format(const NativeCall& call) {
    if (call.args.empty()) throw HostError::outOfRange();
    const std::string pattern = utf8Of(call.args[0]);
    const Arguments values = call.args.from(1);

    // Sized in full before the loop, so no element moves while args is being filled.
    std::vector<std::string> texts(values.size());
    std::vector<FormatArg> args;
    std::size_t totalLength = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        texts[i] = utf8Of(values[i]);
        // Adds and checks in one step, so the loop stops at the first argument that makes the sum
        // too long.
        checkTextLength(totalLength += texts[i].size());
        args.push_back(formatArgOf(values[i], texts[i]));
    }
    // An upper bound, taken before formatting: one placeholder writes no more than all the texts
    // together or kWidestNumber. "{0}{0}" with a text of 5000 bytes counts as 10000.
    checkTextLength(std::ranges::count(pattern, '{') * std::max(totalLength, kWidestNumber));
    return strFormatList(pattern, args);
}

Value newString(const NativeCall& call) {
    return make<StringObject>(call.args.empty() ? Value(Text()) : ConvertToString(call.args[0]));
}

}  // namespace

Constructor makeStringConstructor() {
    Constructor constructor = make<TypedNativeFunctionObject>(
        "String", newString, [](const NativeCall& call) { return hostTextValue(call.args[0]); });
    constructor->PrototypeBuilder = buildPrototype;
    // These two are called on String itself, so they go on the constructor and not on the
    // prototype.
    addFunction(*constructor, "fromCharCode", fromCharCode);
    addFunction(*constructor, "format", format);
    return constructor;
}

}  // namespace script::builtins
