// The base of a widget class whose chains of setters should keep its type:
// `Label& title = add<Label>("title").at(Align::Top).fontSize(30);`. Widget describes each setter.
#pragma once

#include "engine/widgets/widget.h"

namespace engine {

// Gives a widget class setters that return its own type, so that a chain can go on with the
// class's own methods. Each setter calls the one of the same name in Base, which returns the
// widget as a less derived type, and self casts that reference back to Self. A name declared here
// hides all of Base's functions of that name, so the using-declarations bring the getters back. A
// class must pass itself as Self, since the cast is not checked.
template <class Self, class Base = Widget>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): the constructors are the base's, with its access
class Chained : public Base {
public:
    using Base::Base;
    using Base::enabled, Base::height, Base::opacity, Base::position, Base::size, Base::visible, Base::width;

    Self& layer(int value) { return self(Base::layer(value)); }
    // The setters here hand on every argument, so it is these defaults that count in a chain:
    // at(Align::Top) reaches Base as at(Align::Top, 0, 0).
    Self& at(Align align, float x = 0, float y = 0) { return self(Base::at(align, x, y)); }
    Self& dock(Align edge, float thickness = kAuto) { return self(Base::dock(edge, thickness)); }
    Self& fill(Insets insets = {}) { return self(Base::fill(insets)); }
    Self& anchors(Vec2 min, Vec2 max) { return self(Base::anchors(min, max)); }
    Self& pivot(Vec2 point) { return self(Base::pivot(point)); }
    // The using-declaration above also names Base's setters, but one with the same parameters here
    // takes precedence, so the call is not ambiguous.
    Self& position(Vec2 offset) { return self(Base::position(offset)); }
    Self& position(float x, float y) { return self(Base::position(x, y)); }
    Self& size(float w, float h) { return self(Base::size(w, h)); }
    Self& width(float w) { return self(Base::width(w)); }
    Self& height(float h) { return self(Base::height(h)); }
    Self& minSize(float w, float h) { return self(Base::minSize(w, h)); }
    Self& maxSize(float w, float h) { return self(Base::maxSize(w, h)); }
    Self& margin(Insets insets) { return self(Base::margin(insets)); }
    Self& grow(float share = 1) { return self(Base::grow(share)); }
    Self& hug(bool yes = true) { return self(Base::hug(yes)); }
    // Both forms have to be repeated: with only one of them here, the other would be hidden from
    // callers of Self.
    Self& scale(Vec2 factors) { return self(Base::scale(factors)); }
    Self& scale(float factor) { return self(Base::scale(factor)); }
    Self& rotation(float degrees) { return self(Base::rotation(degrees)); }
    Self& fitParent(float most = 1) { return self(Base::fitParent(most)); }
    Self& row(float gap = 0) { return self(Base::row(gap)); }
    Self& column(float gap = 0) { return self(Base::column(gap)); }
    Self& grid(int columns, float gap = 0) { return self(Base::grid(columns, gap)); }
    Self& padding(Insets insets) { return self(Base::padding(insets)); }
    Self& pack(Align align) { return self(Base::pack(align)); }
    Self& visible(bool yes) { return self(Base::visible(yes)); }
    Self& show() { return self(Base::show()); }
    Self& hide() { return self(Base::hide()); }
    Self& background(SpriteRef sprite, Color tint = kWhite) {
        return self(Base::background(std::move(sprite), tint));
    }
    Self& background(Color color) { return self(Base::background(color)); }
    Self& ink(Color color) { return self(Base::ink(color)); }
    Self& opacity(float value) { return self(Base::opacity(value)); }
    Self& grey(bool yes = true) { return self(Base::grey(yes)); }
    Self& clip(bool yes = true) { return self(Base::clip(yes)); }
    Self& enabled(bool yes) { return self(Base::enabled(yes)); }
    Self& touchable(bool yes = true) { return self(Base::touchable(yes)); }
    Self& passThrough(bool yes = true) { return self(Base::passThrough(yes)); }
    // The handler is taken by value and moved on, so what it captured is not copied a second time.
    Self& on(Gesture gesture, Widget::GestureHandler handler) {
        return self(Base::on(gesture, std::move(handler)));
    }
    Self& onClick(std::function<void()> handler) { return self(Base::onClick(std::move(handler))); }

private:
    // Sound only because Base's setters return the very object they were called on, which is a
    // Self.
    static Self& self(Widget& widget) { return static_cast<Self&>(widget); }
};

}  // namespace engine
