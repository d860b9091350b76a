// Every animation of the big map. While it lives, it is what `ports::effects()` answers with.
// Each asks its gate once, as it starts; behind a closed gate it borrows nothing and ends at once.
#pragma once

#include <deque>
#include <map>

#include "map3d/effects/effect_pool.h"
#include "ports/effects.h"
#include "ports/plug.h"

enum class VOICE_ID;

class MapAnimations : public ports::EffectsPort {
public:
    bool isVisible(GridXY xy) const override;

    // Words and numbers (animations_words.cpp)

    void queueFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) override;
    bool isPlayingFlyNumber() const override { return !m_flynumber_que.empty(); }
    void playFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type, bool wait) override;
    void playFlyText(GridXY xy, CONST::FLYTEXTTYPE type, bool wait) override;
    void playFlyText(GridXY xy, const std::string& msg);
    void playBubbleTalk(GridXY xy, const std::string& text) override;
    /// The commander acknowledges an order, unless he is speaking already. Does not wait.
    void PlayVoice(const DataArmy& army, VOICE_ID id);

    // Marches (animations_march.cpp)

    void playFaceTo(const DataArmy& army, GridXY xy) override;
    void playArmyMoving(const DataArmy& army, std::span<const GridXY> path) override;
    void faceExactly(const DataArmy& army, GridXY xy) override;
    /// The same march, with each figure setting off in its own time.
    void playArmyMovingV2(const DataArmy& army, std::span<const GridXY> path);

    // On one tile (animations_tiles.cpp)

    void lightFire(GridXY xy) override;
    void putOutFire(GridXY xy, bool wait) override;
    void playAddQili(GridXY xy) override;
    void playJunyuetai(GridXY xy) override;
    void playUpgrade(GridXY xy) override;
    void playSheshiCompleted(GridXY xy) override;
    void playZhanfaFail(GridXY xy) override;
    void playLuolei(GridXY xy) override;
    void playHitDust(GridXY xy);
    void playSplash(GridXY xy);
    void playExplosion(GridXY xy, float scale) override;
    void playFirework(GridXY xy, int amount) override;

    // Blows, stratagems and works (animations_melee.cpp)

    void playArmyAttackNormal(const DataArmy& army, GridXY xy, MapObject target, bool critical) override;
    void playArmyDead(const DataArmy& army) override;
    void playFubing(const DataArmy& target, bool critical) override;
    void playYaoshu(const DataArmy& target, bool critical) override;
    void playShezhi(const DataArmy& builder, GridXY xy, int hpAdded) override;

    // Arrows and engines (animations_shots.cpp)

    void playArchAttack(GridXY from, GridXY to, EF_ARCHTYPE type, MapObject source,
                        MapObject target) override;
    void playArchZhanfa(const DataArmy& source, CONST::ZHANFAID tactic, Armies hit) override;
    void playMGunFire1(GridXY from_xy, GridXY to_xy, int count);
    void playToushi(GridXY sourcexy, GridXY destxy);
    void playZhanfaToushi(const DataArmy& source, MapObject target, GridXY xy,
                          CONST::ZHANFAID tactic) override;
    void playToushitaiToushi(const DataSheshi& tower, const DataArmy& target, GridXY xy) override;
    void playLuoshi(GridXY from, GridXY to) override;
    void playWp1Zhanfa(const DataArmy& source, MapObject target, GridXY xy, CONST::ZHANFAID tactic) override;
    void playFangshe(const DataArmy& army, float seconds);

    // Tactics at close quarters (animations_tactics.cpp)

    void playQiangZhanfa(const DataArmy& source, GridXY sto, CONST::ZHANFAID tactic, const DataArmy& dest,
                         GridXY dto, GridXY dend) override;
    void playJiZhanfa(const DataArmy& source, const DataArmy& dest, CONST::ZHANFAID tactic, GridXY sto,
                      GridXY dto, Armies hit) override;
    void playQiZhanfa(const DataArmy& source, const DataArmy& dest, CONST::ZHANFAID tactic, GridXY sto,
                      GridXY send, GridXY dto) override;
    void playWp2Zhanfa(const DataArmy& source, MapObject target, CONST::ZHANFAID tactic, GridXY dto,
                       GridXY dend) override;

private:
    struct QueuedNumber {
        engine::Vec2 pixel;
        int amount;
        CONST::FLYNUMBERTYPE type;
    };

    void throwStone(GridXY from, GridXY to, const DataGroup* shooter);

    // By the packed tile.
    std::map<int, std::deque<QueuedNumber>> m_flynumber_que;
    std::map<int, Lent> m_fire_active;
    std::map<int, Lent> m_voices;  // by army

    ports::Plug<ports::EffectsPort> m_plug{*this};
};
