// A script value: sixteen bytes that hold a primitive, or a counted reference to a text or an object.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "script/runtime/values/heap.h"
#include "script/runtime/values/text.h"

namespace script {

class ExternalProperty;
class HostObject;
class ObjectValue;

class Value {
public:
    enum class Kind : std::uint8_t {
        Double,
        Int32,
        Float,
        Int64,
        Null,  // also "undefined"
        Boolean,
        NaN,  // this and the two infinities are values of their own, not the doubles of the same names
        Infinity,
        MinusInfinity,
        Unset,  // never seen by scripts: a variable not yet declared, a class's member that was deleted
        Text,
        Object,
        Host,
        Property,  // never seen by scripts: a member that stands for a getter and a setter
    };

    /// A C++ number keeps its kind: an `int` is a 32-bit integer to scripts, a
    /// `float` a single-precision one.
    Value() : Value(Kind::Null, 0) {}
    Value(std::nullptr_t) : Value() {}
    template <std::same_as<bool> Bool>
    Value(Bool truth) : Value(Kind::Boolean, truth) {}
    Value(double number) : Value(Kind::Double, std::bit_cast<std::uint64_t>(number)) {}
    Value(float number) : Value(Kind::Float, std::bit_cast<std::uint64_t>(static_cast<double>(number))) {}
    Value(std::int32_t number)
        : Value(Kind::Int32, std::bit_cast<std::uint64_t>(static_cast<double>(number))) {}
    Value(std::int64_t number) : Value(Kind::Int64, static_cast<std::uint64_t>(number)) {}

    Value(std::u16string_view text);
    Value(const std::u16string& text) : Value(std::u16string_view(text)) {}
    Value(std::string_view utf8);
    Value(const std::string& utf8) : Value(std::string_view(utf8)) {}
    Value(const char* utf8) : Value(std::string_view(utf8)) {}
    explicit Value(const Name& name) : Value(Ref(name.buffer()), name.text().size()) {}

    /// An empty reference, a null pointer and an empty optional are all null.
    template <class T>
    Value(Ref<T> cell) : Value() {
        if (cell)
            *this = Value(kindOf<T>(), std::bit_cast<std::uintptr_t>(static_cast<Cell*>(cell.detach())));
    }
    template <std::derived_from<Container> T>
    Value(T* cell) : Value(Ref<T>(cell)) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    static Value nan() { return {Kind::NaN, 0}; }
    static Value infinity() { return {Kind::Infinity, 0}; }
    static Value unset() { return {Kind::Unset, 0}; }

    Value(const Value& other) : m_head(other.m_head), m_bits(other.m_bits) {
        if (isCounted()) cell()->retain();
    }
    Value(Value&& other) noexcept : m_head(std::exchange(other.m_head, kNullHead)), m_bits(other.m_bits) {}
    ~Value() {
        if (isCounted()) cell()->release();
    }
    Value& operator=(Value other) noexcept {
        std::swap(m_head, other.m_head);
        std::swap(m_bits, other.m_bits);
        return *this;
    }

    Kind kind() const { return static_cast<Kind>(m_head); }
    bool is(Kind wanted) const { return kind() == wanted; }
    bool isNull() const { return is(Kind::Null); }
    bool isBoolean() const { return is(Kind::Boolean); }
    bool isTrue() const { return isBoolean() && m_bits != 0; }
    bool isNumber() const { return kind() <= Kind::Int64; }
    /// A double or a 32-bit integer: the two kinds that every operator treats alike.
    bool isPlainNumber() const { return kind() <= Kind::Int32; }
    bool isSpecialNumber() const { return kind() >= Kind::NaN && kind() <= Kind::MinusInfinity; }
    bool isText() const { return is(Kind::Text); }
    bool isObject() const { return is(Kind::Object); }
    bool isHost() const { return is(Kind::Host); }
    bool isUnset() const { return is(Kind::Unset); }

    /// Each of these requires a value of its kind.
    double plainNumber() const { return std::bit_cast<double>(m_bits); }
    double number() const { return is(Kind::Int64) ? static_cast<double>(int64()) : plainNumber(); }
    std::int64_t int64() const { return static_cast<std::int64_t>(m_bits); }
    std::u16string_view text() const { return {buffer().data(), length()}; }
    Name name() const { return {buffer(), length()}; }
    /// This text followed by another.
    Value followedBy(std::u16string_view tail) const;

    /// The object, host object or property, if it is a T.
    template <class T>
    T* as() const {
        if (!is(kindOf<T>())) return nullptr;
        constexpr bool isRoot =
            std::same_as<T, ObjectValue> || std::same_as<T, HostObject> || std::same_as<T, ExternalProperty>;
        if constexpr (isRoot) return static_cast<T*>(cell());
        else return dynamic_cast<T*>(cell());
    }

    Container* container() const {
        return isObject() || isHost() ? static_cast<Container*>(cell()) : nullptr;
    }

    /// The same kind and the same bits: for objects, the same object.
    bool isIdenticalTo(const Value& other) const {
        return m_head == other.m_head && (isNull() || m_bits == other.m_bits);
    }

private:
    static constexpr auto kNullHead = static_cast<std::uint64_t>(Kind::Null);
    static constexpr int kLengthShift = 32;

    Value(Kind kind, std::uint64_t bits) : m_head(static_cast<std::uint64_t>(kind)), m_bits(bits) {}
    Value(Ref<TextBuffer> buffer, std::size_t length)
        : m_head(static_cast<std::uint64_t>(Kind::Text) | std::uint64_t{length} << kLengthShift),
          m_bits(std::bit_cast<std::uintptr_t>(static_cast<Cell*>(buffer.detach()))) {}

    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (std::is_base_of_v<ObjectValue, T>) return Kind::Object;
        else if constexpr (std::is_base_of_v<HostObject, T>) return Kind::Host;
        else {
            static_assert(std::same_as<T, ExternalProperty>,
                          "only objects and host objects are script values");
            return Kind::Property;
        }
    }

    bool isCounted() const { return kind() >= Kind::Text; }
    Cell* cell() const { return std::bit_cast<Cell*>(static_cast<std::uintptr_t>(m_bits)); }
    TextBuffer& buffer() const { return *static_cast<TextBuffer*>(cell()); }
    std::size_t length() const { return m_head >> kLengthShift; }

    std::uint64_t m_head;  // the kind in the low byte, a text's length in the high half
    std::uint64_t m_bits;
};

static_assert(sizeof(Value) == 16);

using ValueList = heap::Vector<Value>;

}  // namespace script
