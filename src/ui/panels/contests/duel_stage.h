// The field on which two horsemen fight. While it lives, it is what `ports::duelStage()` answers with.
#pragma once

#include <array>
#include <span>

#include "base/tasks.h"
#include "engine/scene/node.h"
#include "ports/duel_stage.h"
#include "ports/plug.h"

class StageSet;
class ViewHeroPK;

class DuelStage : public ports::DuelStagePort {
public:
    explicit DuelStage(engine::Node& sceneRoot);

    void open(const DataHero& a, const DataHero& b, std::optional<ports::Side> player) override;
    void close() override;
    void pause(float seconds) override { tasks::delay(seconds); }

    void showGauges(ports::Side side, int hp, int pow) override;
    void showTurns(int actions) override;
    void talk(const DataHero& speaker, const std::string& text) override;
    void offerStances(std::optional<PK_STRATEGY> selected) override;
    std::optional<PK_STRATEGY> takeStance() override;

    void playApproach() override;
    void endFight() override;
    void playAttack(ports::Side side) override;
    void playPow(ports::Side side) override;
    void playDefend(ports::Side side) override;
    void playHit(ports::Side side, int damage) override;
    void playFall(ports::Side side) override;
    void playEscape(ports::Side side) override;
    void showResult(const std::string& banner, std::optional<ports::Side> winner) override;

private:
    ViewHeroPK& figure(ports::Side side);
    /// Both ride side by side along the same line, back and forth about the middle, at strides that change
    /// now and then.
    void weave();
    /// Each rides to his own mark in a straight line.
    void rideTo(std::span<const ports::Side> sides, int mark, float seconds);

    StageSet& m_set;
    engine::Node& m_plane;
    std::array<ViewHeroPK*, 2> m_figures{};
    int m_turns = 0;
    ports::Plug<ports::DuelStagePort> m_plug{*this};
    tasks::Scope m_motions;
};
