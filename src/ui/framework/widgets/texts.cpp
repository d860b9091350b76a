#include "ui/framework/widgets/texts.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/unicode.h"
#include "engine/app/screen.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"  // the ellipsis
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kScrollSpeed = 10;
constexpr float kScrollRestSeconds = 3;
constexpr float kSecondsPerStep = 0.05f;

std::vector<std::size_t> typingSteps(std::string_view line) {
    std::vector<std::size_t> ends;
    std::size_t end = 0;
    int depth = 0;
    for (const RichSymbol& symbol : splitRichText(line)) {
        end += symbol.text.size();
        if (symbol.kind == RichSymbol::Kind::OpeningTag) ++depth;
        if (symbol.kind == RichSymbol::Kind::ClosingTag && depth > 0) --depth;
        if (depth == 0) ends.push_back(end);
    }
    if (depth > 0) ends.push_back(line.size());
    return ends;
}

}  // namespace

TextExt::TextExt(std::string name, std::string text) : Label(std::move(name), std::move(text)) {
    onLink([](const std::string& address) {
        Log::info("link={0}", address);
        screen::openLink(address);
    });
}

UITextTranslate::UITextTranslate(std::string name, std::string_view Id, std::string fallback)
    : Label(std::move(name), tr(Id)) {
    if (text().empty()) text(std::move(fallback));
}

void UITextTranslate::ResetTextAttrForFix(Label& txt, std::string str) {
    txt.text(std::move(str)).wrap();  // laid out as the label lays out its text, broken at its width
    const bool tall = txt.preferredHeight() > txt.width();
    // A label's shrinking never draws a text larger than its size, and leaves it running out below when
    // even the smallest size is too tall.
    txt.wrap(tall).shrink(tall);
}

ui_text::ui_text(std::string name, float width)
    : Chained(std::move(name)), m_label(add<Label>("label")), m_room(width) {
    m_label.shrink(false);
    room(width);
    m_label.dock(Align::Left, width);
}

ui_text& ui_text::text(std::string text) {
    m_text = std::move(text);
    m_hiddenWidth = std::max(m_label.text(m_text).preferredWidth() - m_room, 0.0f);
    m_label.align(isOverflow() ? Align::Left : m_align);
    m_delay_before = m_delay_after = 0;
    setClamp(isOverflow());
    if (isOverflow()) m_scrolling = true;
    showWhole(m_scrolling);
    return *this;
}

ui_text& ui_text::room(float width, Align align) {
    m_room = width;
    m_align = align;
    return this->width(width);
}

void ui_text::setScrolling(bool on) {
    m_scrolling = on;
    m_delay_before = m_delay_after = 0;
    showWhole(on);
}

// At rest, a text cut off at the room's end says so with an ellipsis; scrolling, it shows the whole.
void ui_text::showWhole(bool whole) {
    if (m_label.text() != m_text) m_label.text(m_text);
    resetPosistion();
    m_label.width(m_room + (whole ? m_hiddenWidth : 0)).elide(!whole);
}

// Resting at the end, the text shows how it ends, after an ellipsis in place of what went before. A text
// with markup keeps its place, which a cut could break.
void ui_text::showEnd() {
    if (m_text.find('<') != std::string::npos) return;
    const std::u32string whole = Unicode::toUtf32(m_text);
    for (std::size_t start = 1; start < whole.size(); ++start) {
        if (m_label.text(Unicode::toUtf8(std::u32string(1, kEllipsis) + whole.substr(start)))
                .preferredWidth() > m_room)
            continue;
        resetPosistion();
        m_label.width(m_room).elide(false);
        return;
    }
    m_label.text(m_text);
}

void ui_text::fixedUpdate(float seconds) {
    if (!m_scrolling || !isOverflow()) return;
    const float x = m_label.position().x;
    if (m_label.text() != m_text || x <= -m_hiddenWidth) {
        if (m_delay_after <= 0) m_delay_after = kScrollRestSeconds;  // the end has just been reached
        if (m_label.text() == m_text) showEnd();
        m_delay_after -= seconds;
        if (m_delay_after > 0) return;
        m_delay_before = kScrollRestSeconds;
        showWhole(false);
    } else if (m_delay_before > 0) {
        m_delay_before -= seconds;
        if (m_delay_before <= 0) showWhole(true);
    } else {
        m_label.position(x - kScrollSpeed * seconds, 0);
    }
}

void TypedText::type(std::string line) {
    m_line = std::move(line);
    m_stepEnds = typingSteps(m_line);
    m_seconds = 0;
    text("");
    update(0);
}

bool TypedText::finished() const {
    return m_seconds >= static_cast<float>(m_stepEnds.size()) * kSecondsPerStep;
}

void TypedText::update(float seconds) {
    if (finished()) return;
    m_seconds += seconds;
    const auto step = std::min(static_cast<std::size_t>(m_seconds / kSecondsPerStep), m_stepEnds.size() - 1);
    text(m_line.substr(0, m_stepEnds[step]));
}

ClickHint::ClickHint() : Widget("hint"), m_arrow(add<Picture>("arrow", "arrow_down")) {
    m_arrow.size(22, 22).contain();
}

void ClickHint::update(float seconds) {
    m_seconds += seconds;
    m_arrow.position(0, 3 * std::sin(m_seconds * 5));
}

l1_ui_tips::l1_ui_tips(std::string name) : Widget(std::move(name)), m_text(add<Label>("text")) {
    background("tooltip").padding({18, 10}).maxSize(720, kAuto).passThrough();
    m_text.wrap();
}
