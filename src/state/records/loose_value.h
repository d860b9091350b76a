// A saved value whose kind is not fixed: nothing, a whole number or a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class LooseValue {
public:
    LooseValue() = default;
    LooseValue(std::nullptr_t) {}
    LooseValue(std::int64_t number) : m_number(number) {}
    LooseValue(int number) : m_number(number) {}
    LooseValue(std::string text) : m_text(std::move(text)) {}
    LooseValue(const char* text) : m_text(text) {}

    bool isNull() const { return !m_number && !m_text; }
    const std::optional<std::int64_t>& number() const { return m_number; }
    const std::optional<std::string>& text() const { return m_text; }

    /// The number, or the number that the text spells; else 0.
    int toInt() const;
    /// The text, or the number in decimal; else empty.
    std::string toString() const;

    friend bool operator==(const LooseValue&, const LooseValue&) = default;

private:
    std::optional<std::int64_t> m_number;
    std::optional<std::string> m_text;
};
