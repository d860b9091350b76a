/*
 * Runs the openings of panels and makes the map step back while a modal one is shown. Each opening
 * is a shared record: `reveal` makes or reuses it, `present` waits until it holds an answer, and
 * `accept`, `decline`, `Close` or the destructor write that answer through `endOpening`. Modal
 * panels also enter themselves in one common list when shown, which `boardCovers` searches.
 */
#include "ui/framework/panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/scoped.h"
#include "base/tasks.h"
#include "map3d/camera/camera3d.h"
#include "map3d/view/map_view.h"

namespace {

std::vector<const ui_base*> g_shownModals;

}  // namespace

Panel::Panel(std::string name) : Widget(std::move(name)) { fill().hide(); }

Panel::~Panel() { endOpening(false); }

void Panel::Close() {
    endOpening(false);
    hide();
}

void Panel::reveal() {
    YesClicked = NoClicked = false;
    if (!m_opening) m_opening = std::make_shared<Opening>();
    toFront().show();
}

bool Panel::present() {
    reveal();
    // Kept apart from `m_opening`, which is emptied as soon as the answer is written and may hold
    // a new opening before this waiter wakes.
    const std::shared_ptr<Opening> opening = m_opening;
    ++opening->waiters;
    // A cancelled task must not leave its question on the screen.
    const Finally leave([this, opening] {
        // Only the last waiter closes, and only an unanswered panel. A destroyed panel has already
        // answered "no", so `this` is not used then.
        if (--opening->waiters == 0 && !opening->accepted.has_value()) Close();
    });
    tasks::until([&opening] { return opening->accepted.has_value(); });
    return *opening->accepted;
}

bool Panel::presentWhile(std::function<void()> loop) {
    const tasks::Task running = tasks::start(std::move(loop));
    const Finally stop([&running] { running.cancel(); });
    return present();
}

void Panel::accept() {
    YesClicked = true;
    // Must come before `Close`, which would otherwise answer "no". Once the record is detached,
    // that second answer finds nothing to write to.
    endOpening(true);
    Close();
}

void Panel::decline() {
    NoClicked = true;
    Close();
}

void Panel::endOpening(bool accepted) {
    if (const auto opening = std::exchange(m_opening, nullptr)) opening->accepted = accepted;
}

ui_base::~ui_base() { ui_base::becameHidden(); }

bool ui_base::boardCovers(const engine::Rect& area) {
    return std::ranges::any_of(g_shownModals, [&area](const ui_base* modal) {
        const engine::Widget* board = modal->find("board");
        return board && board->isShown() && !board->screenRect().intersection(area).empty();
    });
}

void ui_base::becameVisible() {
    g_shownModals.push_back(this);
    tellMap(true);
}

void ui_base::becameHidden() {
    if (std::erase(g_shownModals, this) > 0) tellMap(false);
}

// No count is kept: hiding any modal panel frees the map and clears the blur, though another still shows.
void ui_base::tellMap(bool shown) const {
    if (mask_map_touch) MapView3D::Touchable = !shown;
    if (blur_bg && Camera3D::Instance) Camera3D::Instance->setBlur(shown);
}
