// JSON documents as a plain tree whose objects keep their order. For records, see json_fields.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/table.h"

/// Text that is not JSON, or a value of the wrong kind.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Object = Table<std::string, Json>;

    static constexpr int kMaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t number);
    Json(std::integral auto number) : Json(static_cast<std::int64_t>(number)) {}
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const void*) = delete;
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed; nesting beyond `kMaxDepth` is not. Throws JsonError.
    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);
    /// As `parse`, for a text that is read a piece at a time and never held whole: `more` gives the next
    /// piece, empty at its end.
    static Json parsePieces(const std::function<std::string_view()>& more);
    /// A member of the object that a text holds, read from the start of a text that may be cut short after
    /// it, and the rest left unread: none where no such member comes before the text ends, or it is no
    /// scalar.
    static std::optional<Json> leadingMember(std::string_view text, std::string_view key);
    /// The document without indentation.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isObject() const { return std::holds_alternative<Object>(m_value); }

    // Scalars convert where the meaning is plain ("12" to 12, 1 to true, null to ""); all else throws
    // JsonError.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;
    /// The text of a string, which may be moved out of the tree. Throws JsonError for a value of another
    /// kind.
    std::string& text();

    // These throw JsonError for a value of another kind.
    const Array& items() const;
    Array& items();
    const Object& members() const;
    Object& members();

    /// The member, or null when it is missing or this is no object.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    /// The member, or a null value when it is missing or this is no object.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void expected(std::string_view kind) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

/// Writes a document straight to text, without building a tree.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void null();
    void boolean(bool flag);
    void integer(std::int64_t number);
    void number(float number);
    void number(double number);
    void string(std::string_view text);
    void tree(const Json& json);

    std::string finish() { return std::move(m_text); }

private:
    void open(char bracket);
    void close(char bracket);
    void token(std::string_view text);
    void real(std::floating_point auto number);

    std::string m_text;
    bool m_needsComma = false;
};
