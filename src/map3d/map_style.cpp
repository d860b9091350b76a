/*
 * Gives a group's own colour as an engine colour, or `ownerless` for null.
 */
#include "map3d/map_style.h"

#include "state/records/group.h"

engine::Color MapStyle::colorOf(const DataGroup* group, engine::Color ownerless) {
    if (!group) return ownerless;
    const RgbFloats color = group->Color();
    return {color.r, color.g, color.b};
}
