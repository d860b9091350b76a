// A force and its legions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/names.h"
#include "state/records/record.h"
#include "state/records/weapons.h"

/// What a force or a legion owns, as of the last DataHelper::updateMetadata.
struct Holdings {
    HeroList heros;
    std::vector<DataCity*> citys;
    std::vector<DataArmy*> armys;
    int s_gold = 0;
    int s_food = 0;
    int s_soldier = 0;
    WeaponStock s_wp = DataHelper::initWeaponDic();
    int s_goldin = 0;
    int s_goldout = 0;
    int s_goldpre = 0;
    int s_foodin = 0;
    int s_foodout = 0;
    int s_foodpre = 0;
};

/// A legion: a part of a force with its own leader, orders and command points.
struct DataSubGroup : Record, Holdings {
    // Saved.
    int id = 0;  // its number within the force
    int groupid = 0;
    int leaderid = 0;
    CONST::SB_FANGZHEN fangzheng1{};
    int targetid1 = 0;
    CONST::SB_FANGZHEN fangzheng2{};
    int targetid2 = 0;
    int mp = 0;  // command points

    // Rebuilt after loading.
    DataGroup* group = nullptr;
    DataHero* leader = nullptr;
    std::string sbName;
    DataBuilding* AI_ATTACK_TARGET = nullptr;

    void setGroup(DataGroup* value);
    void setLeader(DataHero* hero);  // also renames the legion
    void setMp(int value);

    const std::string& Name() const { return sbName; }
    std::string NameUI() const;
    std::string DebugName() const;
    std::string Id() const;  // its number as a circled digit

    bool isSub1() const { return id == CONST::SUBGROUP::ID_1; }
    bool isPlayerSb1() const;

    /// A draft for editing, with only the force, the number and the cities.
    DataSubGroup makeCopy() const;

    void fields(JsonFields& field);
};

/// A force: a master with his heroes, cities and armies.
struct DataGroup : Record, Holdings {
    // Saved.
    int id = 0;
    int masterid = 0;
    int junshiid = 0;  // the adviser
    CONST::JUEWEI jueweiid{};
    int gzsysid = 0;  // its system of offices
    std::string flag;
    std::string guohao;  // the state's name; when empty the force goes by its master's
    CONST::ZHANLUE fangzheng{};
    int targetid = 0;  // the region or province that the strategy aims at
    std::vector<CONST::TECHID> techs;
    int sp = 0;  // technique points
    RecordList<DataSubGroup> subgroups;
    bool isplayer = false;
    bool active = false;
    CONST::GROUP_OPTYPE optype = CONST::GROUP_OPTYPE::DEF;

    // Rebuilt after loading.
    std::shared_ptr<GroupFix> groupfix;
    bool dirty = true;  // the holdings are stale
    DataHero* master = nullptr;
    DataHero* junshi = nullptr;
    const JueweiInfo* juewei = nullptr;
    DataAllyGroup* allyGroup = nullptr;
    std::string groupName;
    CONST::TECHID curReaserchTechId{};
    std::vector<DataArmy*> enemy_army_report;       // intruders that the adviser has already reported
    Table<int, int> s_sheshicount;                  // by facility type
    Table<CONST::GUANZHI, DataHero*> m_guanzhimap;  // every office, with its holder or null

    static DataGroup FormCustomGroup(const DataCustomGroup& custom);

    /// A new master also names the force and leads legion 1.
    void setMaster(DataHero* hero);
    void setJunshi(DataHero* hero);
    void setJuewei(const JueweiInfo* rank);
    void setSp(int value);

    const std::string& Name() const { return groupName; }
    std::string NameUI() const;
    std::string DebugName() const;
    RgbBytes Color32() const;
    RgbFloats Color() const;

    DataSubGroup* getSubGroup(int sbid) const;
    /// The cities it owns at this moment, whether or not the holdings are stale.
    std::vector<DataCity*> getCitys() const;
    bool hasTech(CONST::TECHID tech) const;
    bool isRobber() const;

    /// Whether the force's rank admits the office.
    bool isGuanzhiAvalid(CONST::GUANZHI office) const;
    /// Takes the hero out of his office and into `office`. When that is taken he is left without one.
    void setGuanzhi(DataHero& hero, CONST::GUANZHI office);

    void fields(JsonFields& field);
};
