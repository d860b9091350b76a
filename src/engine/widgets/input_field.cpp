/*
 * Edits one line of text, kept as UTF-32 characters and shown through a label that slides inside a
 * clipping window. Keys, typed text and compositions come in through `type`, presses and drags
 * through `handle`. Edits pass through `acceptable`, which drops what the field refuses, and end
 * in `moveCaret`, which restarts the blink and has `refreshView` rebuild and scroll the label. The
 * focus is asked of the canvas, while `beginEditing` and `endEditing` switch the editing state.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/unicode.h"
#include "engine/app/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

constexpr Insets kPadding{14, 4};
constexpr float kPlaceholderOpacity = 0.45f;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr char32_t kDeleteCharacter = 0x7f;

}  // namespace

// The window must exist before the two labels, which are added to it, so the order in which the
// members are declared matters.
InputField::InputField(std::string name, std::string placeholder)
    : Chained(std::move(name)),
      m_window(add("window")),
      m_placeholder(m_window.add<Label>("placeholder", std::move(placeholder))),
      m_label(m_window.add<Label>("text")),
      m_rest(skin().field),
      m_active(skin().fieldFocused) {
    height(skin().controlHeight).ink(skin().inkOn(skin().field).value_or(skin().darkInk)).touchable();
    m_window.fill(kPadding).clip();
    m_placeholder.fill().opacity(kPlaceholderOpacity);
    // Without markup a typed tag stays plain characters, and without shrinking a long text keeps
    // its size and scrolls instead.
    m_label.at(Align::Left).markup(false).shrink(false);
}

std::string InputField::text() const { return Unicode::toUtf8(m_characters); }

// Compares the filtered result, so in a digits-only field holding "12", setting "1a2" calls no
// handler.
InputField& InputField::setText(std::string_view text) {
    const std::u32string before = m_characters;
    setTextSilently(text);
    if (m_characters != before) m_changeHandlers.fire(this->text());
    return *this;
}

InputField& InputField::setTextSilently(std::string_view text) {
    std::u32string accepted = acceptable(text, m_maxLength);
    if (accepted == m_characters) return *this;  // a handler that writes the text back leaves the caret alone
    m_characters = std::move(accepted);
    // Outside editing the caret goes to the start, so that a long text shows its beginning.
    moveCaret(m_editing ? m_characters.size() : 0, /*selecting=*/false);
    return *this;
}

InputField& InputField::onChange(std::function<void(const std::string&)> handler) {
    m_changeHandlers.add(std::move(handler));
    return *this;
}

InputField& InputField::onSubmit(std::function<void(const std::string&)> handler) {
    m_submitHandlers.add(std::move(handler));
    return *this;
}

InputField& InputField::onEndEdit(std::function<void(const std::string&)> handler) {
    m_endHandlers.add(std::move(handler));
    return *this;
}

// Cuts the present text as well, without calling the change handlers: a limit of 3 turns "hello"
// into "hel". Later insertions rely on the text never being longer than the limit.
InputField& InputField::maxLength(std::size_t characters) {
    m_maxLength = characters;
    return setTextSilently(text());
}

InputField& InputField::digitsOnly(bool on) {
    m_digitsOnly = on;
    return setTextSilently(text());
}

InputField& InputField::readOnly(bool on) {
    m_readOnly = on;
    return *this;
}

InputField& InputField::selectsAllOnFocus(bool on) {
    m_selectsAll = on;
    return *this;
}

bool InputField::hasFocus() const { return m_editing; }

void InputField::takeFocus() {
    if (isShown()) canvas()->setFocus(this);
}

void InputField::beginEditing() {
    m_editing = true;
    moveCaret(m_characters.size(), /*selecting=*/false);
    if (!m_readOnly) screen::setTextInput(screenRect());
}

void InputField::endEditing() {
    // Clearing the flag first makes a second call do nothing, so the end handlers run once for
    // each edit.
    if (!std::exchange(m_editing, false)) return;
    screen::setTextInput(std::nullopt);
    // Cleared before the caret moves, or the refreshed label would still show the unfinished
    // composition.
    m_composition.clear();
    moveCaret(0, /*selecting=*/false);
    if (canvas()) m_endHandlers.fire(text());
}

void InputField::becameHidden() {
    if (m_editing && canvas()) canvas()->setFocus(nullptr);
    // Covers a field without a canvas, and returns at once if the editing has already ended.
    endEditing();
}

bool InputField::type(const InputEvent& event) {
    // Releases are claimed too, so nobody else sees half a key stroke; F4 alone is passed on.
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down ? press(*key) : key->key != Key::F4;
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        m_composition.clear();
        replaceSelection(typed->text);
    } else if (const auto* composed = std::get_if<CompositionEvent>(&event); composed && !m_readOnly) {
        // A composition replaces the selection as soon as it has text; on later steps nothing is
        // selected and this changes nothing.
        if (!composed->text.empty()) replaceSelection("");
        m_composition = Unicode::toUtf32(composed->text);
        refreshView();
    }
    return true;
}

bool InputField::press(const KeyEvent& key) {
    if (!m_composition.empty()) return true;  // the keys belong to the input method
    // Without Shift an arrow key closes a selection at its edge instead of stepping: with the ends
    // at 2 and 5, Left goes to 2 and Right to 5.
    const bool collapses = m_caret != m_anchor && !key.shift;
    const std::size_t previous = m_caret > 0 ? m_caret - 1 : 0;
    const std::size_t next = std::min(m_caret + 1, m_characters.size());
    switch (key.key) {
        case Key::Left: moveCaret(collapses ? selectionStart() : previous, key.shift); break;
        case Key::Right: moveCaret(collapses ? selectionEnd() : next, key.shift); break;
        case Key::Home: moveCaret(0, key.shift); break;
        case Key::End: moveCaret(m_characters.size(), key.shift); break;
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, the key first selects its one character: Backspace at 3 puts
            // the anchor at 2. At either end of the text the anchor stays at the caret and nothing
            // is erased.
            if (m_caret == m_anchor && !m_readOnly) m_anchor = key.key == Key::Backspace ? previous : next;
            replaceSelection("");
            break;
        case Key::Enter:
        case Key::Escape:
            // Both keys keep the edited text; Escape does not bring back an earlier one, it only
            // skips the submit handlers.
            canvas()->setFocus(nullptr);
            if (key.key == Key::Enter) m_submitHandlers.fire(text());
            break;
        case Key::F4: return false;
        default:
            if (key.control) useClipboard(key.key);
    }
    return true;
}

void InputField::useClipboard(Key key) {
    if (key == Key::A) {
        m_anchor = 0;
        moveCaret(m_characters.size(), /*selecting=*/true);
    } else if (key == Key::V) {
        replaceSelection(screen::clipboard());
    } else if ((key == Key::C || key == Key::X) && m_caret != m_anchor) {
        screen::setClipboard(
            Unicode::toUtf8(m_characters.substr(selectionStart(), selectionEnd() - selectionStart())));
        // In a read-only field the copy is still made, but `replaceSelection` refuses to erase.
        if (key == Key::X) replaceSelection("");
    }
}

// Filters before it cuts, so dropped characters use up no room: digits only, "1a2b3" with room for
// 2 gives "12". Line breaks and tabs fall under the control characters.
std::u32string InputField::acceptable(std::string_view text, std::size_t room) const {
    std::u32string accepted = Unicode::toUtf32(text);
    std::erase_if(accepted, [this](char32_t character) {
        if (m_digitsOnly) return character < U'0' || character > U'9';
        return character < U' ' || character == kDeleteCharacter;
    });
    return accepted.substr(0, room);
}

void InputField::replaceSelection(std::string_view text) {
    if (m_readOnly) return;
    const std::u32string before = m_characters;
    const std::size_t start = selectionStart();
    m_characters.erase(start, selectionEnd() - start);
    // The selection is erased first, which frees its room: with a limit of 5 and "ell" selected in
    // "hello", 3 characters fit. The unsigned subtraction cannot wrap while the text keeps to the
    // limit.
    const std::u32string inserted = acceptable(text, m_maxLength - m_characters.size());
    m_characters.insert(start, inserted);
    moveCaret(start + inserted.size(), /*selecting=*/false);
    if (m_characters != before) m_changeHandlers.fire(this->text());
}

// Does not clamp `to`, so callers change the text first and pass an index no greater than its
// length.
void InputField::moveCaret(std::size_t to, bool selecting) {
    m_caret = to;
    if (!selecting) m_anchor = to;
    m_blinkSeconds = 0;
    refreshView();
}

void InputField::refreshView() {
    // The composition goes into a copy, so `m_characters` holds accepted text only.
    m_label.text(Unicode::toUtf8(std::u32string(m_characters).insert(m_caret, m_composition)));
    m_placeholder.visible(m_label.text().empty());

    // Slide the text just far enough to keep the caret in the window.
    const float room = std::max(m_window.width() - kCaretWidth, 0.0f);
    const float caret = offsetOf(m_caret + m_composition.size());
    // With room for 100 and the caret at 130, an unscrolled text moves to 30. `room` is not
    // negative, so the bounds stay in order.
    const float scrolled = std::clamp(-m_label.position().x, caret - room, caret);
    // The second clamp takes back scrolling that a shortened text no longer needs, so no gap is
    // left at the right.
    m_label.position(-std::clamp(scrolled, 0.0f, std::max(m_label.width() - room, 0.0f)), 0);
}

// Counts in the shown text, composition included; an index past the last character gives the full
// width, where the caret stands at the end.
float InputField::offsetOf(std::size_t index) const {
    const TextLayout& layout = m_label.textLayout();
    return index < layout.cells.size() ? layout.cells[index].x : layout.width;
}

float InputField::contentWidth() const { return skin().fieldWidth; }

void InputField::update(float seconds) {
    m_blinkSeconds = std::fmod(m_blinkSeconds + seconds, kBlinkPeriod);
    if (m_editing && !enabled()) canvas()->setFocus(nullptr);
}

void InputField::paint(Painter& painter) const {
    painter.drawSprite(m_editing || (isHovered() && enabled()) ? m_active : m_rest, bounds());
    if (!m_editing) return;

    const Rect window = m_window.frame();
    const Rect line = m_label.frame();
    // Offsets are in the label's space, so the frames of the window and the label are added to
    // reach the field's own space.
    const auto span = [&](std::size_t from, std::size_t to) {
        return Rect{window.x + line.x + offsetOf(from), window.y + line.y, offsetOf(to) - offsetOf(from),
                    line.height};
    };
    const Color ink = m_label.color().value_or(painter.state.ink);
    // The field paints this itself, not the clipped window, so the part scrolled out of sight is
    // cut off here.
    painter.fill(span(selectionStart(), selectionEnd()).intersection(window), skin().selection);

    const Rect composed = span(m_caret, m_caret + m_composition.size());
    painter.fill(Rect{composed.x, composed.y, composed.width, kCaretWidth}.intersection(window), ink);
    // The caret shows in the first half of each period, so a caret that has just moved is visible
    // at once.
    if (m_blinkSeconds < kBlinkPeriod / 2)
        painter.fill({composed.right(), composed.y, kCaretWidth, composed.height}, ink);
}

bool InputField::listensFor(Gesture gesture) const {
    return gesture == Gesture::Down || gesture == Gesture::Drag;
}

void InputField::handle(const GestureEvent& event) {
    if (!m_composition.empty()) return;
    const float x = m_label.toScreen().unapply(event.screen).x;
    // A point past the middle of a character counts as after it: with characters 10 wide, x = 14
    // gives index 1. This is found before taking the focus, which may scroll the text.
    std::size_t nearest = 0;
    while (nearest < m_characters.size() && x > (offsetOf(nearest) + offsetOf(nearest + 1)) / 2) ++nearest;

    const Vec2 scrolled = m_label.position();
    const bool focused = m_editing;
    takeFocus();
    m_label.position(scrolled);  // taking the focus shows the end; the player pointed at what was shown
    if (m_selectsAll && !focused && event.kind != Gesture::Drag) {
        moveCaret(0, /*selecting=*/false);
        return moveCaret(m_characters.size(), /*selecting=*/true);
    }
    // A press sets both ends of the selection; a drag moves the caret and leaves the anchor.
    moveCaret(nearest, /*selecting=*/event.kind == Gesture::Drag);
}

}  // namespace engine
