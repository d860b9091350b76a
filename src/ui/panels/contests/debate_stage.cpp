/*
 * Carries out the debate port by splitting each request between the 3D hall and the ui_sz panel.
 * Figures are built on first use and kept, so later debates only give them new heroes. Gauges,
 * hands, offers and choices pass straight to the panel, while greetings, hits and defeats play on
 * the figures.
 */
#include "ui/panels/contests/debate_stage.h"

#include "engine/anim/clip.h"
#include "map3d/effects/emitters.h"
#include "map3d/view/debater_view.h"
#include "ports/sound.h"
#include "ui/framework/widgets/cells.h"
#include "ui/panels/contests/debate_screen.h"
#include "ui/panels/contests/stage_set.h"
#include "ui/panels/hud/talks.h"
#include "ui/panels/registry.h"

using namespace engine;
using ports::Side;

namespace {

constexpr float kFromCentre = 2.2f;
constexpr float kFloor = 0.2f;
constexpr float kStature = 1.3f;
constexpr float kTowardViewer = 25.f;
// Added to a figure's position, so that the light of a hit appears 2 above its origin.
constexpr Vec3 kFace{0.f, 2.f, 0.f};
constexpr float kFullGauge = 100.f;

// Does nothing for a figure whose node has no clip player.
void standAtEase(const ViewHeroSZ& debater) {
    if (ClipPlayer* player = debater.node().first<ClipPlayer>()) player->play("idle");
}

}  // namespace

DebateStage::DebateStage(Node& sceneRoot)
    : m_set(sceneRoot.addChild("debate").add<StageSet>(SCENEMODE::SZ, "pictures/debate")) {
    // A weak reference, so it does not keep the camera's node alive.
    debateCameraNode = m_set.camera().node().weak_from_this();
}

ViewHeroSZ& DebateStage::figure(Side side) {
    // A reference to the slot itself, so that the assignment below fills the cache and the next
    // call returns early.
    ViewHeroSZ*& debater = m_figures[indexOf(side)];
    if (debater) return *debater;
    Node& model = StageSet::addModel(m_set.node(), "prefabs/debate/debater");
    // The two headings, 25 and 155 degrees, mirror each other about 90, so both figures turn
    // equally toward the viewer.
    const float heading = side == Side::A ? kTowardViewer : 180.f - kTowardViewer;
    model.setTransform({{signOf(side) * kFromCentre, kFloor, 0.f}, {0.f, heading, 0.f}, Vec3(kStature)});
    StageSet::addShadow(model, {1.4f, 1.4f});
    Fx::addEmitters(
        model.addChild("anger"), Fx::kLasting,
        {Fx::flames(14.f, 0.45f, 0.55f), Fx::rising("spark", Color::rgb(0xf06a1e), 14.f, 0.4f, 3.f)});
    debater = &model.add<ViewHeroSZ>();
    return *debater;
}

void DebateStage::open(const DataHero& a, const DataHero& b) {
    m_set.enter([&] {
        figure(Side::A).init(a);
        figure(Side::B).init(b);
        // The figures are kept between debates, so flames left burning by the last one have to be
        // put out.
        for (const Side side : kBothSides) showPowEffect(side, false);
        panel<ui_sz>().open(a, b);
    });
}

void DebateStage::close() {
    m_set.leave([] { panel<ui_sz>().Close(); });
}

void DebateStage::showGauges(Side side, int hp, int pow) {
    ui_sz_hero& block = panel<ui_sz>().hero(side);
    // Dividing by a float keeps the fraction: 45 points fill 0.45 of the gauge.
    block.setHp(hp / kFullGauge);
    block.setPow(pow / kFullGauge);
}

void DebateStage::showPowEffect(Side side, bool on) { figure(side).showPow(on); }

void DebateStage::showTurn(const std::string& text) { panel<ui_sz>().setTurn(text); }

void DebateStage::showTopic(CONST::HEROTALK topic) { panel<ui_sz>().setTopic(topic); }

void DebateStage::showOrder(std::optional<Side> first) { panel<ui_sz>().setOrder(first); }

void DebateStage::showHand(Side side, Hand hand) { panel<ui_sz>().setHand(side, hand); }

void DebateStage::showOffer(Side side, ports::DebateOffer offer) { panel<ui_sz>().setOffer(side, offer); }

void DebateStage::showResult(const std::string& text) { StageSet::showBanner(text); }

void DebateStage::talk(const DataHero& speaker, const std::string& text) {
    panel<ui_talk>().Open(speaker, text);
}

// The port allows an empty answer, but this one holds a choice whenever it returns, because the
// panel waits for a click.
std::optional<ports::DebateChoice> DebateStage::choose(Side side, ports::DebateOffer offer) {
    return panel<ui_sz>().waitPlayerInput(side, offer);
}

void DebateStage::playCard(Side side, int index) { panel<ui_sz>().playCardMove(side, index); }

void DebateStage::clearBoard() { panel<ui_sz>().clearBoard(); }

void DebateStage::playHello(Side side) {
    figure(side).play(SZ_HERO_ANIMATION::HELLO);
    standAtEase(figure(side));
}

void DebateStage::playHit(Side side) {
    m_set.playAttackLight(figure(side).node().position() + kFace);
    ports::sound().PlayBEF(BATTLE_EFFECT::ATTACK_NORMAL);
    figure(side).play(SZ_HERO_ANIMATION::UNDERATTACK);
    standAtEase(figure(side));
}

// Unlike a greeting or a hit, a defeat does not send the figure back to its idle clip.
void DebateStage::playDefeat(Side side) { figure(side).play(SZ_HERO_ANIMATION::DEAD); }
