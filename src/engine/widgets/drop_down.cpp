/*
 * Shows the chosen option in a field and builds a list of the others on demand. Opening adds a
 * popup over the whole canvas, holding a scroll view with one button per option; clicking a row
 * closes the popup and then sets the value. Every change of options or value passes through
 * setValueSilently, which keeps the index in range and the caption and icon in step with it. Only
 * setValue calls the handlers.
 */
#include "engine/widgets/drop_down.h"

#include <algorithm>
#include <limits>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

constexpr float kIconSize = 24;
constexpr float kArrowSize = 20;
constexpr float kMostRowsShown = 8.5f;  // the half row tells that there are more
constexpr Insets kPadding{14, 4};
constexpr float kListRim = 4;

}  // namespace

DropDown::DropDown(std::string name)
    : Chained(std::move(name)),
      m_icon(add<Picture>("icon")),
      m_caption(add<Label>("caption")),
      m_rest(skin().field),
      m_active(skin().fieldFocused) {
    // The children stand in the order they are added: icon, caption, arrow. The caption grows,
    // which pushes the arrow to the far end.
    row(skin().gap).padding(kPadding).height(skin().controlHeight).minSize(skin().fieldWidth, 0).touchable();
    ink(skin().inkOn(skin().field).value_or(skin().darkInk));
    m_icon.size(kIconSize, kIconSize).contain().touchable(false).hide();
    m_caption.grow();
    add<Picture>("arrow", skin().dropDownArrow).size(kArrowSize, kArrowSize).contain().touchable(false);
}

DropDown& DropDown::options(std::vector<Option> options) {
    // The rows of an open list stand for the old options, so it must go before they are replaced.
    close();
    m_options = std::move(options);
    return setValueSilently(m_value);
}

DropDown& DropDown::addOption(Option option) {
    m_options.push_back(std::move(option));
    return setValueSilently(m_value);
}

DropDown& DropDown::setValue(int index) {
    const int before = m_value;
    setValueSilently(index);
    // Compared after the index is brought into range: with three options and the last chosen,
    // setValue(9) stays at 2 and calls nobody.
    if (m_value != before) m_handlers.fire(m_value);
    return *this;
}

DropDown& DropDown::setValueSilently(int index) {
    // The upper bound comes first, so that an empty list gives min(index, -1) = -1 and then 0. The
    // cast keeps the size minus one from wrapping round when there are no options.
    m_value = std::max(std::min(index, static_cast<int>(m_options.size()) - 1), 0);
    const Option chosen = m_options.empty() ? Option("") : m_options[m_value];
    m_caption.text(chosen.text);
    m_icon.visible(static_cast<bool>(chosen.icon)).sprite(chosen.icon);
    return *this;
}

DropDown& DropDown::onChange(std::function<void(int)> handler) {
    m_handlers.add(std::move(handler));
    return *this;
}

void DropDown::addRows(Widget& list) {
    for (int index = 0; const Option& option : m_options) {
        Button& entry = list.add<Button>("option" + std::to_string(index), option.text);
        entry.look(index == m_value ? skin().listRowSelected : skin().listRow).icon(option.icon, kIconSize);
        entry.row(skin().gap).padding({skin().gap, 0}).height(skin().listRowHeight);
        // The index is captured by value because the loop goes on counting. The list closes first,
        // so that change handlers find it closed and may open it again.
        entry.onClick([this, index] {
            close();
            setValue(index);
        });
        ++index;
    }
}

void DropDown::open() {
    if (isOpen() || !isShown() || m_options.empty()) return;
    // It covers the screen, so that a click anywhere else only closes the list.
    Widget& popup = canvas()->add("options").layer(std::numeric_limits<int>::max()).fill();
    popup.on(Gesture::Down, [this](const GestureEvent&) { close(); });
    m_popup = popup;

    const Rect field = screenRect();
    // Includes the scale of every ancestor: a field 200 units wide that covers 300 pixels gives
    // 1.5, and its lower edge at pixel 150 leaves 100 units below.
    const float pixelsPerUnit = field.width / width();
    const float roomBelow = field.y / pixelsPerUnit;
    const float roomAbove = (popup.screenRect().top() - field.top()) / pixelsPerUnit;
    const float rows = std::min(static_cast<float>(m_options.size()), kMostRowsShown);
    const float wanted = rows * skin().listRowHeight + 2 * kListRim;
    // Opens downwards if the list fits there or has at least as much room as above. When 200 units
    // are wanted with 100 below and 150 above, it opens upwards and is cut to 150, the rest being
    // scrolled.
    const bool below = roomBelow >= wanted || roomBelow >= roomAbove;

    auto& list = popup.add<ScrollView>("list").background(m_active).padding(kListRim);
    // The pivot is the list's upper left corner when it hangs below the field and its lower left
    // corner when it stands on top.
    list.size(width(), std::min(wanted, below ? roomBelow : roomAbove)).pivot({0, below ? 1 : 0});
    // The popup already has the canvas's scale, so only what the field's other ancestors add is
    // applied.
    list.scale(pixelsPerUnit / canvas()->scaleFactor())
        .moveToScreen({field.x, below ? field.y : field.top()});
    addRows(list.content());
    // The content holds only the rows, in the options' order, so the value is also the chosen
    // row's place.
    list.reveal(*list.content().children()[m_value]);
}

void DropDown::close() {
    if (m_popup) m_popup->remove();
}

void DropDown::paint(Painter& painter) const {
    painter.drawSprite(isOpen() || (isHovered() && enabled()) ? m_active : m_rest, bounds());
}

}  // namespace engine
