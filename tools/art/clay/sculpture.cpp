/*
 * Writes a sculpture as text, limb by limb, each with a heading, its corners and the faces that
 * refer to them by number, and then the clip lines. Corner numbers start again at 0 in each limb.
 */
#include "art/clay/sculpture.h"

#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace art {
namespace {

/// Adding zero turns -0 into 0, so that equal points read alike.
std::string coordinates(Spot spot) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
    return fmt::format("{} {} {}", rounded(spot.x), rounded(spot.y), rounded(spot.z));
}

std::string limbText(const Limb& limb) {
    std::string text = fmt::format("part {} {}\npivot {}\n", limb.name, limb.parent, coordinates(limb.pivot));
    std::map<std::string, size_t> numbers;
    bool smooth = false;
    for (const Facet& facet : limb.facets) {
        std::vector<size_t> face;
        for (const Corner& corner : facet.corners) {
            const std::string hex = corner.color.hex();
            const std::string line = fmt::format("v {} {}{}\n", coordinates(corner.spot),
                                                 hex.substr(hex.starts_with('#')), facet.team ? " team" : "");
            // The whole line is the key, so facets share a corner that reads alike, while another
            // colour at the same spot gets its own number. A new line takes the count before
            // insertion.
            const auto [entry, isNew] = numbers.emplace(line, numbers.size());
            if (isNew) text += line;
            face.push_back(entry->second);
        }
        if (facet.smooth != smooth) text += facet.smooth ? "smooth\n" : "flat\n";
        smooth = facet.smooth;
        text += fmt::format("f {}\n", fmt::join(face, " "));
    }
    // Each limb starts and ends flat, so smoothing does not carry over into the next one.
    return smooth ? text + "flat\n" : text;
}

}  // namespace

std::string modelText(const Sculpture& sculpture) {
    std::string text;
    for (const Limb& limb : sculpture.limbs) text += limbText(limb);
    for (const std::string& line : sculpture.clips) text += line + "\n";
    return text;
}

}  // namespace art
