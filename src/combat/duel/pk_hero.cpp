#include "combat/duel/pk_hero.h"

#include "base/numeric.h"
#include "state/records/hero.h"

namespace {

constexpr float kReadiness = 0.2f;  // of his speed, in a second
constexpr float kPowerGain = 0.1f;  // of his speed, for a blow

float rate(float usual, bool favoured) { return favoured ? 2 * usual : usual; }

}  // namespace

// Even a hero without strength gets to strike, or a duel between two such would never end.
PkHero::PkHero(DataHero& hero, ports::Side side) : hero(hero), side(side), speed(std::max(1, hero.Wu_pk())) {}

bool PkHero::canSafeEscape() const { return hero.hasItemAttr(CONST::ITEMATTR::PK_ESCAPE_UP); }

void PkHero::updateReady() {
    ready_attack += ceilToInt(rate(kReadiness, strategy == PK_STRATEGY::ATTACK) * speed * kStepSeconds);
    ready_defend += ceilToInt(rate(kReadiness, strategy == PK_STRATEGY::DEFEND) * speed * kStepSeconds);
}

void PkHero::addPowRate(float share) {
    addPow(ceilToInt(rate(kPowerGain, strategy == PK_STRATEGY::POW) * speed * share));
}

void PkHero::addPow(int amount) {
    ready_pow += keepWithin(amount, -ready_pow, Contest::kFullGauge - ready_pow);
}
