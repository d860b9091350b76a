// Named animations that move the rigid parts of a model.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/transform.h"
#include "engine/scene/node.h"

namespace engine {

/// The movement of one part, relative to its rest pose. An empty curve leaves that aspect at rest.
struct Track {
    std::string part;
    Curve<Vec3> move{};
    Curve<Vec3> turn{};
    Curve<Vec3> scale{};
};

struct Clip {
    std::string name;
    float length = 0.f;
    bool looping = false;
    std::vector<Track> tracks{};
};

/// Plays clips on the nodes below its own, which are found by name and rest as they are when it is added.
class ClipPlayer : public Component {
public:
    /// Plays whenever the player is switched on, if there is such a clip.
    static constexpr std::string_view kDefaultClip = "idle";

    explicit ClipPlayer(std::shared_ptr<const std::vector<Clip>> clips) : m_clips(std::move(clips)) {}

    float speed = 1.f;

    /// Starts a clip from its beginning, easing out of the present pose for `fade` seconds. One that does not
    /// loop holds its last pose. False for an unknown name.
    bool play(std::string_view name, float fade = 0.1f);
    /// Returns to the rest pose.
    void stop();
    /// Moves the clip being played to this many seconds from its start.
    void seek(float seconds);
    float time() const { return m_time; }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// In seconds; 0 for an unknown name.
    float length(std::string_view name) const;
    bool isPlaying() const { return m_clip && (m_clip->looping || m_time < m_clip->length); }
    /// The clip last started; empty at rest.
    std::string_view current() const { return m_clip ? m_clip->name : std::string_view(); }

    void update(float seconds) override;

private:
    struct Part {
        NodePtr node;
        Transform rest;
        Transform fadingFrom{};
        const Track* track = nullptr;
    };

    void onCreate() override;
    void onEnable() override { play(kDefaultClip, 0.f); }
    void onDisable() override { stop(); }
    const Clip* find(std::string_view name) const;
    void pose();

    std::shared_ptr<const std::vector<Clip>> m_clips;
    std::vector<Part> m_parts;
    const Clip* m_clip = nullptr;
    float m_time = 0.f;
    float m_fade = 0.f;
};

}  // namespace engine
