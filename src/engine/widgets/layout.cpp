/*
 * Works out how large widgets want to be and gives each child its slot, in its parent's space with
 * y upwards. `flowWidth` and `flowHeight` measure what a parent's children need; `placeChildren`
 * then places one level of them by the parent's flow. Widths are settled before heights, since a
 * height may depend on the width. Measuring and placing share helpers such as `rowWidths` and
 * `columnCount`, so a change to one must suit both. Results are kept in `m_solved`, where `assign`
 * decides whether children need placing again.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// A negative `most` means no upper limit. The lower limit wins when they conflict: a length of 50
// between 80 and 60 gives 80.
float limited(float length, float least, float most) {
    return std::max(most < 0 ? length : std::min(length, most), least);
}

// The test also keeps the unsigned `count - 1` from wrapping when there are no items.
float gapsBetween(std::size_t count, float gap) {
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

float sumOf(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

// A width of 320 with 3 columns and gaps of 10 leaves 100 for each cell.
float cellWidthOf(float width, int columns, float gap) {
    return (width - gapsBetween(columns, gap)) / columns;
}

}  // namespace

// Hidden and anchored children take no part in the flow. The pointers are borrowed from the parent
// and last only as long as its children do.
std::vector<const Widget*> Layout::itemsOf(const Widget& parent) {
    std::vector<const Widget*> items;
    for (const auto& child : parent.m_children) {
        if (child->m_visible && !child->m_anchored) items.push_back(child.get());
    }
    return items;
}

// A size of zero or more is fixed and overrides both limits; a negative one asks for the preferred
// width.
float Layout::ownWidth(const Widget& widget) {
    if (widget.m_size.x >= 0) return widget.m_size.x;
    return limited(widget.preferredWidth(), widget.m_minSize.x, widget.m_maxSize.x);
}

float Layout::ownHeight(const Widget& widget, float width) {
    if (widget.m_size.y >= 0) return widget.m_size.y;
    return limited(widget.preferredHeight(width), widget.m_minSize.y, widget.m_maxSize.y);
}

// Takes the whole cell and subtracts the margin itself, so callers must not do so beforehand. A
// stretched widget fills the room up to its maximum and ignores its minimum. Others are squeezed
// to the room, except those with a fit scale, which keep their width because `placeChildren`
// scales them down instead.
float Layout::widthInCell(const Widget& widget, float cellWidth, bool stretch) {
    if (widget.m_size.x >= 0) return widget.m_size.x;
    const float room = std::max(cellWidth - widget.m_margin.horizontal(), 0.0f);
    if (stretch && !widget.m_hugs) return limited(room, 0, widget.m_maxSize.x);
    return widget.m_mostFitScale > 0 ? ownWidth(widget) : std::min(ownWidth(widget), room);
}

// The margin is included, so the result can be compared with whole cells.
float Layout::heightNeeded(const Widget& widget, float cellWidth, bool stretch) {
    return ownHeight(widget, widthInCell(widget, cellWidth, stretch)) + widget.m_margin.vertical();
}

float Layout::tallest(Items items, float cellWidth, bool stretch) {
    float height = 0;
    for (const Widget* item : items) height = std::max(height, heightNeeded(*item, cellWidth, stretch));
    return height;
}

/// Those that grow divide what the others leave. If even the others do not fit, those that can give way do.
std::vector<float> Layout::share(std::span<const Claim> claims, float room) {
    float spare = room;
    float growth = 0;
    float yielding = 0;
    for (const Claim& claim : claims) {
        spare -= claim.length;
        growth += claim.grow;
        if (claim.yields) yielding += claim.length;
    }
    std::vector<float> lengths;
    for (const Claim& claim : claims) {
        float length = claim.length;
        // With 200 to spare, growth factors of 1 and 3 receive 50 and 150.
        if (spare > 0 && growth > 0) length += spare * claim.grow / growth;
        // All that yield shrink by the same factor: claims of 100 and 50 that yield and 50 that
        // does not, in a room of 125, lack 75 out of 150 and become 50, 25 and 50. The factor
        // stops at 0, so rigid claims can still exceed the room.
        if (spare < 0 && claim.yields && yielding > 0) length *= std::max(1 + spare / yielding, 0.0f);
        lengths.push_back(length);
    }
    return lengths;
}

std::vector<float> Layout::rowWidths(const Widget& parent, Items items, float width) {
    std::vector<Claim> claims;
    for (const Widget* item : items) {
        // A child that grows starts from its fixed width or from nothing, not from its preferred
        // width, so growth factors alone divide the space among children without a fixed one.
        const float own = item->m_grow > 0 ? std::max(item->m_size.x, 0.0f) : ownWidth(*item);
        claims.push_back(
            {own + item->m_margin.horizontal(), item->m_grow, item->m_size.x < 0 && !item->m_hugs});
    }
    return share(claims, width - gapsBetween(items.size(), parent.m_gap));
}

int Layout::columnCount(const Widget& parent, Items items, float width) {
    if (parent.m_columns > 0) return parent.m_columns;
    float widest = 1;
    for (const Widget* item : items) widest = std::max(widest, ownWidth(*item) + item->m_margin.horizontal());
    // Solves n widths and n - 1 gaps for n: 320 of width, cells of 100 and gaps of 10 give 330 /
    // 110 = 3. The small addition keeps rounding from losing a column that just fits. The result
    // is at least 1, which the loops over lines need in order to advance.
    return std::max(static_cast<int>((width + parent.m_gap + 0.01f) / (widest + parent.m_gap)), 1);
}

float Layout::flowWidth(const Widget& parent) {
    const std::vector<const Widget*> items = itemsOf(parent);
    float widest = 0;
    float fixed = 0;
    float growth = 0;
    float widthPerShare = 0;
    for (const Widget* item : items) {
        const float width = ownWidth(*item) + item->m_margin.horizontal();
        widest = std::max(widest, width);
        // A child that grows is given only its share, so the row must be wide enough for the neediest.
        const bool fromShare = item->m_grow > 0 && item->m_size.x < 0;
        fixed += fromShare ? item->m_margin.horizontal() : width;
        growth += item->m_grow;
        // Widths of 100 with growth 1 and 120 with growth 2 need 100 and 60 per share. The larger
        // counts for all 3 shares, so the row asks for 300 and the children get 100 and 200.
        if (fromShare) widthPerShare = std::max(widthPerShare, ownWidth(*item) / item->m_grow);
    }
    if (parent.m_flow == Widget::Flow::Row) {
        return fixed + widthPerShare * growth + gapsBetween(items.size(), parent.m_gap);
    }
    if (parent.m_flow != Widget::Flow::Grid) return widest;
    // Without a set number of columns a grid asks for enough width to put all its items on one
    // line.
    const std::size_t columns = parent.m_columns > 0 ? parent.m_columns : items.size();
    return widest * static_cast<float>(columns) + gapsBetween(columns, parent.m_gap);
}

float Layout::flowHeight(const Widget& parent, float width) {
    const std::vector<const Widget*> items = itemsOf(parent);
    if (parent.m_flow == Widget::Flow::Stack) return tallest(items, width, /*stretch=*/false);
    if (parent.m_flow == Widget::Flow::Row) {
        // Uses the same widths that `placeRow` will give out, so the heights are measured at the
        // width each child really gets.
        const std::vector<float> widths = rowWidths(parent, items, width);
        float height = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            height = std::max(height, heightNeeded(*items[i], widths[i], /*stretch=*/true));
        }
        return height;
    }
    // A column is measured as a grid with a single column.
    const int columns = parent.m_flow == Widget::Flow::Grid ? columnCount(parent, items, width) : 1;
    std::vector<float> heights;
    for (std::size_t first = 0; first < items.size(); first += columns) {
        // The last line may be short: 7 items in 3 columns make lines of 3, 3 and 1.
        const Items line = Items(items).subspan(first, std::min<std::size_t>(columns, items.size() - first));
        heights.push_back(tallest(line, cellWidthOf(width, columns, parent.m_gap), /*stretch=*/true));
    }
    return sumOf(heights) + gapsBetween(heights.size(), parent.m_gap);
}

void Layout::placeRoot(const Widget& root) {
    const float width = ownWidth(root);
    assign(root, {0, 0, width, ownHeight(root, width)});
}

void Layout::placeChildren(const Widget& parent) {
    // Stays in force until `assign` sees another size or the flag is cleared elsewhere, so
    // repeated calls cost nothing.
    if (parent.m_solved.childrenPlaced) return;
    parent.m_solved.childrenPlaced = true;
    const Vec2 size{parent.m_solved.slot.width, parent.m_solved.slot.height};
    const Rect box = inset({0, 0, size.x, size.y}, parent.m_padding);

    switch (parent.m_flow) {
        case Widget::Flow::Row: placeRow(parent, itemsOf(parent), box); break;
        case Widget::Flow::Column: placeColumn(parent, itemsOf(parent), box); break;
        case Widget::Flow::Grid: placeGrid(parent, itemsOf(parent), box); break;
        case Widget::Flow::Stack: break;
    }
    for (const auto& child : parent.m_children) {
        // A hidden child gets a slot too, as if stacked, although the flow leaves no space for it.
        const bool stacked = parent.m_flow == Widget::Flow::Stack || !child->m_visible;
        if (child->m_anchored) placeAnchored(*child, size);
        else if (stacked) placeInCell(*child, box, parent.m_pack, /*stretch=*/false);

        const Rect& slot = child->m_solved.slot;
        const Rect room = inset({0, 0, size.x, size.y}, child->m_margin);
        // The slot's sides are divisors below, so an empty slot keeps a scale of 1.
        const bool fitted = child->m_mostFitScale > 0 && slot.width > 0 && slot.height > 0;
        // The tightest limit wins: a slot of 200 by 100 in a room of 100 by 80, with at most 1, is
        // scaled by 0.5. The room is the parent less the child's margin, without regard to
        // padding.
        child->m_solved.fitScale =
            fitted ? std::min({child->m_mostFitScale, room.width / slot.width, room.height / slot.height})
                   : 1;
    }
}

void Layout::placeRow(const Widget& parent, Items items, const Rect& box) {
    const std::vector<float> widths = rowWidths(parent, items, box.width);
    const Vec2 anchor = anchorOf(parent.m_pack);
    // Space left over goes before the row by the anchor's share: 300 of box, 200 of widths and 20
    // of gaps leave 80, so an anchor of 0.5 starts 40 in. Once a child has grown, nothing is left
    // to shift.
    float x = box.x + (box.width - sumOf(widths) - gapsBetween(items.size(), parent.m_gap)) * anchor.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Widget& item = *items[i];
        const Rect cell = inset({x, box.y, widths[i], box.height}, item.m_margin);
        const bool stretches = item.m_size.y < 0 && !item.m_hugs;
        // A stretched item fills the height up to its maximum; if that leaves it shorter than the
        // cell, the anchor places it below.
        const float height =
            stretches ? limited(cell.height, 0, item.m_maxSize.y) : ownHeight(item, cell.width);
        assign(item, {cell.x, cell.y + (cell.height - height) * anchor.y, cell.width, height});
        x += widths[i] + parent.m_gap;
    }
}

void Layout::placeColumn(const Widget& parent, Items items, const Rect& box) {
    std::vector<Claim> claims;
    for (const Widget* item : items) {
        const float length = item->m_grow > 0 ? std::max(item->m_size.y, 0.0f) + item->m_margin.vertical()
                                              : heightNeeded(*item, box.width, /*stretch=*/true);
        // Nothing yields in a column, so children too tall for it keep their heights and run out
        // of the box.
        claims.push_back({length, item->m_grow, /*yields=*/false});
    }
    const float gaps = gapsBetween(items.size(), parent.m_gap);
    const std::vector<float> heights = share(claims, box.height - gaps);
    const Vec2 anchor = anchorOf(parent.m_pack);
    // Finds the upper edge, because items are laid downwards: with 60 left over, an anchor of 0.5
    // starts 30 below the top and an anchor of 1 right at it.
    float top = box.y + box.height - (box.height - sumOf(heights) - gaps) * (1 - anchor.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Widget& item = *items[i];
        const Rect cell = inset({box.x, top - heights[i], box.width, heights[i]}, item.m_margin);
        // Given the full box width, not the cell's, since `widthInCell` takes off the margin
        // itself.
        const float width = widthInCell(item, box.width, /*stretch=*/true);
        assign(item, {cell.x + (cell.width - width) * anchor.x, cell.y, width, cell.height});
        top -= heights[i] + parent.m_gap;
    }
}

// Fills lines from the top, each as tall as its tallest item. Height left over stays below the
// last line, as the parent's packing only places an item within its cell.
void Layout::placeGrid(const Widget& parent, Items items, const Rect& box) {
    const int columns = columnCount(parent, items, box.width);
    const float cellWidth = cellWidthOf(box.width, columns, parent.m_gap);
    float top = box.y + box.height;
    while (!items.empty()) {
        const Items line = items.first(std::min<std::size_t>(columns, items.size()));
        const float height = tallest(line, cellWidth, /*stretch=*/true);
        float x = box.x;
        for (const Widget* item : line) {
            placeInCell(*item, {x, top - height, cellWidth, height}, parent.m_pack, /*stretch=*/true);
            x += cellWidth + parent.m_gap;
        }
        top -= height + parent.m_gap;
        items = items.subspan(line.size());
    }
}

void Layout::placeInCell(const Widget& widget, const Rect& cell, Align align, bool stretch) {
    // The room is already without the margin, and the position is reckoned from it; `widthInCell`
    // gets the uncut cell.
    const Rect room = inset(cell, widget.m_margin);
    const float width = widthInCell(widget, cell.width, stretch);
    const float height =
        stretch && widget.m_size.y < 0 && !widget.m_hugs ? room.height : ownHeight(widget, width);
    const Vec2 anchor = anchorOf(align);
    assign(widget, {room.x + (room.width - width) * anchor.x, room.y + (room.height - height) * anchor.y,
                    width, height});
}

void Layout::placeAnchored(const Widget& widget, Vec2 parentSize) {
    const Insets& margin = widget.m_margin;
    // Anchors are fractions of the parent's whole size, padding included.
    const Vec2 low = widget.m_anchorMin * parentSize + Vec2{margin.left, margin.bottom};
    const Vec2 span = widget.m_anchorMax * parentSize - Vec2{margin.right, margin.top} - low;

    Vec2 size;
    // Anchors that differ on an axis stretch the widget between them; equal ones leave it its own
    // size. The width comes first because the height may need it.
    size.x = widget.m_anchorMin.x != widget.m_anchorMax.x ? std::max(span.x, 0.0f) : ownWidth(widget);
    size.y =
        widget.m_anchorMin.y != widget.m_anchorMax.y ? std::max(span.y, 0.0f) : ownHeight(widget, size.x);
    // In a parent 400 wide, both anchors at 0.5, no margins, a width of 100 and a pivot of 0.5
    // give 200 + (0 - 100) * 0.5 = 150. A stretched widget fills its span, so the pivot moves
    // nothing.
    const Vec2 corner = low + (span - size) * widget.m_pivot;
    assign(widget, {corner.x, corner.y, size.x, size.y});
}

void Layout::assign(const Widget& widget, const Rect& slot) {
    Widget::Solved& solved = widget.m_solved;
    // A mere move keeps the children, as their slots are relative to this widget; only a new size
    // makes them out of date.
    if (solved.slot.width != slot.width || solved.slot.height != slot.height) solved.childrenPlaced = false;
    solved.slot = slot;
}

}  // namespace engine
