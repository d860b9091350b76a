// The animations of the big map. They change no record, and each waits until it has played unless it says
// otherwise; one that nobody can see ends at once. A tile that does not apply is `GridXY::Invalid`.
#pragma once

#include <span>
#include <string>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"

namespace CONST {
enum class FLYNUMBERTYPE;
enum class FLYTEXTTYPE;
enum class ZHANFAID;
}  // namespace CONST

/// The kinds of arrow volley.
enum class EF_ARCHTYPE { NORMAL, FIRE, CROSS };

namespace ports {

class EffectsPort {
public:
    using Armies = std::span<DataArmy* const>;

    virtual ~EffectsPort() = default;

    /// Whether an effect on this tile would be seen.
    virtual bool isVisible(GridXY xy) const = 0;

    /// Rises behind the numbers already queued on the tile. Does not wait.
    virtual void queueFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) = 0;
    virtual bool isPlayingFlyNumber() const = 0;  // of those queued
    virtual void playFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type, bool wait) = 0;
    virtual void playFlyText(GridXY xy, CONST::FLYTEXTTYPE type, bool wait) = 0;
    virtual void playBubbleTalk(GridXY xy, const std::string& text) = 0;

    /// Played before the record changes, by `LogicHelper::faceArmyTo` and `LogicHelper::marchArmy`.
    virtual void playFaceTo(const DataArmy& army, GridXY xy) = 0;
    virtual void playArmyMoving(const DataArmy& army, std::span<const GridXY> path) = 0;
    /// Once the record faces the tile's way, points the army straight at the tile itself, which need not lie
    /// in one of the six directions. Does not wait.
    virtual void faceExactly(const DataArmy& army, GridXY xy) = 0;

    /// A tile's flames. Lighting them does not wait.
    virtual void lightFire(GridXY xy) = 0;
    virtual void putOutFire(GridXY xy, bool wait) = 0;

    virtual void playAddQili(GridXY xy) = 0;
    virtual void playJunyuetai(GridXY xy) = 0;
    virtual void playUpgrade(GridXY xy) = 0;
    virtual void playSheshiCompleted(GridXY xy) = 0;
    virtual void playExplosion(GridXY xy, float scale) = 0;
    virtual void playFirework(GridXY xy, int amount) = 0;
    virtual void playShezhi(const DataArmy& builder, GridXY xy, int hpAdded) = 0;

    /// Plain attacks.
    virtual void playArmyAttackNormal(const DataArmy& army, GridXY xy, MapObject target, bool critical) = 0;
    virtual void playArchAttack(GridXY from, GridXY to, EF_ARCHTYPE type, MapObject source,
                                MapObject target) = 0;
    virtual void playToushitaiToushi(const DataSheshi& tower, const DataArmy& target, GridXY xy) = 0;
    virtual void playLuoshi(GridXY from, GridXY to) = 0;
    virtual void playArmyDead(const DataArmy& army) = 0;

    /// Tactics. The attacker lunges to `sto` and rests at `send`; the target is pushed to `dto` and rests
    /// at `dend`.
    virtual void playQiangZhanfa(const DataArmy& source, GridXY sto, CONST::ZHANFAID tactic,
                                 const DataArmy& dest, GridXY dto, GridXY dend) = 0;
    virtual void playJiZhanfa(const DataArmy& source, const DataArmy& dest, CONST::ZHANFAID tactic,
                              GridXY sto, GridXY dto, Armies hit) = 0;
    virtual void playArchZhanfa(const DataArmy& source, CONST::ZHANFAID tactic, Armies hit) = 0;
    virtual void playQiZhanfa(const DataArmy& source, const DataArmy& dest, CONST::ZHANFAID tactic,
                              GridXY sto, GridXY send, GridXY dto) = 0;
    virtual void playWp1Zhanfa(const DataArmy& source, MapObject target, GridXY xy,
                               CONST::ZHANFAID tactic) = 0;
    virtual void playWp2Zhanfa(const DataArmy& source, MapObject target, CONST::ZHANFAID tactic, GridXY dto,
                               GridXY dend) = 0;
    virtual void playZhanfaToushi(const DataArmy& source, MapObject target, GridXY xy,
                                  CONST::ZHANFAID tactic) = 0;
    virtual void playZhanfaFail(GridXY xy) = 0;

    /// Stratagems.
    virtual void playFubing(const DataArmy& target, bool critical) = 0;
    virtual void playYaoshu(const DataArmy& target, bool critical) = 0;
    virtual void playLuolei(GridXY xy) = 0;
};

EffectsPort& effects();

}  // namespace ports
