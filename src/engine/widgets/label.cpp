/*
 * Turns a string into styled characters, lays them out for the present rectangle and paints them
 * glyph by glyph. A new text or markup setting goes through `reparse`, a new format through
 * `reflow`, which drops the cached layout; `textLayout` makes it again when it is next asked for.
 * Painting and link boxes both place their lines with `textBox` and `lineBox`, so a link is hit
 * where it is drawn. Code that reads `m_layout` directly must have called `textLayout` or
 * `textBox` first.
 */
#include "engine/widgets/label.h"

#include <algorithm>

#include "engine/text/fonts.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/skin.h"

namespace engine {
namespace {

// The share of the font size that shrinking may go down to: 20 becomes 10 at the least.
constexpr float kSmallestShrink = 0.5f;

/// Text darker than this is taken to lie on a pale ground, where no colour may be brighter than the second.
constexpr float kDarkInk = 0.25f;
constexpr float kBrightestOnPale = 0.36f;

// The weights add up to 1, so the result stays between 0 and 1 for channels in that range.
float luminanceOf(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

}  // namespace

Label::Label(std::string name, std::string text) : Chained(std::move(name)), m_linkColor(skin().link) {
    m_format.fontSize = skin().fontSize;
    // The parameter hides the method of the same name, hence `this->`.
    this->text(std::move(text));
}

Label& Label::text(std::string text) {
    if (text == m_text) return *this;
    m_text = std::move(text);
    return reparse();
}

Label& Label::markup(bool on) {
    m_markup = on;
    return reparse();
}

Label& Label::reparse() {
    m_styled = m_markup ? parseRichText(m_text) : plainText(m_text);
    return reflow();
}

Label& Label::reflow() {
    // Forgetting the room makes the next `textLayout` start afresh even if the rectangle has kept
    // its size.
    m_layoutRoom.reset();
    invalidateLayout();
    return *this;
}

Label& Label::fontSize(float size) {
    m_format.fontSize = std::max(size, 1.0f);
    return reflow();
}

Label& Label::bold(bool on) {
    m_format.bold = on;
    return reflow();
}

Label& Label::lineSpacing(float factor) {
    m_format.lineSpacing = factor;
    return reflow();
}

// Needs no reflow, since the alignment is applied when lines are placed and is no part of the
// layout.
Label& Label::align(Align align) {
    m_align = align;
    return *this;
}

Label& Label::wrap(bool on) {
    m_wraps = on;
    return reflow();
}

Label& Label::shrink(bool on) {
    m_shrinks = on;
    return reflow();
}

Label& Label::elide(bool on) {
    m_elides = on;
    return reflow();
}

bool Label::elided() const { return std::ranges::any_of(textLayout().lines, &TextLayout::Line::elided); }

// A single line that is too tall does not count, just as `withinBox` still draws it. The slack
// keeps rounding from being reported as an overflow.
bool Label::overflows() const {
    constexpr float kSlack = 0.01f;
    const TextLayout& layout = textLayout();
    const Vec2 room = contentBox().size();
    const bool tooWide = layout.width > room.x + kSlack && !elided();
    return tooWide || (layout.lines.size() > 1 && layout.height > room.y + kSlack);
}

Label& Label::color(Color color) {
    m_color = color;
    return *this;
}

Label& Label::inheritColor() {
    m_color.reset();
    return *this;
}

Label& Label::outline(Color color, float thickness) {
    m_outlineColor = color;
    m_outline = thickness;
    return *this;
}

Label& Label::gradient(Color top, Color bottom) {
    m_gradient = {top, bottom};
    return *this;
}

Label& Label::linkColor(Color color) {
    m_linkColor = color;
    return *this;
}

Label& Label::onLink(std::function<void(const std::string&)> handler) {
    m_linkHandlers.add(std::move(handler));
    return touchable();
}

TextFormat Label::formatFor(float width) const {
    TextFormat format = m_format;
    if (m_wraps) format.wrapWidth = width;
    return format;
}

// Measures at the full font size and without wrapping, apart from the cached layout, because the
// answer must not depend on the rectangle the label has now.
float Label::contentWidth() const { return layOutText(m_styled, m_format).width; }

float Label::contentHeight(float width) const { return layOutText(m_styled, formatFor(width)).height; }

const TextLayout& Label::textLayout() const {
    const Vec2 room = contentBox().size();
    // An empty `m_layoutRoom` differs from every size, so a reset always leads to a new layout.
    if (m_layoutRoom != room) {
        // Without shrinking the smallest size equals the full one, which leaves the fitting no
        // choice of size.
        const float smallest = m_format.fontSize * (m_shrinks ? kSmallestShrink : 1);
        m_layout = shrinkTextToFit(m_styled, formatFor(room.x), room.x, room.y, smallest);
        // Lines are cut only after shrinking has done what it can, and never in a wrapping label.
        if (m_elides && !m_wraps) elideLines(m_styled, m_format, m_layout, room.x);
        m_layoutRoom = room;
    }
    return m_layout;
}

Rect Label::textBox() const {
    const Vec2 extent{textLayout().width, textLayout().height};
    const Rect room = contentBox();
    // The free space is divided by the anchor: 100 of room, 60 of text and an anchor of 0.5 leave
    // 20 on the left. Text larger than the room makes this negative and sticks out on both sides.
    const Vec2 corner = room.min() + (room.size() - extent) * anchorOf(m_align);
    return Rect::between(corner, corner + extent);
}

// Aligns a line within the text block, whose width is that of the layout. Since y grows upwards,
// each further line lies one pitch lower.
Rect Label::lineBox(const Rect& block, std::size_t line) const {
    const float width = m_layout.lines[line].width;
    const float height = m_layout.fontSize * Fonts::kLineHeight;
    const float top = block.top() - static_cast<float>(line) * m_layout.linePitch;
    return {block.x + (block.width - width) * anchorOf(m_align).x, top - height, width, height};
}

std::vector<Label::Link> Label::links() const {
    std::vector<Link> links;
    links.reserve(m_styled.links.size());
    // One entry for each address, in the same order, so that a character's link number is also the
    // index into `links`.
    for (const std::string& address : m_styled.links) links.push_back({address, {}});
    // Brings `m_layout` up to date as well, so it must come before the loop that reads the lines.
    const Rect block = textBox();
    for (std::size_t line = 0; line < m_layout.lines.size(); ++line) {
        const Rect row = lineBox(block, line);
        int previous = kNoLink;
        for (std::size_t i = m_layout.lines[line].begin; i < m_layout.lines[line].end; ++i) {
            const int link = m_styled.characters[i].link;
            if (link != kNoLink) {
                std::vector<Rect>& boxes = links[link].boxes;
                // A box opens where the link differs from that of the character before. `previous`
                // starts over on each line, so a link broken across two lines gets two boxes, and
                // `back` always finds one to widen.
                if (link != previous) boxes.push_back({row.x + m_layout.cells[i].x, row.y, 0, row.height});
                boxes.back().width += m_layout.cells[i].advance;
            }
            previous = link;
        }
    }
    return links;
}

bool Label::listensFor(Gesture gesture) const { return gesture == Gesture::Click && !m_linkHandlers.empty(); }

void Label::handle(const GestureEvent& event) {
    const auto isHit = [&](const Rect& box) { return box.contains(event.local); };
    for (const Link& link : links()) {
        if (std::ranges::any_of(link.boxes, isHit)) return m_linkHandlers.fire(link.address);
    }
}

// A link's colour wins over a markup colour. The alpha is multiplied by that of the plain ink, so
// coloured words fade along with the rest.
Color Label::colorOf(const StyledCharacter& styled, Color plain) const {
    if (styled.link == kNoLink && !styled.color) return plain;
    Color color = styled.link != kNoLink ? m_linkColor : *styled.color;
    const float alpha = color.a * plain.a;
    if (m_outline == 0 && luminanceOf(plain) < kDarkInk && luminanceOf(color) > kBrightestOnPale) {
        // Scales the colour down to the limit: a luminance of 0.72 is halved to 0.36. The alpha
        // was worked out beforehand and is set again afterwards.
        color = color * (kBrightestOnPale / luminanceOf(color));
    }
    return color.withAlpha(alpha);
}

void Label::paint(Painter& painter) const {
    if (m_styled.characters.empty()) return;
    // All outlines go first, so that none covers the fill of a neighbouring glyph.
    if (m_outline > 0) paintGlyphs(painter, /*outlines=*/true);
    paintGlyphs(painter, /*outlines=*/false);
}

bool Label::withinBox(const Rect& row) const {
    if (m_layout.lines.size() < 2) return true;  // a single line may stand out a little, as fonts do
    const Rect room = contentBox();
    // Half a line may stand out above or below: a row 20 high is still drawn when 10 of it lie
    // outside.
    const float slack = row.height / 2;
    return row.y >= room.y - slack && row.top() <= room.top() + slack;
}

void Label::paintGlyphs(Painter& painter, bool outlines) const {
    const Rect block = textBox();
    const Color plain = m_color.value_or(painter.state.ink);
    // Measured over the whole block, not a line: of two even lines the upper one runs from the
    // middle of the blend to its top colour.
    const auto blendAt = [&](float y) {
        return lerp(m_gradient->bottom, m_gradient->top, (y - block.y) / block.height);
    };

    for (std::size_t line = 0; line < m_layout.lines.size(); ++line) {
        const Rect row = lineBox(block, line);
        if (!painter.isVisible(row) || !withinBox(row)) continue;
        const Vec2 baseline{row.x, row.top() - m_layout.fontSize * Fonts::kBaseline};
        const Painter::GlyphRun run{baseline, m_layout.fontSize, outlines ? m_outline : 0};
        const auto draw = [&](const StyledCharacter& styled, char32_t character, float x) {
            const Color flat =
                outlines ? m_outlineColor.withAlpha(m_outlineColor.a * plain.a) : colorOf(styled, plain);
            const bool blended = m_gradient && !outlines;
            painter.drawGlyph(run, character, styled.bold || m_format.bold, {x, 0},
                              blended ? blendAt(row.y) : flat, blended ? blendAt(row.top()) : flat);
        };
        const TextLayout::Line& laid = m_layout.lines[line];
        for (std::size_t i = laid.begin; i < laid.end; ++i) {
            const StyledCharacter& styled = m_styled.characters[i];
            // Spaces and control characters have a cell but nothing to draw.
            if (styled.character > U' ') draw(styled, styled.character, m_layout.cells[i].x);
        }
        if (laid.elided) {
            const bool bold = m_format.bold || m_styled.characters[laid.begin].bold;
            // The ellipsis ends where the line ends, at 88 for a width of 100 and an ellipsis 12
            // wide, in the colour of the last character kept.
            draw(m_styled.characters[laid.end - 1], kEllipsis, laid.width - ellipsisWidth(m_layout, bold));
        }
    }
}

}  // namespace engine
