#include "ui/framework/dialogs/flying.h"

#include <array>

#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kRisingSeconds = 0.5f;
constexpr float kNumberRise = 26;
constexpr float kNumberSeconds = 1;
constexpr float kTextRise = 5;
constexpr float kTextSeconds = 1.5f;
constexpr Color kUp = Color::rgb(0x1f7a45);
constexpr Color kDown = Color::rgb(0xb02a1a);

// By FLYNUMBERTYPE, and by FLYTEXTTYPE.
constexpr std::array kNumberLabels{"COMMON.GOLD",     "COMMON.FOOD",   "COMMON.SOLDIER",  "COMMON.QILI",
                                   "COMMON.NAIJIU",   "COMMON.ZHIAN",  "COMMON.QIANG",    "COMMON.JI",
                                   "COMMON.NU",       "COMMON.JUNMA",  "COMMON.CHONGCHE", "COMMON.JINGLAN",
                                   "COMMON.LOUCHUAN", "COMMON.HERO_HP"};
constexpr std::array kTextLabels{"COMMON.CRITICAL"};

}  // namespace

FlyingItem::FlyingItem(std::string name) : Widget(std::move(name)) {
    row(6).at(Align::Center).passThrough().hide();
}

void FlyingItem::fly(Vec2 pixel, float rise, float seconds, const std::function<void()>& onCompleted) {
    show().moveToScreen(pixel);
    // Whole on the screen from the start of its rise to the end.
    Rect room = canvas()->screenRect();
    room.height -= rise * toScreen().yAxis.y;
    keepWithin(room);
    const Vec2 start = position();
    tween(kRisingSeconds, Ease::OutQuad, [&](float risen) { position(start + Vec2{0, rise * risen}); });
    tasks::delay(seconds - kRisingSeconds);
    if (onCompleted) onCompleted();
    m_isPlaying = false;
}

ui_flynumber::ui_flynumber()
    : FlyingItem("flynumber"),
      m_spr_updown(add<Picture>("arrow")),
      m_text_type(add<Label>("type")),
      m_text_number(add<Label>("number")) {
    m_spr_updown.size(26, 26).contain();
    m_text_type.fontSize(30).bold().color(kWhite).outline(style::kInk);
    m_text_number.fontSize(38).bold().color(kWhite);
}

void ui_flynumber::play(const FlyNumberParam& param) {
    takeOff();
    const bool gain = param.amount >= 1;
    m_text_type.text(tr(kNumberLabels.at(static_cast<std::size_t>(param.type))));
    m_text_number.text(std::to_string(param.amount)).outline(gain ? kUp : kDown, 3);
    m_spr_updown.sprite(gain ? "arrow_up" : "arrow_down");
    fly(param.pos, kNumberRise, kNumberSeconds, param.onCompleted);
}

ui_flytext::ui_flytext() : FlyingItem("flytext"), m_text_type(add<Label>("text")) {
    m_text_type.fontSize(44)
        .bold()
        .outline(style::kInk, 3)
        .gradient(Color::rgb(0xfff2b0), Color::rgb(0xee6a2c));
}

void ui_flytext::play(const FlyTextParam& param) {
    takeOff();
    m_text_type.text(tr(kTextLabels.at(static_cast<std::size_t>(param.type))));
    fly(param.pos, kTextRise, kTextSeconds, param.onCompleted);
}

void ui_flytext::play(std::string msg, Vec2 pos) {
    takeOff();
    m_text_type.text(std::move(msg));
    fly(pos, kTextRise, kTextSeconds, nullptr);
}

FlyingPool::FlyingPool() : Widget("flying_items") { fill().passThrough(); }

template <class Item, class... Args>
void FlyingPool::playWith(const Args&... args) {
    Item* item = nullptr;
    for (const auto& child : children()) {
        if (!item && !child->visible()) item = dynamic_cast<Item*>(child.get());
    }
    if (!item) item = &add<Item>();
    const Finally putAway([item] { item->hide(); });
    item->play(args...);
}

void FlyingPool::play(const FlyNumberParam& param) { playWith<ui_flynumber>(param); }

void FlyingPool::play(const FlyTextParam& param) { playWith<ui_flytext>(param); }

void FlyingPool::play(const std::string& msg, Vec2 pos) { playWith<ui_flytext>(msg, pos); }
