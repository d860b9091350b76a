/*
 * Plays the menu and tile picks that a test has lined up, noting each call in the transcript; a
 * pick that the screen would refuse comes back as nothing.
 */
#include "ports/controls.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numeric.h"
#include "ports/plug.h"
#include "ports/windowless/command_answers.h"
#include "ports/windowless/queue.h"
#include "ports/windowless/transcript.h"

namespace ports {
namespace {

// The result points into `menu`, so it lasts only as long as that menu is left unchanged.
const ui_dynmenu_cell* press(const Menu& menu, int position) {
    if (position < 0 || position >= countOf(menu)) return nullptr;
    const ui_dynmenu_cell& entry = menu[position];
    return entry.active && entry.interactable ? &entry : nullptr;
}

class WindowlessControls final : public ControlsPort {
    const ui_dynmenu_cell* pickFromMenu(const Menu& menu, MenuStyle, std::span<const GridXY>) override {
        note({.what = "pickFromMenu", .value = countOf(menu)});
        const ui_dynmenu_cell* entry = nullptr;
        // `{2, 0}` presses the third entry, then the first of its `l2`; an empty path gives null.
        for (const int position : takeOr(commandAnswers().menu, {})) {
            entry = press(entry ? entry->l2 : menu, position);
            // Without this stop, the next position would be looked up in the top menu again.
            if (!entry) break;
        }
        return entry;
    }

    std::optional<GridXY> pickTile(std::span<const GridXY> tiles, INDICATORTYPE type,
                                   TilePick accepts) override {
        note({.what = "pickTile", .text = GridXY::PrintGridList(tiles), .value = toInt(type)});
        const std::optional<GridXY> tile = takeOr(commandAnswers().tile, {});
        const bool highlighted = tile && std::ranges::find(tiles, *tile) != tiles.end();
        // A tile outside `tiles` passes only if `accepts` is something other than `Highlighted`;
        // no tile stays no tile.
        return highlighted || accepts != TilePick::Highlighted ? tile : std::nullopt;
    }

    void quitBigMap() override { note({"quitBigMap"}); }
};

}  // namespace

CommandAnswers& commandAnswers() {
    static CommandAnswers answers;
    return answers;
}

ControlsPort& controls() {
    static WindowlessControls windowless;
    return Plug<ControlsPort>::currentOr(windowless);
}

}  // namespace ports
