// A knob on a horizontal track that picks a number from a range.
#pragma once

#include "engine/widgets/chained.h"
#include "engine/widgets/handlers.h"

namespace engine {

class Slider : public Chained<Slider> {
public:
    explicit Slider(std::string name, float min = 0, float max = 1);

    float value() const { return m_value; }
    /// Keeps the value in range, and calls the handlers if it changes.
    Slider& setValue(float value);
    Slider& setValueSilently(float value);
    Slider& onChange(std::function<void(float)> handler);
    /// Once in each press of the player's that changes the value, at its first change, as for a sound.
    Slider& onMoved(std::function<void()> handler);

    /// Silently brings the value into the new range. A maximum below the minimum counts as the minimum.
    Slider& range(float min, float max);
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    Slider& wholeNumbers(bool on = true);

    std::string describe() const override;

protected:
    void paint(Painter& painter) const override;
    bool listensFor(Gesture gesture) const override;
    void handle(const GestureEvent& event) override;
    float contentWidth() const override;

private:
    /// The stretch that the knob's centre travels.
    Rect travel() const;

    float m_min = 0;
    float m_max = 0;
    float m_value = 0;
    bool m_whole = false;
    bool m_movedInPress = false;
    SpriteRef m_track;
    SpriteRef m_filling;
    SpriteRef m_knob;
    Handlers<float> m_handlers;
    Handlers<> m_moved;
};

}  // namespace engine
