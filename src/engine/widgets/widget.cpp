/*
 * Keeps the widget tree in order, draws it and brings gestures to its handlers. Adding, removing
 * and restacking all pass through insertChild and releaseChild, which hold siblings sorted by
 * layer and drop the cached layout. Whether a widget is shown is cached in m_shown and passed down
 * by refreshShown after each attach, removal or change of visibility. paintTree and topmostAt walk
 * the same children from opposite ends; both expect their own slot to be up to date and place the
 * children before they descend.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <stdexcept>

#include "engine/widgets/canvas.h"
#include "engine/widgets/handlers.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

/// The widgets of that name at any depth below the given ones, shallowest first.
std::vector<Widget*> namedBelow(std::vector<const Widget*> open, std::string_view name) {
    std::vector<Widget*> matches;
    // The list grows while it is walked, so it is read by index, and appending at the end makes
    // the search go level by level. The starting widgets themselves are not matched.
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (const auto& child : open[next]->children()) {
            if (child->name() == name) matches.push_back(child.get());
            open.push_back(child.get());
        }
    }
    return matches;
}

}  // namespace

Widget::Widget(std::string name) : m_name(std::move(name)), m_life(std::make_shared<bool>()) {}

Widget::~Widget() = default;

Widget& Widget::addRow(std::string name, float gap) { return add(std::move(name)).row(gap); }

Widget& Widget::addColumn(std::string name, float gap) { return add(std::move(name)).column(gap); }

Widget& Widget::addGrid(std::string name, int columns, float gap) {
    return add(std::move(name)).grid(columns, gap);
}

Widget& Widget::addSpacer() { return add().grow(); }

void Widget::attach(std::unique_ptr<Widget> child) {
    // The reference is taken first, as `child` is empty after the move. refreshShown comes last
    // because it reads the parent's state and may run hooks, which then find the widget in its
    // place.
    Widget& attached = *child;
    attached.m_parent = this;
    insertChild(std::move(child), /*inFront=*/true);
    attached.refreshShown();
}

void Widget::insertChild(std::unique_ptr<Widget> child, bool inFront) {
    const auto layerOf = [](const std::unique_ptr<Widget>& sibling) { return sibling->m_layer; };
    // Relies on m_children being sorted by layer. With layers 0, 0, 1, 1, 2 and a new child of
    // layer 1, the peers are indices 2 and 3: in front inserts at 4, behind at 2. Without peers
    // both ends are the same spot.
    const auto peers = std::ranges::equal_range(m_children, child->m_layer, {}, layerOf);
    m_children.insert(inFront ? peers.end() : peers.begin(), std::move(child));
    invalidateLayout();
}

// The child must be one of m_children, since the found place is used unchecked. Its m_parent is
// left set, so toFront and toBack can put it straight back.
std::unique_ptr<Widget> Widget::releaseChild(Widget& child) {
    const auto place = std::ranges::find(m_children, &child, &std::unique_ptr<Widget>::get);
    std::unique_ptr<Widget> released = std::move(*place);
    m_children.erase(place);
    invalidateLayout();
    return released;
}

void Widget::remove() {
    if (!m_parent) return;
    // The root is sought while m_parent still leads there. It keeps the widget alive in m_removed,
    // so the hooks run by refreshShown, and a handler that called this, still have a valid object.
    Widget* root = m_parent;
    while (root->m_parent) root = root->m_parent;
    root->m_removed.push_back(m_parent->releaseChild(*this));
    m_parent = nullptr;
    refreshShown();
    endLife();
}

void Widget::clear() {
    while (!m_children.empty()) m_children.back()->remove();
}

void Widget::endLife() {
    // Weak pointers from life() expire now, for the whole subtree, although the objects still wait
    // in m_removed.
    m_life.reset();
    for (const auto& child : m_children) child->endLife();
}

std::string Widget::path() const {
    // The root's own name is left out: a root holding "confirm", then "answers", then "ok" gives
    // "confirm/answers/ok". Called on the root, it gives just the root's name.
    return m_parent && m_parent->m_parent ? m_parent->path() + '/' + m_name : m_name;
}

Canvas* Widget::canvas() const {
    const Widget* root = this;
    while (root->m_parent) root = root->m_parent;
    // Null when the topmost widget is not a Canvas, as in a subtree not yet attached or already
    // removed.
    return dynamic_cast<Canvas*>(const_cast<Widget*>(root));
}

Widget* Widget::find(std::string_view path) const {
    std::vector<const Widget*> scopes{this};
    // Each pass turns the scopes into all matches of one name. For "confirm/ok" the first pass
    // leaves every "confirm" as a scope and "ok" as the path. A name without a match leaves no
    // scopes, so the result is null.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        const std::vector<Widget*> inner = namedBelow(std::move(scopes), path.substr(0, slash));
        scopes.assign(inner.begin(), inner.end());
        path.remove_prefix(slash + 1);
    }
    const std::vector<Widget*> matches = namedBelow(std::move(scopes), path);
    if (matches.empty()) return nullptr;
    const auto shown = std::ranges::find_if(matches, &Widget::isShown);
    return shown != matches.end() ? *shown : matches.front();
}

void Widget::throwNotFound(std::string_view path) const {
    throw std::out_of_range("no widget \"" + std::string(path) + "\" of that type under \"" + m_name + '"');
}

Widget& Widget::layer(int layer) {
    // The new layer may be set before the move, since releaseChild searches by address; toFront
    // then sorts the widget in by it.
    m_layer = layer;
    return toFront();
}

Widget& Widget::toFront() {
    if (m_parent) m_parent->insertChild(m_parent->releaseChild(*this), /*inFront=*/true);
    return *this;
}

Widget& Widget::toBack() {
    if (m_parent) m_parent->insertChild(m_parent->releaseChild(*this), /*inFront=*/false);
    return *this;
}

Widget& Widget::visible(bool on) {
    setLayoutValue(m_visible, on);
    refreshShown();
    return *this;
}

void Widget::refreshShown() {
    // A widget without a parent counts as shown only if it is a canvas itself.
    const bool shown = m_visible && (m_parent ? m_parent->m_shown : canvas() != nullptr);
    if (shown == m_shown) return;
    // Set before the children are visited, as they read it from their parent. Their hooks run
    // before this widget's own.
    m_shown = shown;

    // The hooks may rearrange the children.
    std::vector<Widget*> below;
    below.reserve(m_children.size());
    for (const auto& child : m_children) below.push_back(child.get());
    for (Widget* child : below) child->refreshShown();
    if (shown) becameVisible();
    else becameHidden();
}

void Widget::collectShown(std::vector<Widget*>& shown) {
    if (!m_shown) return;
    shown.push_back(this);
    for (const auto& child : m_children) child->collectShown(shown);
}

Widget& Widget::background(SpriteRef sprite, Color tint) {
    // The name is read before the sprite is moved away. A colour found here replaces one set
    // earlier by ink(), so ink() has to follow background() to win.
    if (const std::optional<Color> readable = skin().inkOn(sprite.name())) m_ink = readable;
    m_background = std::move(sprite);
    m_backgroundTint = tint;
    return touchable();
}

Widget& Widget::background(Color color) { return background(SpriteRef::white(), color); }

Widget& Widget::ink(Color color) {
    m_ink = color;
    return *this;
}

Widget& Widget::opacity(float opacity) {
    m_opacity = std::clamp(opacity, 0.0f, 1.0f);
    return *this;
}

Widget& Widget::grey(bool on) {
    m_grey = on;
    return *this;
}

Widget& Widget::clip(bool on) {
    m_clips = on;
    return *this;
}

void Widget::paintTree(Painter& painter) const {
    if (!m_visible || m_opacity == 0) return;
    // Children inherit what is set below, and the state is put back at the end so that siblings do
    // not. Opacity multiplies: 0.5 inside 0.5 draws at 0.25.
    const Painter::State outer = painter.state;
    const Rect box{0, 0, m_solved.slot.width, m_solved.slot.height};
    painter.state.toScreen = outer.toScreen * toParent();
    painter.state.opacity *= m_opacity;
    painter.state.grey |= m_grey || !m_enabled;
    if (m_ink) painter.state.ink = *m_ink;

    // When clipTo returns false the whole subtree is skipped, but the state is still restored.
    if (!m_clips || painter.clipTo(box)) {
        Layout::placeChildren(*this);
        painter.drawSprite(m_background, box, m_backgroundTint);
        paint(painter);
        for (const auto& child : m_children) child->paintTree(painter);
    }
    painter.state = outer;
}

Widget& Widget::enabled(bool on) {
    m_enabled = on;
    return *this;
}

bool Widget::enabled() const { return m_enabled && (!m_parent || m_parent->enabled()); }

Widget& Widget::touchable(bool on) {
    m_touchable = on;
    return *this;
}

Widget& Widget::passThrough(bool on) {
    m_passesThrough = on;
    return *this;
}

Widget& Widget::on(Gesture gesture, GestureHandler handler) {
    m_hooks.push_back({gesture, std::move(handler)});
    return touchable();
}

Widget& Widget::onClick(std::function<void()> handler) {
    return on(Gesture::Click, [handler = std::move(handler)](const GestureEvent&) { handler(); });
}

Widget* Widget::topmostAt(Vec2 pointInParent) {
    if (!m_visible || m_passesThrough) return nullptr;
    // Undoing the widget's own transform lets a turned or scaled one be tested as a plain
    // rectangle.
    const Vec2 point = toParent().unapply(pointInParent);
    const bool inside = Rect{0, 0, m_solved.slot.width, m_solved.slot.height}.contains(point);
    // Without clipping the search goes on, as children may lie outside the box.
    if (m_clips && !inside) return nullptr;
    Layout::placeChildren(*this);
    // Backwards, since the last child is drawn on top.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        if (Widget* hit = (*child)->topmostAt(point)) return hit;
    }
    return inside && m_touchable ? this : nullptr;
}

bool Widget::accepts(Gesture gesture) const {
    const auto matches = [gesture](const Hook& hook) { return hook.gesture == gesture; };
    // Muting stops the added hooks, not what the widget listens for itself.
    return listensFor(gesture) || (!m_muted && std::ranges::any_of(m_hooks, matches));
}

void Widget::deliver(GestureEvent event) {
    // Whatever was begun is ended, even on a widget that has been disabled or hidden since.
    const bool ends =
        event.kind == Gesture::Up || event.kind == Gesture::EndDrag || event.kind == Gesture::Exit;
    if (!ends && !(m_shown && enabled())) return;

    const Affine placement = toScreen();
    event.local = placement.unapply(event.screen);
    // The difference of two converted points, so that the placement's offset cancels out: at scale
    // 2 a move of 10 pixels becomes 5.
    event.delta = event.local - placement.unapply(event.screen - event.delta);
    if (listensFor(event.kind)) handle(event);
    if (m_muted) return;
    // Walks a copy, because a handler may add hooks or remove the widget. Each task gets its own
    // handler and event, which must outlast this call.
    for (Hook& hook : std::vector(m_hooks)) {
        if (hook.gesture != event.kind) continue;
        runHandler([handler = std::move(hook.handler), event] { handler(event); });
    }
}

}  // namespace engine
