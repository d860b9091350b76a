// A text of the sources, which are written in Chinese and in English.
#pragma once

#include <string>

namespace pack {

struct Wording {
    std::string zh;
    std::string en;

    // A scenario stores each text once, whatever the player's language, so it carries both.
    std::string asLabel() const { return zh + " " + en; }
    std::string asProse() const { return zh + "\n" + en; }
};

}  // namespace pack
