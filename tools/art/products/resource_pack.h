// The built-in resource pack: every portrait and item picture.
#pragma once

#include "art/ink/painter.h"
#include "art/products/casting.h"

namespace art {

/// A set of pictures that are all one drawing, cast anew for each subject.
struct Gallery {
    std::string picture;
    double scale;
    Casting casting;
    std::vector<Subject> subjects;

    Canvas paint(const Studio& studio, const Subject& subject) const;
};

/// The pack in the storage encoding.
std::string encodeResourcePack(const Studio& studio, const Gallery& faces, const Gallery& items);

/// Up to `count` pictures side by side, from the subject at `first` on, for looking over.
Canvas contactSheet(const Studio& studio, const Gallery& gallery, size_t first, size_t count);

}  // namespace art
