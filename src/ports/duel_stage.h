// The stage on which a duel is shown. The duel itself is fought in combat/duel/, at its own fixed pace; the
// stage decides only how it looks, and draws nothing from the rules' generator.
#pragma once

#include <optional>
#include <string>

#include "ports/stage_side.h"
#include "state/records/fwd.h"

enum class PK_STRATEGY;

namespace ports {

class DuelStagePort {
public:
    virtual ~DuelStagePort() = default;

    /// Lays out the ground, the riders and the screen, with the health that the heroes have and no
    /// power, and waits for the change from the map. `player` is the side of the player's hero.
    virtual void open(const DataHero& a, const DataHero& b, std::optional<Side> player) = 0;
    /// Waits for the change back to the map.
    virtual void close() = 0;
    virtual void pause(float seconds) = 0;

    /// Both from 0 to 100.
    virtual void showGauges(Side side, int hp, int pow) = 0;
    virtual void showTurns(int actions) = 0;
    /// Waits until the line is clicked away.
    virtual void talk(const DataHero& speaker, const std::string& text) = 0;

    /// Shows the stance buttons with this one selected, or without one hides them.
    virtual void offerStances(std::optional<PK_STRATEGY> selected) = 0;
    /// The stance pressed since this was last asked, if any. Does not wait.
    virtual std::optional<PK_STRATEGY> takeStance() = 0;

    /// Waits while the riders close in. Their horses then ride side by side, back and forth, until
    /// `endFight`, and after it on the way they last went, until `close`.
    virtual void playApproach() = 0;
    virtual void endFight() = 0;

    /// Each of these waits. `playHit` shows the flash and the number on the one who was struck.
    virtual void playAttack(Side side) = 0;
    virtual void playPow(Side side) = 0;
    virtual void playDefend(Side side) = 0;
    virtual void playHit(Side side, int damage) = 0;
    virtual void playFall(Side side) = 0;
    virtual void playEscape(Side side) = 0;

    /// Starts the banner, which stays until `close`, and the winner's celebration. Does not wait.
    virtual void showResult(const std::string& banner, std::optional<Side> winner) = 0;
};

DuelStagePort& duelStage();

}  // namespace ports
