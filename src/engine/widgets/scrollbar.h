// A thumb on a track that shows and sets how far something is scrolled.
#pragma once

#include "engine/widgets/chained.h"
#include "engine/widgets/handlers.h"

namespace engine {

class Scrollbar : public Chained<Scrollbar> {
public:
    explicit Scrollbar(std::string name, Axis axis = Axis::Vertical);

    /// From 0 at the top or left to 1 at the bottom or right.
    float value() const { return m_value; }
    /// Keeps the value in range, and calls the handlers if it changes.
    Scrollbar& setValue(float value);
    Scrollbar& setValueSilently(float value);
    Scrollbar& onChange(std::function<void(float)> handler);

    /// The fraction of the track that the thumb covers.
    Scrollbar& handleSize(float fraction);
    float handleSize() const { return m_handleSize; }

    std::string describe() const override;

protected:
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override;
    void handle(const GestureEvent& event) override;

private:
    float trackLength() const { return m_axis == Axis::Vertical ? height() : width(); }
    float thumbLength() const;

    Axis m_axis;
    float m_value = 0;
    float m_handleSize = 1;
    float m_grip = 0;  // how far from its start the thumb was taken
    SpriteRef m_track;
    SpriteRef m_thumb;
    Handlers<float> m_handlers;
};

}  // namespace engine
