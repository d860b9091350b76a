/*
 * Gives a force's colour at full opacity, or white when `groupfix` is unset.
 */
#include "ui/framework/style.h"

#include "state/records/group.h"

engine::Color style::colorOf(const DataGroup* force) {
    if (!force || !force->groupfix) return engine::kWhite;
    const RgbFloats color = force->Color();
    return {color.r, color.g, color.b, 1};
}
