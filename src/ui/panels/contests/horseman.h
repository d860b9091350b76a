// A hero on horseback in a duel. He faces his node's +x.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "state/records/fwd.h"

class ViewHeroPK : public engine::Component {
public:
    /// Seats him again, in his force's colour or in grey, on a horse that stands still.
    void Init(const DataHero& hero);
    /// The horse gallops, and stops.
    void play();
    void stop();

    // These wait until the blow falls, the guard is up, or the flourish is over.
    void PlayAttackAsync();
    void PlayDefend();
    void PlayPow();
    void PlayWin();
    /// He is gone from the saddle a frame later.
    void dead();

    void PlayUnderAttack();

    /// How far he is carried at each step of the physics while his horse runs. Nothing when he is seated.
    void setHorseDir(engine::Vec3 perStep) { m_horse_dir = perStep; }
    engine::Vec3 horseDir() const { return m_horse_dir; }

    void update(float seconds) override;
    void fixedUpdate(float seconds) override;

private:
    void onCreate() override;
    /// Gives the clip's length.
    float pose(std::string_view clip);
    float PlayAttack();
    /// Horse and rider spring forward by this much, and back.
    void spring(float distance, float seconds);
    void gallop(float seconds);
    void bob(float seconds);

    engine::Node* m_body = nullptr;
    engine::Node* m_horse = nullptr;
    engine::Node* m_rider = nullptr;
    engine::Node* m_dust = nullptr;
    engine::Node* m_fury = nullptr;

    bool m_horse_running = false;
    engine::Vec3 m_horse_dir{};
    float m_delay = 0.f;  // before the first hoof beat
    float m_timer = 0.f;  // to the next
    float m_step_interval = 0.f;
    bool m_rising = true;
    float m_untilIdle = 0.f;
};
