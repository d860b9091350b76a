#include "ui/framework/widgets/texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/log.h"
#include "base/unicode.h"
#include "engine/app/screen.h"
#include "engine/text/rich_text.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kScrollSpeed = 10;
constexpr float kScrollRestSeconds = 3;
constexpr float kSecondsPerStep = 0.05f;

struct LinkTag {
    std::size_t begin, end;  // of the whole tag, from "<a href=" to "</a>"
    std::string_view address, words;
};

// The first link tag from `from` on: an address without blanks or ">", and the words up to the next "</a>".
std::optional<LinkTag> nextLinkTag(std::string_view text, std::size_t from) {
    constexpr std::string_view kOpening = "<a href=", kClosing = "</a>";
    for (std::size_t at = text.find(kOpening, from); at != std::string_view::npos;
         at = text.find(kOpening, at + 1)) {
        const std::size_t address = at + kOpening.size();
        const std::size_t close = text.find_first_of("> \t\n\v\f\r", address);
        if (close == address || close == std::string_view::npos || text[close] != '>') continue;
        const std::size_t closing = text.find(kClosing, close + 1);
        if (closing == std::string_view::npos) return std::nullopt;
        return LinkTag{at, closing + kClosing.size(), text.substr(address, close - address),
                       text.substr(close + 1, closing - close - 1)};
    }
    return std::nullopt;
}

// Each drawn character has four corners and a line break none; a link before counts its words.
std::string describeLink(std::string_view text, const std::string& address) {
    const auto drawn = [](std::string_view part) {
        return std::ranges::count_if(Unicode::toUtf32(part), [](char32_t c) { return c != U'\n'; });
    };
    std::ptrdiff_t before = 0;
    std::size_t from = 0;
    while (const std::optional<LinkTag> tag = nextLinkTag(text, from)) {
        before += drawn(text.substr(from, tag->begin - from));
        if (tag->address == address) {
            const std::ptrdiff_t last = 4 * (before + std::ssize(Unicode::toUtf32(tag->words)) - 1) + 3;
            return strFormat("name={0},link={1},startidx={2},endIndex={3}",
                             text.substr(tag->begin, tag->end - tag->begin), address, 4 * before, last);
        }
        before += drawn(tag->words);
        from = tag->end;
    }
    return strFormat("name=,link={0},startidx=-1,endIndex=-1", address);
}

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
    onLink([this](const std::string& address) {
        Log::info(describeLink(this->text(), address));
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

// The text is laid out whole; a text wider than the room is clipped at its edges, and scrolls.
ui_text& ui_text::text(std::string text) {
    m_text = std::move(text);
    const float preferred = m_label.text(m_text).preferredWidth();
    m_hiddenWidth = std::max(preferred - m_room, 0.0f);
    m_label.align(isOverflow() ? Align::Left : m_align).width(std::max(preferred, m_room));
    resetPosistion();
    m_delay_before = m_delay_after = 0;
    if (isOverflow()) {
        setClamp(true);
        m_scrolling = true;
    }
    return *this;
}

ui_text& ui_text::room(float width, Align align) {
    m_room = width;
    m_align = align;
    return this->width(width);
}

void ui_text::setScrolling(bool on) {
    m_scrolling = on;
    if (!on) resetPosistion();
}

// Each pass starts at once the first time, and then after resting at each end.
void ui_text::fixedUpdate(float seconds) {
    if (!m_scrolling || !isOverflow()) return;
    const float x = m_label.position().x;
    if (x > -m_hiddenWidth) {
        if (m_delay_before > 0) {
            m_delay_before -= seconds;
            return;
        }
        m_delay_after = kScrollRestSeconds;
        m_label.position(x - kScrollSpeed * seconds, 0);
    } else if (m_delay_after > 0) {
        m_delay_after -= seconds;
    } else {
        m_delay_before = kScrollRestSeconds;
        resetPosistion();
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
