/*
 * Poses the parts of a model for a moment of the clip being played. onCreate notes the parts and
 * their rest poses once, play gives each part its track, and play, seek and update all end in
 * pose. That works out each transform afresh from the rest pose, so no error builds up over the
 * frames.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Transform poseAt(const Transform& rest, const Track& track, float time) {
    // An empty curve yields zero, which is harmless when added but would shrink the part to
    // nothing as a factor, hence the test.
    return {rest.position + track.move.at(time), rest.rotation + track.turn.at(time),
            track.scale.empty() ? rest.scale : rest.scale * track.scale.at(time)};
}

Transform blend(const Transform& from, const Transform& to, float t) {
    Transform mixed{glm::mix(from.position, to.position, t), {}, glm::mix(from.scale, to.scale, t)};
    for (int axis = 0; axis < 3; ++axis)
        mixed.rotation[axis] = lerpAngle(from.rotation[axis], to.rotation[axis], t);
    return mixed;
}

}  // namespace

void ClipPlayer::onCreate() {
    for (const Clip& clip : *m_clips) {
        for (const Track& track : clip.tracks) {
            Node* part = node().findBelow(track.part);
            const bool known =
                std::ranges::any_of(m_parts, [part](const Part& p) { return p.node.get() == part; });
            if (part && !known) m_parts.push_back({part->shared_from_this(), part->transform()});
        }
    }
}

const Clip* ClipPlayer::find(std::string_view name) const {
    const auto found = std::ranges::find(*m_clips, name, &Clip::name);
    return found == m_clips->end() ? nullptr : &*found;
}

float ClipPlayer::length(std::string_view name) const {
    const Clip* clip = find(name);
    return clip ? clip->length : 0.f;
}

bool ClipPlayer::play(std::string_view name, float fade) {
    const Clip* clip = find(name);
    if (!clip) return false;
    m_clip = clip;
    m_time = 0.f;
    // A clip that plays once must finish fading by its end, or it would hold a mixture: with a
    // length of 0.05, a fade of 0.1 becomes 0.05.
    m_fade = clip->looping ? fade : std::min(fade, clip->length);
    for (Part& part : m_parts) {
        const auto track = std::ranges::find(clip->tracks, part.node->name, &Track::part);
        part.track = track == clip->tracks.end() ? nullptr : &*track;
        part.fadingFrom = part.node->transform();
    }
    pose();
    return true;
}

void ClipPlayer::stop() {
    m_clip = nullptr;
    for (const Part& part : m_parts) part.node->setTransform(part.rest);
}

void ClipPlayer::seek(float seconds) {
    if (!m_clip) return;
    m_time = seconds;
    m_fade = 0.f;
    pose();
}

void ClipPlayer::update(float seconds) {
    // Checked before the time is added, so the frame that passes the end still sets the last pose.
    if (!isPlaying()) return;
    m_time += seconds * speed;
    pose();
}

void ClipPlayer::pose() {
    // A looping clip of 2 seconds is posed at 1 when m_time is 5. m_time itself is not wrapped, so
    // the fade does not return with each lap.
    const float time = m_clip->looping ? std::fmod(m_time, m_clip->length) : std::min(m_time, m_clip->length);
    for (const Part& part : m_parts) {
        const Transform target = part.track ? poseAt(part.rest, *part.track, time) : part.rest;
        part.node->setTransform(m_time < m_fade ? blend(part.fadingFrom, target, m_time / m_fade) : target);
    }
}

}  // namespace engine
