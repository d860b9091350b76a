/*
 * Builds, converts and searches the value tree, and writes it as text. The conversions test the
 * stored kind first and call one another only for a kind already found; a value that does not
 * convert ends in expected(), which throws with an excerpt from dump(). JsonWriter appends to one
 * string, and m_needsComma carries from call to call whether a comma is due, so calls must come in
 * document order, with key() before each member's value.
 */
#include "base/json.h"

#include <charconv>
#include <cmath>

#include "base/format.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "base/unicode.h"

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : m_value(flag) {}
Json::Json(std::int64_t number) : m_value(number) {}
Json::Json(double number) : m_value(number) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
// The text must not be null, since a std::string is built from it.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// The kinds have to match as well: the integer 1 is not equal to the real 1.0.
bool Json::operator==(const Json& other) const { return m_value == other.m_value; }

std::string Json::dump() const {
    JsonWriter writer;
    writer.tree(*this);
    return writer.finish();
}

void Json::expected(std::string_view kind) const {
    constexpr std::size_t kExcerptLength = 40;
    // The cut at 40 bytes may fall inside a UTF-8 character, so the excerpt is repaired before it
    // goes into the message.
    throw JsonError(
        strFormat("expected {0}, found {1}", kind, Unicode::repaired(dump().substr(0, kExcerptLength))));
}

bool Json::asBool() const {
    if (isBool()) return std::get<bool>(m_value);
    if (isNumber()) return asDouble() != 0;
    const std::string word = isString() ? Strings::toLower(asString()) : "";
    if (word != "true" && word != "false") expected("true or false");
    return word == "true";
}

std::int64_t Json::asInt64() const {
    if (isInteger()) return std::get<std::int64_t>(m_value);
    if (isBool()) return asBool() ? 1 : 0;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (isNumber()) return saturate<std::int64_t>(std::nearbyint(asDouble()));
    const auto parsed = isString() ? Strings::parseInt64(asString()) : std::nullopt;
    if (!parsed) expected("an integer");
    return *parsed;
}

int Json::asInt() const {
    const std::int64_t number = asInt64();
    // 3000000000 fits 64 bits but not an int, so it throws rather than wraps.
    if (!std::in_range<int>(number)) expected("a 32-bit integer");
    return static_cast<int>(number);
}

double Json::asDouble() const {
    if (isInteger()) return static_cast<double>(asInt64());
    if (isNumber()) return std::get<double>(m_value);
    const auto parsed = isString() ? Strings::parseDouble(asString()) : std::nullopt;
    if (!parsed) expected("a number");
    return *parsed;
}

std::string Json::asString() const {
    if (isString()) return std::get<std::string>(m_value);
    if (isNull()) return {};
    // Gives "True" or "False", which asBool() reads back because it ignores case.
    if (isBool()) return toText(asBool());
    if (isInteger()) return toText(asInt64());
    if (!isNumber()) expected("a text");
    return toText(asDouble());
}

std::string& Json::text() {
    if (!isString()) expected("a text");
    return std::get<std::string>(m_value);
}

const Json::Array& Json::items() const {
    if (!isArray()) expected("an array");
    return std::get<Array>(m_value);
}

const Json::Object& Json::members() const {
    if (!isObject()) expected("an object");
    return std::get<Object>(m_value);
}

// as_const picks the const overload, without which this would call itself forever. Casting the
// const away is allowed because this object is not const here.
Json::Array& Json::items() { return const_cast<Array&>(std::as_const(*this).items()); }
Json::Object& Json::members() { return const_cast<Object&>(std::as_const(*this).members()); }

const Json* Json::find(std::string_view key) const { return isObject() ? members().find(key) : nullptr; }
Json* Json::find(std::string_view key) { return isObject() ? members().find(key) : nullptr; }

const Json& Json::operator[](std::string_view key) const {
    // Static, so the returned reference outlives the call. Lookups can therefore be chained: where
    // "a" is missing, json["a"]["b"] is null too. Use find() to tell a missing member from a null
    // one.
    static const Json kNull;
    const Json* member = find(key);
    return member ? *member : kNull;
}

Json& Json::set(std::string_view key, Json value) {
    // Any other kind that is no object is left as it is, and members() throws.
    if (isNull()) m_value = Object{};
    return members().set(key, std::move(value));
}

namespace {

using NumberBuffer = std::array<char, 32>;

// The view points into the caller's buffer, which has to outlive it. to_chars writes the shortest
// digits that read back as the same number, and 32 characters hold any 64-bit integer or double.
std::string_view digitsOf(auto number, NumberBuffer& buffer) {
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

}  // namespace

// Writes the comma owed by the value before and notes that the next one owes its own. In [1,2] the
// bracket clears the flag, 1 sets it, and 2 finds it set and puts the comma first.
void JsonWriter::token(std::string_view text) {
    if (std::exchange(m_needsComma, true)) m_text += ',';
    m_text += text;
}

void JsonWriter::open(char bracket) {
    token({&bracket, 1});
    m_needsComma = false;
}

void JsonWriter::close(char bracket) {
    m_text += bracket;
    m_needsComma = true;
}

void JsonWriter::key(std::string_view name) {
    // The name goes out like any string, with its comma; clearing the flag afterwards keeps a
    // comma from following the colon.
    string(name);
    m_text += ':';
    m_needsComma = false;
}

void JsonWriter::null() { token("null"); }
void JsonWriter::boolean(bool flag) { token(flag ? "true" : "false"); }

void JsonWriter::integer(std::int64_t number) {
    NumberBuffer buffer;
    token(digitsOf(number, buffer));
}

void JsonWriter::real(std::floating_point auto number) {
    if (!std::isfinite(number)) return string(toText(number));  // JSON has no such numbers; this reads back
    NumberBuffer buffer;
    const std::string_view digits = digitsOf(number, buffer);
    token(digits);
    // A whole number such as 2.0 comes out as "2", which would read as an integer, so it becomes
    // "2.0". A form with an exponent, such as "1e+20", is left alone.
    if (digits.find_first_of(".e") == digits.npos) m_text += ".0";
}

// Kept apart from double because the shortest digits depend on the type: 0.1f gives "0.1", but
// widened to a double it would give "0.10000000149011612".
void JsonWriter::number(float number) { real(number); }
void JsonWriter::number(double number) { real(number); }

void JsonWriter::string(std::string_view text) {
    if (!Unicode::isValid(text)) return string(Unicode::repaired(text));  // or the document would not load
    token("\"");
    for (const char c : text) {
        if (c == '"' || c == '\\') m_text.append({'\\', c});
        else if (c == '\n') m_text += "\\n";
        else if (static_cast<unsigned char>(c) < ' ') m_text += strFormat("\\u{0:x4}", int{c});
        else m_text += c;
    }
    m_text += '"';
}

void JsonWriter::tree(const Json& json) {
    if (json.isNull()) return null();
    if (json.isBool()) return boolean(json.asBool());
    // Has to come before isNumber(), which is true for integers too and would write 1 as "1.0".
    if (json.isInteger()) return integer(json.asInt64());
    if (json.isNumber()) return number(json.asDouble());
    if (json.isString()) return string(json.asString());
    if (json.isArray()) {
        beginArray();
        for (const Json& item : json.items()) tree(item);
        return endArray();
    }
    beginObject();
    for (const auto& [name, member] : json.members()) {
        key(name);
        tree(member);
    }
    endObject();
}
