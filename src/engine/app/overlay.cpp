/*
 * Keeps one list of overlays, not owned, which input walks from the top down and updating and
 * drawing from the bottom up.
 */
#include "engine/app/overlay.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace engine {
namespace {

std::vector<Overlay*> g_overlays;  // bottom first

bool isPresent(const Overlay* overlay) { return std::ranges::find(g_overlays, overlay) != g_overlays.end(); }

}  // namespace

void addOverlay(Overlay& overlay) {
    if (!isPresent(&overlay)) g_overlays.push_back(&overlay);
}

void removeOverlay(Overlay& overlay) { std::erase(g_overlays, &overlay); }

bool isOverOverlay(Vec2 pixel) {
    return std::ranges::any_of(g_overlays, [pixel](Overlay* overlay) { return overlay->covers(pixel); });
}

bool overlays::handle(const InputEvent& event) {
    // A handler may add or remove overlays, so the walk uses a copy and skips those no longer
    // listed, which may be destroyed.
    const std::vector<Overlay*> topFirst(g_overlays.rbegin(), g_overlays.rend());
    return std::ranges::any_of(
        topFirst, [&](Overlay* overlay) { return isPresent(overlay) && overlay->handle(event); });
}

void overlays::update(float seconds) {
    for (Overlay* overlay : std::vector(g_overlays)) {
        if (isPresent(overlay)) overlay->update(seconds);
    }
}

void overlays::draw(IVec2 screenSize, bool again) {
    // Walks the list itself, so drawing must not add or remove overlays.
    for (Overlay* overlay : g_overlays) overlay->draw(screenSize, again);
}

}  // namespace engine
