// Gives every enumeration in CONST its names, which files use as keys and log lines show.
#pragma once

#include "base/enum_names.h"

template <class E>
using EnumNames = std::span<const EnumName<E>>;

namespace CONST {

/// A new enumeration needs a line in enum_names.cpp.
template <class E>
EnumNames<E> enumNames(E);

}  // namespace CONST
