/*
 * Keeps an on or off state, shows it by swapping the box's sprite, and flips it on a click. State
 * changes go through change, which for a radio button also turns off its rivals, found afresh
 * among the parent's direct children.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/skin.h"

namespace engine {

Toggle::Toggle(std::string name, std::string text, bool on)
    : Chained(std::move(name)),
      m_box(add<Picture>("box")),
      m_label(add<Label>("label", std::move(text))),
      m_on(on) {
    row(skin().gap).minSize(0, skin().listRowHeight).touchable();
    // The box takes no touches of its own, leaving them to the whole row.
    m_box.size(skin().toggleSize, skin().toggleSize).touchable(false);
    look(skin().toggleOff, skin().toggleOn);
}

Toggle& Toggle::onChange(std::function<void(bool)> handler) {
    m_handlers.add(std::move(handler));
    return *this;
}

Toggle& Toggle::radio() {
    m_radio = true;
    return look(skin().radioOff, skin().radioOn);
}

Toggle& Toggle::look(SpriteRef off, SpriteRef on) {
    m_offLook = std::move(off);
    m_onLook = std::move(on);
    m_box.sprite(m_on ? m_onLook : m_offLook);
    return *this;
}

std::vector<Toggle*> Toggle::rivals() const {
    std::vector<Toggle*> found;
    if (!m_radio || !parent()) return found;
    for (const auto& sibling : parent()->children()) {
        auto* toggle = dynamic_cast<Toggle*>(sibling.get());
        if (toggle && toggle != this && toggle->m_radio) found.push_back(toggle);
    }
    return found;
}

Toggle& Toggle::change(bool on, bool firing) {
    // Stopping here keeps handlers quiet when nothing changes, as for rivals that are already off.
    if (on == m_on) return *this;
    m_on = on;
    m_box.sprite(on ? m_onLook : m_offLook);
    if (on) {
        // Rivals fire before this toggle does: with A on, a click on B reports A off, then B on.
        // B's state is already set when A's handlers run.
        for (Toggle* rival : rivals()) rival->change(false, firing);
    }
    if (firing) m_handlers.fire(on);
    return *this;
}

void Toggle::update(float /*seconds*/) { m_box.color(responseTint(isHovered() && enabled(), isPressed())); }

// A radio button asks for on each time, so clicking one that is on changes nothing.
void Toggle::handle(const GestureEvent& /*event*/) { setOn(m_radio || !m_on); }

}  // namespace engine
