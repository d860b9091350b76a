/*
 * Shows short messages that close on a timer or on the caller's word. Two kinds of timing are
 * used: the toast and the blinking widget count optional timers down in update, where an unset
 * timer means nothing is due, while the other openings that wait do so through tasks. The event
 * panel joins the two, waiting until the timer of its own toast has closed it. Closing a panel
 * must therefore also clear what its next opening should not inherit.
 */
#include "ui/framework/dialogs/toasts.h"

#include <algorithm>

#include "base/log.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kLeastToastWidth = 300;
constexpr float kToastPadding = 40;  // on both sides together
constexpr int kMostDots = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 1000;
constexpr float kBannerSeconds = 2;
constexpr float kBannerGrowthSeconds = 0.25f;
constexpr int kEventSeconds = 8;
constexpr float kTailOverlap = 4;   // into the bubble above it
constexpr float kTailFromEnd = 18;  // the least room between the tail and a rounded end of the bubble

/// Counts a running timer down, and says whether it has run out.
bool elapses(std::optional<float>& timer, float seconds) { return timer && (*timer -= seconds) <= 0; }

// Returns the label, so that a constructor can bind its reference member to it directly.
Label& addGreatWords(Widget& parent, float size) {
    Label& words = parent.add<Label>("text").fontSize(size).bold().align(Align::Center).outline(kBlack, 3);
    return words.gradient(Color::rgb(0xfff6d8), Color::rgb(0xe0a840));
}

const char* pictureOf(EVENT_ID event) {
    switch (event) {
        case EVENT_ID::MASTER_DEAD: return "pictures/cover_7";
        case EVENT_ID::HERO_DEAD: return "pictures/cover_6";
        case EVENT_ID::GROUP_DEAD: return "pictures/cover_2";
    }
    // Reached only by a value outside the enumeration; ui_event::Show then goes on without a
    // picture.
    return nullptr;
}

}  // namespace

ui_sysinfo::ui_sysinfo()
    : Panel("sysinfo"), m_image(addRow("plate")), m_text_content(m_image.add<Label>("content")) {
    passThrough();
    m_image.background("hud_plate")
        .pack(Align::Center)
        .at(Align::Top, 0, 170)
        .height(62)
        .fitParent(style::kScale);
    m_text_content.fontSize(28).shrink(false).color(style::kLightGold);
}

// A timed opening stops the dots: their next tick would write the text of the dotted opening over its own.
void ui_sysinfo::open(std::string content, int timeout) {
    m_untilNextDot = m_untilClosing = std::nullopt;
    if (timeout > 0) m_untilClosing = static_cast<float>(timeout);
    show(content);
}

void ui_sysinfo::openDotted(std::string content) {
    m_org_content = std::move(content);
    show(m_org_content);
    // The text first stands without dots, and a second later the first tick adds them.
    m_untilNextDot = 1;
}

void ui_sysinfo::openAsync(std::string content, int timeout) {
    // Ends the timers of an earlier opening, which would otherwise close this text early or write
    // dots over it.
    Close();
    show(content);
    tasks::delay(static_cast<float>(timeout));
    Close();
}

void ui_sysinfo::Close() {
    m_untilNextDot = m_untilClosing = std::nullopt;
    Panel::Close();
}

// Fits the plate to the text: a text 200 wide gets the least width of 300, one 400 wide gets 440.
// The dots are added later without coming through here, so the plate keeps its width while they
// run.
void ui_sysinfo::show(const std::string& content) {
    const float width = m_text_content.text(content).preferredWidth();
    m_text_content.width(width);
    m_image.width(std::max(width + kToastPadding, kLeastToastWidth));
    reveal();
}

void ui_sysinfo::update(float seconds) {
    // Closing comes first: it clears the dot timer too, so a closed toast gets no further dots.
    if (elapses(m_untilClosing, seconds)) Close();
    if (elapses(m_untilNextDot, seconds)) {
        *m_untilNextDot += 1;
        // Runs through 0, 1, 2, 3 and back to 0. The timer above was added to, not set anew, so a
        // tick that came 0.02 seconds late leaves 0.98 until the next.
        m_dot_num = (m_dot_num + 1) % (kMostDots + 1);
        m_text_content.text(m_org_content + std::string(m_dot_num, '.'));
    }
}

ui_hbigword::ui_hbigword() : Panel("hbigword"), m_bg(add("band")), m_text(addGreatWords(*this, 104)) {
    passThrough();
    m_bg.anchors({0, 0.5f}, {1, 0.5f}).margin({-100, 0}).height(190).background("banner");
}

void ui_hbigword::Open(std::string words) {
    m_text.text(std::move(words));
    slideTo(0);
    reveal();
}

void ui_hbigword::OpenAsync(std::string words) {
    Open(std::move(words));
    // The first pass moves both parts out to the full distance before a frame is waited for.
    // Closing the panel ends the slide early.
    for (float left = kSlideSeconds; left > 0 && isOpen(); left -= tasks::deltaTime()) {
        slideTo(left / kSlideSeconds);
        tasks::nextFrame();
    }
    // The last step usually overshoots zero and leaves the loop, so the resting place is set here.
    slideTo(0);
}

// Takes the share of the way still to go, 1 at the start and 0 at rest. At 0.5 the band stands at
// -500 and the words at 500.
void ui_hbigword::slideTo(float remaining) {
    m_bg.position(-kSlideDistance * remaining, 0);
    m_text.position(kSlideDistance * remaining, 0);
}

ui_tech_comp::ui_tech_comp()
    : Panel("tech_comp"), m_banner(add("banner")), m_text(addGreatWords(m_banner, 64)) {
    passThrough();
    m_banner.background("banner").padding({140, 0}).minSize(760, 0).height(140).fitParent();
}

void ui_tech_comp::Open(std::string words) {
    m_text.text(std::move(words));
    reveal();
    // Closes the banner however the function is left, even by an exception.
    const Finally close([this] { Close(); });
    tween(kBannerGrowthSeconds, Ease::Linear,
          [this](float grown) { m_banner.scale({1, grown}).opacity(grown); });
    // The growth counts towards the two seconds, which leaves 1.75 here.
    tasks::delay(kBannerSeconds - kBannerGrowthSeconds);
}

ui_bubbletalk::ui_bubbletalk()
    : Panel("bubbletalk"),
      m_board(addColumn("board")),
      m_text_h(m_board.add("bubble").add<Label>("text")),
      m_tail(m_board.add<Picture>("tail", "bubble_tail").hug()) {
    passThrough();
    m_board.at(Align::Center).pivot({0.5f, 0});
    m_text_h.fontSize(28).align(Align::Center).minSize(100, 0);
    m_text_h.parent()->background("bubble").padding({10, 12});
    m_tail.position(0, kTailOverlap);
}

// Needs the text set beforehand, since the width of the bubble limits the tail. The tip is read
// here once, so pointAt must come before open.
void ui_bubbletalk::place() {
    m_tail.position(0, kTailOverlap);
    m_board.moveToScreen(m_tip);
    const Vec2 moved = m_board.keepOnScreen();
    // The tail leans back towards the speaker, as far as the bubble's rounded ends allow.
    const float scale = m_board.toScreen().xAxis.x;
    // A board 300 wide with a tail 30 wide allows 150 - 15 - 18 = 117 to either side. A very
    // narrow bubble gives 0, which keeps the bounds of the clamp in order.
    const float most = std::max(m_board.width() / 2 - m_tail.width() / 2 - kTailFromEnd, 0.f);
    // The shift is in screen units and is divided by the scale: pushed 60 to the right at scale 2,
    // the tail goes 30 to the left.
    m_tail.position(std::clamp(-moved.x / scale, -most, most), kTailOverlap);
}

void ui_bubbletalk::open(std::string content, float timer) {
    m_text_h.text(std::move(content));
    place();
    reveal();
    const Finally close([this] { Close(); });
    tasks::delay(timer);
}

// Zero has already run out, so the next update toggles at once instead of after an interval.
void ui_flash::play() { m_untilToggle = 0; }

void ui_flash::update(float seconds) {
    if (!elapses(m_untilToggle, seconds)) return;
    m_untilToggle = m_interval;
    // Each child is flipped on its own, so children that start out opposite take turns.
    for (const auto& child : children()) child->visible(!child->visible());
}

ui_event::ui_event() : Panel("event"), m_eventimage(add<Picture>("picture")), m_uisysinfo(add<ui_sysinfo>()) {
    m_eventimage.size(768, 432).hide();
}

void ui_event::Show(EVENT_ID eventid, std::string str) {
    if (const char* picture = pictureOf(eventid)) m_eventimage.sprite(picture).show();
    else Log::error("");
    // The toast must be open before the wait below, which ends as soon as it is closed, by its
    // timer or by Close.
    m_uisysinfo.open(std::move(str), kEventSeconds);
    reveal();
    tasks::until([this] { return !m_uisysinfo.isOpen(); });
    Close();
}

void ui_event::Close() {
    m_uisysinfo.Close();
    // Otherwise an event without a picture would show the one before.
    m_eventimage.hide();
    Panel::Close();
}
