/*
 * Shows numbers, words, speech bubbles and voices over tiles of the map. A tile out of view shows
 * nothing. The tile is turned into a screen point when the call is made, so later camera moves do
 * not shift what is already queued or flying. Flying items share one panel, and numbers sent
 * through queueFlyNumber play one after another per tile.
 */
#include "base/scoped.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/components.h"
#include "map3d/effects/playback.h"
#include "map3d/map_geometry.h"
#include "state/records/army.h"
#include "ui/framework/dialogs/flying.h"
#include "ui/framework/dialogs/toasts.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kBubbleSeconds = 1.f;

class FlyingOverMap : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::BigMap, PanelLayer::Navigator, /*transient=*/false};

    FlyingOverMap() : Panel("flying"), m_items(add<FlyingPool>()) {}

    // Shows the panel on each request, so that nothing is played in a hidden one.
    FlyingPool& items() {
        show();
        return m_items;
    }

private:
    FlyingPool& m_items;
};

FlyingPool& flying() { return panel<FlyingOverMap>().items(); }

// Where the centre of the tile's ground is on the screen, as it is when asked.
Vec2 pixelOf(GridXY xy) { return Camera3D::Instance->cam().worldToScreen(GridToGPos(xy)); }

template <class Param>
void fly(const Param& param, bool wait) {
    if (wait) flying().play(param);
    else Fx::start([param] { flying().play(param); });
}

}  // namespace

bool MapAnimations::isVisible(GridXY xy) const { return BigMapEffect::isVisible(xy); }

void MapAnimations::queueFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) {
    if (!isVisible(xy)) return;
    std::deque<QueuedNumber>& queue = m_flynumber_que[xy.Encode()];
    queue.push_back({pixelOf(xy), amount, type});
    // The number being played stays at the front until it ends, so a size above 1 means that a
    // task is already at work. If 7 arrives while 5 is flying, the size is 2 and the running loop
    // goes on to 7.
    if (queue.size() > 1) return;
    Fx::start([this, xy, &queue] {
        // Erases the entry however the task ends. A queue left behind with numbers in it would
        // keep new ones from ever starting a task. It also ends the queue reference, so nothing
        // may use it afterwards.
        const Finally forget([&] { m_flynumber_que.erase(xy.Encode()); });
        for (; !queue.empty(); queue.pop_front())
            flying().play(FlyNumberParam{queue.front().pixel, queue.front().amount, queue.front().type});
    });
}

void MapAnimations::playFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type, bool wait) {
    if (isVisible(xy)) fly(FlyNumberParam{pixelOf(xy), amount, type}, wait);
}

void MapAnimations::playFlyText(GridXY xy, CONST::FLYTEXTTYPE type, bool wait) {
    if (isVisible(xy)) fly(FlyTextParam{pixelOf(xy), type}, wait);
}

void MapAnimations::playFlyText(GridXY xy, const std::string& msg) {
    if (isVisible(xy)) flying().play(msg, pixelOf(xy));
}

void MapAnimations::playBubbleTalk(GridXY xy, const std::string& text) {
    if (!isVisible(xy)) return;
    ui_bubbletalk& bubble = panel<ui_bubbletalk>();
    bubble.pointAt(pixelOf(xy));
    bubble.open(text, kBubbleSeconds);
}

void MapAnimations::PlayVoice(const DataArmy& army, VOICE_ID id) {
    // One voice at a time per army: while its entry exists, further requests are dropped. The
    // first hero speaks, so an empty herolist has to be ruled out here.
    if (!isVisible(army.cxy) || army.herolist.empty() || m_voices.contains(army.id)) return;
    const Lent& voice = m_voices[army.id] = Fx::borrow(POOLITEM::VOICE, GridToGPos(army.cxy));
    // The end of the speech frees the army for the next voice. The callback keeps the id, not the
    // army, which may be gone by then.
    voice.as<EfVoice>().Play(*army.herolist.front(), id,
                             [this, armyid = army.id] { m_voices.erase(armyid); });
}
