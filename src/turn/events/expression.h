// The text variables of scenario events, and their "$" expressions.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"

class MyExpression {
public:
    /// What an unknown variable or a malformed expression gives.
    static constexpr char kNoValue[] = "?";

    std::string GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, std::string value);

    /// Draws "$randomI(a,b)" or "$randomF(a,b)", or follows "$name" to a variable that holds an expression.
    /// Throws std::invalid_argument for a bound that is no number.
    std::string ExeExpress(std::string exp) const;

    /// Replaces every {$name} by the variable's value as it is stored.
    std::string format(std::string_view text) const;
    static std::string_view GetVariableNameFromExpress(std::string_view placeholder);

private:
    Table<std::string, std::string> m_variables;
};

namespace EventHelper {

/// The variables of the running game. They are not saved, and every game begins without any.
MyExpression& variables();

/// The value itself, or its result when it begins with "$".
std::string processValue(const std::string& value);
/// These throw std::invalid_argument for what is no integer.
int parseValueInt(const std::string& value);
int integerOf(std::string_view text);

}  // namespace EventHelper
