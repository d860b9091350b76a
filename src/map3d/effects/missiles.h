// What flies through the air: volleys of arrows, catapult stones and their splinters.
#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/node.h"

/// One arrow with its trail. It flies by itself, and stays where it lands.
class EfArchUnit : public engine::Component {
public:
    /// Gives the seconds that the flight will take.
    float Play(engine::Vec3 start, engine::Vec3 stop, const engine::Gradient& gcolor);
    bool IsArrived() const { return m_curDistance >= m_totalDistance; }

    /// The arrow flies on at each fixed step.
    void fixedUpdate(float seconds) override;

private:
    void onCreate() override;
    void place();

    engine::Vec3 m_startPos{0.f};
    engine::Vec3 m_stopPos{0.f};
    float m_totalDistance = 0.f;
    float m_curDistance = 0.f;
};

class EfArchLauncher : public engine::Component {
public:
    /// Waits until the last arrow of the last batch has landed.
    void Play(engine::Vec3 from, engine::Vec3 to, const engine::Gradient& gc);

private:
    void onCreate() override;
    void onDisable() override;

    std::vector<EfArchUnit*> m_unit;
    engine::Node* m_ripples = nullptr;
};

namespace EFToushi {

/// Waits while the stone flies its arc.
void play(engine::Node& stone, engine::Vec3 from, engine::Vec3 to);

}  // namespace EFToushi

/// The pieces of a stone that bursts, flung up and out for a second.
class EfSplashLauncher : public engine::Component {
public:
    /// Waits while the pieces fly, then hides them.
    void Play();

    std::vector<engine::Node*> m_rock_pieces;   // six, made with the component
    std::vector<engine::Vec3> m_speed_vectors;  // one way out for each piece, made at the first spray
    float gravity_scale = 0.1f;                 // how much faster each second carries a piece up
    float init_speed = 2.f;

private:
    void onCreate() override;
    void initOnce();
    void close();
};
