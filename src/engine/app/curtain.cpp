/*
 * Plays queued transitions one at a time: the front entry supplies style and listener, while a
 * single motion state and a coverage from 0 (open) to 1 (covered) track its progress. Updates move
 * the coverage and report each phase, and drawing turns the current coverage into quads over the
 * whole target. An entry stays queued until it has opened again, which keeps the curtain busy
 * throughout.
 */
#include "engine/app/curtain.h"

#include <algorithm>

#include "engine/anim/ease.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.25f;  // each way
constexpr float kBlindsSeconds = 0.45f;
constexpr float kLongestStep = 0.05f;  // the slow frame that loads a scene must not swallow the opening
constexpr Color kInk = Color::rgb(0x14100e);
constexpr int kSlats = 16;
constexpr float kSlatStagger = 0.5f;  // the share of the time between the first slat's start and the last's

/// `left` and `width` are fractions of the screen.
void addBand(MeshData& triangles, float left, float width, Color color) {
    const float from = 2.f * left - 1.f;
    const float to = from + 2.f * width;
    triangles.addQuad({{{from, -1.f, 0.f}, {from, 1.f, 0.f}, {to, 1.f, 0.f}, {to, -1.f, 0.f}}}, {}, color);
}

void addSlats(MeshData& triangles, float coverage) {
    for (int slat = 0; slat < kSlats; ++slat) {
        const float place = static_cast<float>(slat) / kSlats;
        // Slats start in turn from the left: slat 8 has place 0.5, so it closes while the coverage
        // goes from 0.25 to 0.75.
        const float closed = eased(Ease::InOutQuad, (coverage - place * kSlatStagger) / (1.f - kSlatStagger));
        addBand(triangles, place, closed / kSlats, kInk);
    }
}

}  // namespace

void Curtain::enqueue(TransitionStyle style, TransitionListener listener) {
    m_queue.push_back({style, std::move(listener)});
}

void Curtain::report(TransitionPhase phase) {
    // Copied, as popping the entry destroys the original. Popping before the call lets the
    // listener find the curtain idle when nothing else is queued.
    const TransitionListener listener = m_queue.front().listener;
    if (phase == TransitionPhase::Finished) m_queue.pop_front();
    if (listener) listener(phase);
}

void Curtain::update(float seconds) {
    if (!busy()) return;
    const float length = m_queue.front().style == TransitionStyle::Fade ? kFadeSeconds : kBlindsSeconds;
    // At most 0.05 / 0.25 = 0.2 an update, so a fade takes at least five updates each way.
    const float step = std::min(seconds, kLongestStep) / length;

    if (m_motion == Motion::Waiting) {
        m_motion = Motion::Closing;
        report(TransitionPhase::Started);
    } else if (m_motion == Motion::Opening) {
        m_coverage = std::max(m_coverage - step, 0.f);
        if (m_coverage > 0.f) return;
        m_motion = Motion::Waiting;
        report(TransitionPhase::Finished);
    } else if (m_coverage < 1.f) {
        m_coverage = std::min(m_coverage + step, 1.f);
    } else {  // a frame has been shown fully covered
        m_motion = Motion::Opening;
        report(TransitionPhase::Covered);
    }
}

void Curtain::draw() {
    if (!busy()) return;
    Material material("color");
    material.state = {};
    m_list.begin({});
    MeshData& triangles = m_list.addTriangles(material, nullptr, {});
    if (m_queue.front().style == TransitionStyle::Blinds) addSlats(triangles, m_coverage);
    else addBand(triangles, 0.f, 1.f, kInk.withAlpha(eased(Ease::InOutSine, m_coverage)));
    m_list.draw();
}

}  // namespace engine
