// What suits a screen to the device and the store: the backdrop, and keeping clear of a notch.
#pragma once

#include "engine/widgets/picture.h"

/// A backdrop that covers its parent. The store channel has a picture of its own.
class ui_bg : public engine::Picture {
public:
    explicit ui_bg(engine::SpriteRef common = "pictures/title_default",
                   engine::SpriteRef quvo = "pictures/title_quvo");
};

/// Fills its parent, less the sides that a notch covers.
class ui_safe_area : public engine::Widget {
public:
    explicit ui_safe_area(std::string name = "safe_area");

protected:
    void update(float seconds) override;

private:
    bool m_fitted = false;
};

enum class ADAPTER_SIDE { LEFT, RIGHT };

/// A holder at one edge of the screen, which moves in by what a notch covers there.
class ui_safearea_item : public engine::Widget {
public:
    ui_safearea_item(std::string name, ADAPTER_SIDE side) : Widget(std::move(name)), m_side(side) {}

protected:
    void update(float seconds) override;

private:
    ADAPTER_SIDE m_side;
    bool m_fitted = false;
};
