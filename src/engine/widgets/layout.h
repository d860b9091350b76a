// Measures and places the children of a widget: anchors, rows, columns and grids. Used by Widget alone.
#pragma once

#include <span>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

/// Widths are settled first and heights follow from them, which is what wrapped text needs.
class Layout {
public:
    /// What the children in the flow need.
    static float flowWidth(const Widget& parent);
    static float flowHeight(const Widget& parent, float width);

    /// Gives each child its slot, unless nothing has changed. The parent's own slot must be up to date.
    static void placeChildren(const Widget& parent);
    static void placeRoot(const Widget& root);

private:
    using Items = std::span<const Widget* const>;

    /// A child's claim along a row or column, margins included.
    struct Claim {
        float length;
        float grow;
        bool yields;
    };

    static std::vector<const Widget*> itemsOf(const Widget& parent);
    static float ownWidth(const Widget& widget);
    static float ownHeight(const Widget& widget, float width);
    static float widthInCell(const Widget& widget, float cellWidth, bool stretch);
    static float heightNeeded(const Widget& widget, float cellWidth, bool stretch);
    static std::vector<float> share(std::span<const Claim> claims, float room);
    static std::vector<float> rowWidths(const Widget& parent, Items items, float width);
    static int columnCount(const Widget& parent, Items items, float width);
    static float tallest(Items items, float cellWidth, bool stretch);

    static void placeRow(const Widget& parent, Items items, const Rect& box);
    static void placeColumn(const Widget& parent, Items items, const Rect& box);
    static void placeGrid(const Widget& parent, Items items, const Rect& box);
    static void placeInCell(const Widget& widget, const Rect& cell, Align align, bool stretch);
    static void placeAnchored(const Widget& widget, Vec2 parentSize);
    static void assign(const Widget& widget, const Rect& slot);
};

}  // namespace engine
