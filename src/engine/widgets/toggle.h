// A check box, or one of a set of radio buttons, with a text beside it.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace engine {

class Toggle : public Chained<Toggle> {
public:
    explicit Toggle(std::string name, std::string text = {}, bool on = false);

    bool isOn() const { return m_on; }
    /// Calls the handlers if the state changes.
    Toggle& setOn(bool on) { return change(on, /*firing=*/true); }
    Toggle& setOnSilently(bool on) { return change(on, /*firing=*/false); }
    Toggle& onChange(std::function<void(bool)> handler);

    /// Of the radio buttons of one parent only one is on, and a click never turns it off.
    Toggle& radio();
    Toggle& look(SpriteRef off, SpriteRef on);
    Label& label() const { return m_label; }

    std::string describe() const override { return m_on ? "on" : "off"; }

protected:
    void update(float seconds) override;
    bool listensFor(Gesture gesture) const override { return gesture == Gesture::Click; }
    void handle(const GestureEvent& event) override;

private:
    Toggle& change(bool on, bool firing);
    std::vector<Toggle*> rivals() const;

    Picture& m_box;
    Label& m_label;
    SpriteRef m_offLook;
    SpriteRef m_onLook;
    bool m_on;
    bool m_radio = false;
    Handlers<bool> m_handlers;
};

}  // namespace engine
