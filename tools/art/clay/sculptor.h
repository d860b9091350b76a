// Carries out the steps of a model. docs/art.md describes the notation.
#pragma once

#include "art/clay/sculpture.h"
#include "art/ink/painter.h"

namespace art {

/// Builds a "model" or "part" of the studio. An error names the file and line of the step at fault.
Sculpture sculpt(const Studio& studio, const std::string& name, const Roles& roles = {});

}  // namespace art
