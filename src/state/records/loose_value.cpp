/*
 * Reads the value as an int, clamped to its range, or as text, with empty defaults.
 */
#include "state/records/loose_value.h"

#include "base/numeric.h"
#include "base/strings.h"

int LooseValue::toInt() const {
    return saturate<int>((m_text ? Strings::parseInt64(*m_text) : m_number).value_or(0));
}

std::string LooseValue::toString() const {
    return m_number ? std::to_string(*m_number) : m_text.value_or("");
}
