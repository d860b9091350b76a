// The hall in which two heroes debate. While it lives, it is what `ports::debateStage()` answers with.
#pragma once

#include <array>

#include "base/tasks.h"
#include "engine/scene/node.h"
#include "ports/debate_stage.h"
#include "ports/plug.h"

class StageSet;
class ViewHeroSZ;

// Joins the 3D hall to the panel above it; the methods that wait hold up the caller until the
// pause, choice or card's flight is over.
class DebateStage : public ports::DebateStagePort {
public:
    explicit DebateStage(engine::Node& sceneRoot);

    void open(const DataHero& a, const DataHero& b) override;
    void close() override;
    void pause(float seconds) override { tasks::delay(seconds); }

    void showGauges(ports::Side side, int hp, int pow) override;
    void showPowEffect(ports::Side side, bool on) override;
    void showTurn(const std::string& text) override;
    void showTopic(CONST::HEROTALK topic) override;
    void showOrder(std::optional<ports::Side> first) override;
    void showHand(ports::Side side, Hand hand) override;
    void showOffer(ports::Side side, ports::DebateOffer offer) override;
    void showResult(const std::string& text) override;

    void talk(const DataHero& speaker, const std::string& text) override;
    std::optional<ports::DebateChoice> choose(ports::Side side, ports::DebateOffer offer) override;
    void playCard(ports::Side side, int index) override;
    void clearBoard() override;

    void playHello(ports::Side side) override;
    void playHit(ports::Side side) override;
    void playDefeat(ports::Side side) override;

private:
    // Builds the side's figure on the first call and returns the same one afterwards.
    ViewHeroSZ& figure(ports::Side side);

    // Owned by a child node of the scene root, so the stage must not be used after that node is
    // gone.
    StageSet& m_set;
    // Null until figure is first asked for that side.
    std::array<ViewHeroSZ*, 2> m_figures{};
    // Declared last, so it is plugged in after the other members are ready and unplugged before
    // they go.
    ports::Plug<ports::DebateStagePort> m_plug{*this};
};
