// Flip-book animations on a sprite, a material or a picture of the interface.
#pragma once

#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

enum class LOOPTYPE { ONCE, LOOP };

/// The frames and their pace. Where they are shown is up to the animation.
class FrameAnim {
public:
    std::vector<engine::SpritePtr> m_frames;
    float m_interval = 0.1f;
    LOOPTYPE m_looptype = LOOPTYPE::ONCE;

    virtual ~FrameAnim() { Stop(); }

    /// Waits until the last frame has had its time or, when looping, until stopped.
    void Play();
    void Stop() { *m_playing = false; }
    bool isPlaying() const { return *m_playing; }

protected:
    virtual void show(const engine::SpritePtr& frame) = 0;

private:
    std::shared_ptr<bool> m_playing = std::make_shared<bool>(false);  // a waiting `Play` may outlive this
};

/// On the node's sprite renderer.
class EfSpriteAnim : public engine::Component, public FrameAnim {
    void show(const engine::SpritePtr& frame) override;
    void onDestroy() override { Stop(); }
};

/// On the main texture of the node's own material.
class EfFrameAnim : public engine::Component, public FrameAnim {
    void show(const engine::SpritePtr& frame) override;
    void onDestroy() override { Stop(); }
};

/// On a picture, which must outlive the animation.
class EFImageAnim : public FrameAnim {
public:
    explicit EFImageAnim(engine::Picture& image) : m_img(image) {}

private:
    void show(const engine::SpritePtr& frame) override;

    engine::Picture& m_img;
};

/// A picture that runs through its frames by itself, such as a blinking marker. Hiding it stops it.
class EfUISpriteAnim : public engine::Picture {
public:
    using Picture::Picture;

    std::vector<engine::SpritePtr> m_frames;
    float m_interval = 0.1f;
    LOOPTYPE m_looptype = LOOPTYPE::LOOP;
    bool autoplay = false;  // whenever it is shown

    void Play();
    void Stop() { m_completed = true; }
    bool completed() const { return m_completed; }

private:
    void becameVisible() override;
    void becameHidden() override { Stop(); }
    void update(float seconds) override;

    float m_time = 0.f;
    bool m_completed = true;
};
