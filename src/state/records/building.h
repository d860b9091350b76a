// The places that hold troops and stores: cities, gates and harbours.
#pragma once

#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/record.h"
#include "state/records/weapons.h"

/// A request for reinforcement that a building has accepted.
struct YuanjunInfo {
    int groupid = 0;     // the force that asked and paid
    int sourceid = 0;    // the facility that asked
    int targetid = 0;    // the facility to attack
    int timeremain = 0;  // turns

    std::string ToString() const;

    void fields(JsonFields& field);
};

struct DataBuilding : Record {
    // Saved.
    int id = 0;
    int taishouid = 0;  // the governor
    int groupid = 0;
    int subgroupid = 0;
    int soldier = 0;
    int gold = 0;
    int food = 0;
    WeaponStock weapons;    // in a linked game, an entry for every weapon that is stocked
    int qili = 0;           // morale
    bool rxunlian = false;  // the troops have trained this turn
    CONST::ZAIHAI zaihai = CONST::ZAIHAI::NONE;
    int status_remain = 0;                 // turns that the zaihai lasts
    std::vector<YuanjunInfo> yuanjunlist;  // oldest first

    // Rebuilt after loading.
    const BuildingFix* buildingfix = nullptr;
    DataGroup* group = nullptr;
    DataSubGroup* subgroup = nullptr;
    DataHero* taishou = nullptr;
    DataSheshi* sheshi = nullptr;    // what stands for it on the map
    Table<int, DataHero*> herolist;  // the serving heroes whose home it is
    HeroList weifaxianlist;          // undiscovered heroes
    HeroList zaiyeherolist;          // free heroes
    HeroList fululist;               // captives
    int goldincome = 0;
    int foodincome = 0;
    int goldoutcome = 0;
    int foodoutcome = 0;

    virtual ~DataBuilding() = default;

    /// The type of the facility that stands for it: CONST::SHESHITYPE::CITY, STATION or HARBOR.
    virtual int sheshiType() const = 0;
    /// Null for a gate or a harbour.
    DataCity* asCity();
    const DataCity* asCity() const;

    // These are the limits of a gate or harbour; a city has its own.
    virtual int MaxGold() const;
    virtual int MaxFood() const;
    virtual int MaxSoldier() const;
    int MaxQili() const;

    void setGroup(DataGroup* value);  // its facility changes hands with it
    void setSubGroup(DataSubGroup* value);
    void setTaishou(DataHero* hero);
    void setSoldier(int value);
    void setGold(int value);
    void setFood(int value);
    void setStock(CONST::WEAPON weapon, int count);
    void setQili(int value);
    /// Leaves it without owner, governor, troops or stores.
    virtual void reset();

    std::string Name() const;
    std::string NameUI() const;
    std::string DebugName() const;
    std::string ToString() const { return DebugName(); }

    HeroList getWorkHero() const;
    HeroList getFreeHero() const;  // those who can take an order now
    int getFreeHeroCount() const;
    HeroList getZaiyeHero() const { return zaiyeherolist; }
    HeroList getHeroInSheshi() const;  // serving heroes, then free ones, then captives

    int stockOf(CONST::WEAPON weapon) const;
    bool inSb(const DataSubGroup& legion) const;
    bool hasSkill(CONST::SKILLID skill) const;

    void fields(JsonFields& field);
};

struct DataCity final : DataBuilding {
    // Saved.
    int shijia = 0;          // the price of food
    int zhian = 0;           // public order
    bool rxuncha = false;    // patrolled this turn
    bool rshangren = false;  // traded this turn
    int bingyi = 0;          // men who can be conscripted
    int shangrenmask = 0;    // bit m - 1: a merchant comes in month m

    // Rebuilt after loading.
    const CityInfo* cityinfo = nullptr;
    const ZhouInfo* zhouInfo = nullptr;
    std::vector<DataCity*> nbslist;
    std::vector<GridXY> devlist;                  // the plots for domestic facilities
    std::vector<DataSheshi*> neizhengSheshilist;  // the domestic facilities on them
    Table<int, int> s_sheshicount_all;            // by facility type
    Table<int, int> s_sheshicount_comp;

    int sheshiType() const override { return CONST::SHESHITYPE::CITY; }
    int MaxGold() const override;
    int MaxFood() const override;
    int MaxSoldier() const override;

    void setZhian(int value);
    void setBingyi(int value);
    void reset() override;

    bool hasSpecAttr(CONST::CITYSPEC spec) const;
    bool isNbOf(const DataCity& city) const;
    /// Whether another force holds a neighbouring city.
    bool isFrontLine() const;

    int getSpecSheshiCount(int type, QUERY_SHESHI_COMPLETE comp) const;
    /// The first finished domestic facility of the type that is idle or busy as asked; null without one.
    DataSheshi* getSpecSheshi(int type, QUERY_NEIZHENG_SHESHI_STATE state) const;

    void fields(JsonFields& field);
};

/// A gate.
struct DataStation final : DataBuilding {
    bool HorizantalDirection = true;  // its wall runs east to west; not saved

    int sheshiType() const override { return CONST::SHESHITYPE::STATION; }
};

struct DataHarbour final : DataBuilding {
    int sheshiType() const override { return CONST::SHESHITYPE::HARBOR; }
};
