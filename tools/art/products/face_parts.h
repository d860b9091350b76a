// The parts file of the portrait composer: every picture named facepart_<group>_<id>, in the storage
// encoding.
#pragma once

#include <string>

#include "art/ink/painter.h"

namespace art {

/// The pictures are painted at `scale` with the colours that `sitter` casts, whose own features they replace.
std::string encodeFaceParts(const Studio& studio, double scale, const Roles& sitter);

}  // namespace art
