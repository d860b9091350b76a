// A rectangle of the interface: a node of the widget tree, with its place, its children and its handlers.
//
//     Widget& board = canvas.addColumn("confirm", 16).background("board").padding(32).width(560);
//     board.add<Label>("question", text).wrap();
//     Widget& answers = board.addRow("answers", 24).pack(Align::Center);
//     answers.add<Button>("ok", "OK").onClick([&board] { board.remove(); });
//
// Layout is worked out when it is next asked for, so every size and place read here is up to date.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/widgets/gesture.h"
#include "engine/widgets/handle.h"
#include "engine/widgets/placement.h"
#include "engine/widgets/sprite_ref.h"

namespace engine {

class Canvas;
class Painter;

class Widget {
public:
    using GestureHandler = std::function<void(const GestureEvent&)>;

    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // ---- The tree. A widget owns its children; later children are drawn over earlier ones.

    template <class T = Widget, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(std::move(child));
        return adopted;
    }
    Widget& addRow(std::string name, float gap = 0);
    Widget& addColumn(std::string name, float gap = 0);
    Widget& addGrid(std::string name, int columns, float gap = 0);
    /// Empty room that takes whatever a row or column has left.
    Widget& addSpacer();

    /// Takes the widget out of the tree at once and frees it next frame, so its own handler may call this.
    void remove();
    /// Removes every child.
    void clear();

    const std::string& name() const { return m_name; }
    void rename(std::string name) { m_name = std::move(name); }
    /// The names from below the root down to this widget, joined by '/'.
    std::string path() const;
    Widget* parent() const { return m_parent; }
    Canvas* canvas() const;
    std::span<const std::unique_ptr<Widget>> children() const { return m_children; }

    /// Each name of the path is sought at any depth below the one before, so "confirm/ok" skips the rows in
    /// between. Of several matches a shown one wins, then the shallowest, then the first.
    Widget* find(std::string_view path) const;
    /// As find, but throws std::out_of_range when there is no such widget of that type.
    template <class T = Widget>
    T& get(std::string_view path) const {
        T* found = dynamic_cast<T*>(find(path));
        if (!found) throwNotFound(path);
        return *found;
    }

    /// Siblings of a higher layer are always in front. The default is 0.
    Widget& layer(int layer);
    /// In front of, or behind, the siblings of the same layer.
    Widget& toFront();
    Widget& toBack();

    // ---- Its own place. Left alone, a widget follows its parent's row, column or grid, or else is centred.
    // ---- at, dock, fill and anchors take it out of that flow and ignore the parent's padding.

    /// Pins a corner, edge or centre to the same point of the parent. Offsets run inward from an edge, and
    /// right or up from the middle.
    Widget& at(Align align, float x = 0, float y = 0);
    /// Stretches along the Top, Bottom, Left or Right edge of the parent.
    Widget& dock(Align edge, float thickness = kAuto);
    Widget& fill(Insets margin = {});
    /// Fractions of the parent. On an axis where they differ, the widget stretches between them.
    Widget& anchors(Vec2 min, Vec2 max);
    /// The point, as a fraction of the widget, that sits on the anchor and about which it scales and turns.
    Widget& pivot(Vec2 pivot);
    /// The offset from the anchor, or from the place the flow gave. Costs no layout: animate this.
    Widget& position(Vec2 offset);
    Widget& position(float x, float y) { return position({x, y}); }
    Vec2 position() const { return m_position; }
    /// Puts the pivot on a screen point, given in pixels.
    void moveToScreen(Vec2 pixels);
    /// Moves the widget by as little as it takes to lie whole within a rectangle of the screen, in pixels,
    /// and gives the move in pixels. One larger than the rectangle keeps its left or top edge within it. For
    /// a box placed at a point of the map or beside another, once its content is set.
    Vec2 keepWithin(const Rect& pixels);
    /// Within the canvas.
    Vec2 keepOnScreen();

    Widget& size(float width, float height);
    Widget& width(float width) { return size(width, m_size.y); }
    Widget& height(float height) { return size(m_size.x, height); }
    /// Limits for a size that is left to the content.
    Widget& minSize(float width, float height);
    Widget& maxSize(float width, float height);
    Widget& margin(Insets margin);
    /// Takes this share of the room that a row or column has left.
    Widget& grow(float share = 1);
    /// Keeps its own size across a row or column, where it would be stretched.
    Widget& hug(bool on = true);

    Widget& scale(Vec2 factors);
    Widget& scale(float factor) { return scale({factor, factor}); }
    /// Counter-clockwise.
    Widget& rotation(float degrees);
    /// Scales the widget, whole, to the largest that fits its parent less its margin, but not above `most`.
    Widget& fitParent(float most = 1);

    // ---- The places of its children. Hidden children take no room.

    Widget& row(float gap = 0);
    Widget& column(float gap = 0);
    /// Cells of equal width, filled row by row. With 0 columns, as many as fit.
    Widget& grid(int columns, float gap = 0);
    Widget& padding(Insets padding);
    /// Where children go that do not fill the room: Left for a row, Top for a column, unless set after it.
    Widget& pack(Align align);

    // ---- The outcome of layout.

    /// In the parent's space, whose origin is the parent's bottom left; before scale and rotation.
    Rect frame() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// What the content and padding need, whatever size was set.
    float preferredWidth() const;
    float preferredHeight(float width) const;
    float preferredHeight() const { return preferredHeight(width()); }
    /// From its own space to screen pixels.
    Affine toScreen() const;
    Rect screenRect() const;

    // ---- Looks. All but the background pass down to the children.

    Widget& visible(bool on);
    Widget& show() { return visible(true); }
    Widget& hide() { return visible(false); }
    bool visible() const { return m_visible; }
    /// Visible, as are all its ancestors up to a canvas.
    bool isShown() const { return m_shown; }
    /// Drawn behind the content. Makes the widget touchable; a sprite of the skin also sets a readable ink.
    Widget& background(SpriteRef sprite, Color tint = kWhite);
    Widget& background(Color color);
    /// The colour of the texts below that have none of their own.
    Widget& ink(Color color);
    Widget& opacity(float opacity);
    float opacity() const { return m_opacity; }
    Widget& grey(bool on = true);
    /// Nothing is drawn or hit outside the rectangle.
    Widget& clip(bool on = true);

    // ---- Input. Handlers add up, and run as tasks of the scene: they may wait.

    /// A disabled widget and its children are grey and do nothing, but still keep the pointer from the map.
    Widget& enabled(bool on);
    /// False also when an ancestor is disabled.
    bool enabled() const;
    /// Whether the pointer stops at this rectangle. Pictures, controls and backgrounds start out so.
    Widget& touchable(bool on = true);
    /// The pointer passes through the widget and all its children.
    Widget& passThrough(bool on = true);
    /// Also makes the widget touchable.
    Widget& on(Gesture gesture, GestureHandler handler);
    Widget& onClick(std::function<void()> handler);
    /// Switches the handlers given to `on` and `onClick` off, or on again.
    void muteHandlers(bool muted) { m_muted = muted; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }

    /// What it shows or holds, for a dump of the tree.
    virtual std::string describe() const { return {}; }

    /// Expires with the widget; see Handle.
    std::weak_ptr<void> life() const { return m_life; }

protected:
    /// When isShown() changes, also by an ancestor or by removal.
    virtual void becameVisible() {}
    virtual void becameHidden() {}
    /// Every frame, and every fixed step, while shown. These must not wait.
    virtual void update(float /*seconds*/) {}
    virtual void fixedUpdate(float /*seconds*/) {}

    /// Draws in its own space, over the background and under the children.
    virtual void paint(Painter& /*painter*/) const {}

    virtual bool listensFor(Gesture /*gesture*/) const { return false; }
    virtual void handle(const GestureEvent& /*event*/) {}

    /// The size of the content without padding. The default is what the children in the flow need.
    virtual float contentWidth() const;
    virtual float contentHeight(float width) const;
    /// To be called when the content's size may have changed.
    void invalidateLayout();

    /// Its own rectangle, whole or less the padding, in its own space.
    Rect bounds() const;
    Rect contentBox() const;

private:
    friend class Canvas;
    friend class Layout;
    friend class PointerRouter;

    enum class Flow { Stack, Row, Column, Grid };

    struct Hook {
        Gesture gesture;
        GestureHandler handler;
    };

    /// What layout has worked out so far.
    struct Solved {
        Rect slot{};  // the frame before `m_position` moves it
        float fitScale = 1;
        bool childrenPlaced = false;
        std::optional<float> preferredWidth;
        std::optional<Vec2> heightAtWidth;
    };

    void attach(std::unique_ptr<Widget> child);
    void insertChild(std::unique_ptr<Widget> child, bool inFront);
    std::unique_ptr<Widget> releaseChild(Widget& child);
    void endLife();
    void refreshShown();
    void collectShown(std::vector<Widget*>& shown);
    [[noreturn]] void throwNotFound(std::string_view path) const;

    template <class T>
    Widget& setLayoutValue(T& member, const T& value) {
        if (member != value) invalidateLayout();
        member = value;
        return *this;
    }
    Widget& setFlow(Flow flow, float gap, Align pack);
    /// Brings `m_solved.slot` up to date.
    void settle() const;
    /// From its own space to its parent's; the slot must be up to date.
    Affine toParent() const;
    void paintTree(Painter& painter) const;
    Widget* topmostAt(Vec2 pointInParent);
    bool accepts(Gesture gesture) const;
    void deliver(GestureEvent event);

    std::string m_name;
    Widget* m_parent = nullptr;
    std::vector<std::unique_ptr<Widget>> m_children;
    std::vector<std::unique_ptr<Widget>> m_removed;  // of the whole tree, kept by its root
    std::shared_ptr<void> m_life;
    int m_layer = 0;

    bool m_anchored = false;
    bool m_hugs = false;
    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f}, m_position{0};
    Vec2 m_size{kAuto}, m_minSize{0}, m_maxSize{kAuto}, m_scale{1};
    Insets m_margin;
    float m_grow = 0;
    float m_rotation = 0;
    float m_mostFitScale = 0;

    Flow m_flow = Flow::Stack;
    Align m_pack = Align::Center;
    Insets m_padding;
    float m_gap = 0;
    int m_columns = 0;
    mutable Solved m_solved;

    bool m_visible = true;
    bool m_shown = false;
    bool m_grey = false;
    bool m_clips = false;
    float m_opacity = 1;
    SpriteRef m_background;
    Color m_backgroundTint = kWhite;
    std::optional<Color> m_ink;

    bool m_enabled = true;
    bool m_touchable = false;
    bool m_passesThrough = false;
    bool m_muted = false;
    bool m_hovered = false;
    bool m_pressed = false;
    std::vector<Hook> m_hooks;
};

}  // namespace engine
