// An army on the map, fighting or carrying supplies.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/record.h"
#include "state/records/target_info.h"
#include "state/records/weapons.h"

/// The weapons that a transport carries.
struct TransResource {
    WeaponStock weapons = DataHelper::initWeaponDic();

    std::string ToString() const;

    void fields(JsonFields& field);
};

/// The effect of a skill on an army.
struct BufInfo {
    CONST::SKILLID skill{};
    int range = 0;
    bool isSource = false;  // the effect comes from this army
};

/// Members ending in _l hold on land, those ending in _w on water.
struct DataArmy : Record {
    static constexpr int kMaxBadTurns = 7;
    static constexpr int kNotWaiting = -1;

    using Tactics = std::array<CONST::ZHANFAID, 3>;  // ID_INVALID in an empty slot
    using TacticInfos = std::array<const ZhanfaInfo*, 3>;

    // Saved.
    int id = 0;
    std::vector<int> heroidlist;
    CONST::ARMYTYPE type = CONST::ARMYTYPE::BATTLE;
    int groupid = 0;
    int subgroupid = 0;
    int sheshiid = 0;  // where it came from
    int soldier = 0;
    CONST::WEAPON wp_l = CONST::WEAPON::JIAN;
    CONST::WEAPON wp_w = CONST::WEAPON::ZOUKE;
    int qili = 0;  // morale
    int gold = 0;
    int food = 0;
    bool acted = false;
    CONST::ARMYSTATE state = CONST::ARMYSTATE::NORMAL;
    int badcounts = 0;             // turns that a bad state lasts
    GridXY cxy = GridXY::Invalid;  // where it stands
    CONST::MAP_DIR dir = CONST::MAP_DIR::DOWN;
    CONST::ARMYDELEGATE delegateType = CONST::ARMYDELEGATE::MANUAL;  // its standing order...
    int targetid = 0;              // ...the army, facility or area that the order names...
    GridXY dxy = GridXY::Invalid;  // ...and the tile
    int waitturns = kNotWaiting;   // turns it still waits for a target to come within reach
    std::optional<TransResource> trans;
    int eventflag = 0;  // ARMY_FLAG bits

    // Rebuilt after loading.
    DataGroup* group = nullptr;
    DataSubGroup* subgroup = nullptr;
    DataSheshi* sheshi = nullptr;
    HeroList herolist;       // the leader first
    HeroList fululist;       // captives
    CONST::WEAPON weapon{};  // the one in use where it stands
    int sight = 6;
    std::vector<GridXY> dele_path;
    std::vector<BufInfo> buflist;

    // Worked out by DataHelper::calcArmyAttr.
    std::string armyName;
    CONST::WEAPONTYPE wpType_l = CONST::WEAPONTYPE::JIAN;
    CONST::WEAPONTYPE wpType_w = CONST::WEAPONTYPE::SHUIJUN;
    CONST::WEAPONCAP wpCap_l{}, wpCap_w{};
    const WeaponInfo* wpInfo_l = nullptr;
    const WeaponInfo* wpInfo_w = nullptr;
    int atk_l = 0, atk_w = 0;
    int def_l = 0, def_w = 0;
    int yidong_l = 0, yidong_w = 0;  // movement points
    Tactics zhanfaId_l{}, zhanfaId_w{};
    TacticInfos zhanfaInfo_l{}, zhanfaInfo_w{};
    int zhi = 0;
    int devspeed = 0;
    /// One bit for each of kScriptFigures that a script wrote since they were last worked out: what it
    /// wrote stands until then.
    unsigned scriptFigures = 0;
    bool canShezhi = false;  // it can pay for some facility
    int bestTong = 0, bestWu = 0, bestZhi = 0, bestZheng = 0, bestMei = 0;
    DataHero* bestHeroTong = nullptr;
    DataHero* bestHeroWu = nullptr;
    DataHero* bestHeroZhi = nullptr;
    DataHero* bestHeroZheng = nullptr;
    DataHero* bestHeroMei = nullptr;

    // What each command may be aimed at, as of the last time its menu was built.
    TargetList pre_gongji, pre_zhanfa1, pre_zhanfa2, pre_zhanfa3, pre_qigong, pre_dantiao;
    TargetList pre_huoji, pre_miehuo, pre_raoluan, pre_weibao, pre_zhenjing, pre_fubing;
    TargetList pre_neihong, pre_yaoshu, pre_luolei, pre_shezhi, pre_xiubu;

    void setGroup(DataGroup* value);
    void setSubGroup(DataSubGroup* value);
    void setSheshi(DataSheshi* value);
    void setSoldier(int value);
    void setGold(int value);
    void setFood(int value);
    void setQili(int value);
    void setBadcount(int value);
    void setFlag(ARMY_FLAG flag, bool on);

    int MaxSoldier() const;
    int MaxQili() const;
    bool hasFlag(ARMY_FLAG flag) const { return (eventflag & static_cast<int>(flag)) != 0; }
    bool inSb(const DataSubGroup& legion) const;
    bool isRobber() const;
    bool Equals(const DataArmy* other) const { return other && other->id == id; }

    const std::string& Name() const { return armyName; }
    std::string NameUI() const;
    std::string DebugName() const { return std::to_string(id) + armyName; }
    std::string ToString() const { return DebugName(); }
    std::string DebugInfo() const;
    void DebugDelegateInfo() const;

    // Its heroes.
    void setHerolist(HeroList heroes);
    /// Puts herolist in order of precedence. heroidlist stays as it is.
    void SortHero();
    DataHero& removeHero(DataHero& hero);
    bool hasHero(int heroid) const;
    bool allMale() const;
    bool hasSkill(CONST::SKILLID skill) const;
    HeroList whoSkill(CONST::SKILLID skill) const;
    DataHero* getTopHero(CONST::HERO5W attribute) const;  // the first of equals; null without heroes
    int calcPkScore() const;

    // What depends on the ground under it.
    GridXY xy() const { return cxy; }
    TileData* tile() const;
    bool onLand() const;
    int CurAtk() const { return onLand() ? atk_l : atk_w; }
    int CurDef() const { return onLand() ? def_l : def_w; }
    const Tactics& CurZhanfaId() const { return onLand() ? zhanfaId_l : zhanfaId_w; }
    const TacticInfos& CurZhanfaInfo() const { return onLand() ? zhanfaInfo_l : zhanfaInfo_w; }
    CONST::WEAPON CurWP() const { return weapon; }
    bool canNormalAttack() const { return canNormalAttack(onLand()); }
    bool canNormalAttack(bool onland) const { return !onland || wpType_l != CONST::WEAPONTYPE::BINGQI; }
    bool canArch() const { return canArch(onLand()); }
    bool canArch(bool onland) const { return !onland || wpType_l == CONST::WEAPONTYPE::NU; }

    /// The slot that holds the tactic, on land or on water; -1 when none does.
    int ZhanfaId2ZhanfaIdx(CONST::ZHANFAID tactic) const;
    std::vector<CONST::ZHANFAID> getAllZhanfaId() const;

    void fields(JsonFields& field);
};

/// The figures of an army that a script may write, in the order of the bits of `DataArmy::scriptFigures`.
inline constexpr std::array<int DataArmy::*, 8> kScriptFigures{
    &DataArmy::atk_l, &DataArmy::def_l,    &DataArmy::yidong_l, &DataArmy::atk_w,
    &DataArmy::def_w, &DataArmy::yidong_w, &DataArmy::zhi,      &DataArmy::devspeed};
