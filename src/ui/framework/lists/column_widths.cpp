#include "ui/framework/lists/column_widths.h"

#include <algorithm>

namespace {

/// What the columns shown on every tab take first of the room that every tab leaves: enough for the widest
/// names of every language.
constexpr float kMostFirstRoom = 64;
/// Then all the tab's columns widen alike, by at most this much, and last its texts, each to at most twice
/// its width.
constexpr float kMostWidening = 1.15f;
/// What a column that fills the rest of its row is counted as, when the room that every tab leaves is found.
constexpr float kRestRoom = 480;
/// What it keeps of the room that its tab leaves, before the texts beside it widen: a description's line.
constexpr float kRestKeeps = 895;

bool fillsRow(const listv3_atom& head) { return head.m_width <= 0; }
bool onEveryTab(const listv3_atom& head) { return head.m_tabid == listv3_atom::kEveryTab; }
bool shownOn(const listv3_atom& head, int tab) { return onEveryTab(head) || head.m_tabid == tab; }
bool isText(const listv3_atom& head) { return head.m_aligh == ALIGN::LEFT; }

float widthOfTab(const listv3_celllist& model, int tab) {
    float width = 0;
    for (const listv3_atom& head : model.m_title) {
        if (shownOn(head, tab)) width += fillsRow(head) ? kRestRoom : head.m_width;
    }
    return width;
}

/// The room that the columns of every tab share.
float firstRoomOf(const listv3_celllist& model, float room) {
    if (!std::ranges::any_of(model.m_title, onEveryTab)) return 0;
    float narrowest = kMostFirstRoom;
    for (int tab = 0; tab < std::ssize(model.m_tabs); ++tab)
        narrowest = std::min(narrowest, room - widthOfTab(model, tab));
    return std::max(narrowest, 0.0f);
}

}  // namespace

std::vector<float> columnWidths(const listv3_celllist& model, int tab, float room) {
    const float firstRoom = firstRoomOf(model, room);
    const auto everyTab = std::ranges::count_if(model.m_title, onEveryTab);
    std::vector<float> widths;
    float own = 0;
    float ownTexts = 0;
    bool fills = false;
    for (const listv3_atom& head : model.m_title) {
        float width = 0;
        if (fillsRow(head) && shownOn(head, tab)) width = listv3_atom::kRest;
        else if (shownOn(head, tab)) width = head.m_width;
        if (onEveryTab(head) && !fillsRow(head)) width += firstRoom / static_cast<float>(everyTab);
        if (head.m_tabid == tab && !fillsRow(head)) {
            own += width;
            ownTexts += isText(head) ? width : 0;
        }
        fills = fills || (fillsRow(head) && shownOn(head, tab));
        widths.push_back(width);
    }
    // A column that fills the rest of the row takes what is left, but for what the texts beside it need.
    float left = room - widthOfTab(model, tab) - firstRoom + (fills ? kRestRoom - kRestKeeps : 0);
    if (left <= 0) return widths;
    const float growth = own > 0 && !fills ? std::min(left / own, kMostWidening - 1) : 0;
    left -= own * growth;
    const float textGrowth = ownTexts > 0 ? std::min(left / (ownTexts * (1 + growth)), 1.0f) : 0;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const listv3_atom& head = model.m_title[column];
        if (head.m_tabid != tab || fillsRow(head)) continue;
        widths[column] *= 1 + growth;
        if (isText(head)) widths[column] *= 1 + textGrowth;
    }
    return widths;
}
