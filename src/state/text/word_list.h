// Picks the word for a value from a list whose words stand for consecutive values.
#pragma once

#include <initializer_list>
#include <string>

#include "base/numeric.h"

/// The first word stands for the value `first`.
template <class Value>
std::string wordFor(Value value, int first, std::initializer_list<const char*> words,
                    std::string otherwise = "err") {
    const long long index = static_cast<long long>(toInt(value)) - first;
    if (index >= 0 && index < std::ssize(words)) return words.begin()[index];
    return otherwise;
}
