// A hero: the part of an officer that changes during a game. What he is born with is his HeroInfo.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/hero_info.h"
#include "state/records/record.h"

struct DataHero : Record {
    static constexpr int kMaxHp = 100;
    static constexpr int kMaxAttribute =
        1000;  // of an attribute or its growth, either way, that a save holds
    static constexpr int kMaxYoungerBrothers = 3;

    // Saved.
    int id = 0;
    int groupid = 0;
    int subgroupid = 0;
    int sheshiid = 0;  // his home
    int curid = 0;     // where he is: army id in the high 16 bits, facility id in the low
    CONST::HEROSTATE state = CONST::HEROSTATE::DEAD;
    CONST::GUANZHI guanzhiid = CONST::GUANZHI::NONE;
    int tong_add = 0;  // growth of the five attributes
    int wu_add = 0;
    int zhi_add = 0;
    int zheng_add = 0;
    int mei_add = 0;
    int zhong = 0;  // loyalty
    int exp = 0;    // merit
    int hp = kMaxHp;
    int wiid = 0;                                // spouse
    int brid = 0;                                // the eldest of his sworn brothers, who names himself
    std::array<int, 6> wpcap{1, 1, 1, 1, 1, 1};  // a CONST::WEAPONCAP for each CONST::WEAPONTYPE
    std::array<int, 6> wpexp{};
    std::array<int, 5> h5wexp{};  // by CONST::HERO5W
    int hurt_xuns = 0;            // the higher, the worse his wound
    bool acted = false;
    int dy_succ_deny = 0;          // turns until he can be recruited again
    Table<int, int> dy_fail_deny;  // by force: turns until it may ask him again
    int fulu_xuns = 0;             // turns spent as a captive

    // Rebuilt after loading.
    std::shared_ptr<HeroInfo> heroinfo;
    DataGroup* group = nullptr;
    DataSubGroup* subgroup = nullptr;
    DataSheshi* sheshi = nullptr;
    DataArmy* curarmy = nullptr;
    DataSheshi* cursheshi = nullptr;
    DataTask* task = nullptr;
    const GuanzhiInfo* guanzhiInfo = nullptr;
    const SkillInfo* skillInfo = nullptr;
    std::vector<DataItem*> items;
    DataHero* fa = nullptr;
    DataHero* mo = nullptr;
    DataHero* wi = nullptr;
    DataHero* br = nullptr;
    DataHero* follow = nullptr;
    HeroList childrenlist;
    HeroList brlist;  // on the eldest only: his younger brothers

    // Notes that the rules and the AI keep on him.
    float bestDengyongSuccRate = 0;
    DataHero* bestDengyongHero = nullptr;
    ZHANFU_RS zhanfu_rs = ZHANFU_RS::RELEASE;
    int ai_war_value = 0;
    int ai_neizheng_value = 0;

    /// Gives him the id and a new HeroInfo with a random character.
    void MakeCustomHero(int newId);

    void setGroup(DataGroup* value);
    void setSubGroup(DataSubGroup* value);
    void setSheshi(DataSheshi* value);
    void setZhong(int value);
    void setExp(int value);
    void setHp(int value);
    void setHurtXuns(int value);

    // Names.
    std::string Name() const;
    std::string storedName() const;  // the same in every language
    std::string FirstName() const;   // the first character of the stored name, as flags bear it
    std::string NameUI() const;
    std::string DebugName() const;
    bool hasDetailName() const;
    void Rename(const std::string& fname, const std::string& lname);

    // Attributes, after growth, office, items and wounds.
    int Tong() const;
    int Wu() const;
    int Zhi() const;
    int Zheng() const;
    int Mei() const;
    int attribute(CONST::HERO5W which) const;
    int Wu_pk() const { return Wu(); }
    int Sum5W() const { return Tong() + Wu() + Zhi() + Zheng() + Mei(); }
    int calcAttrByHurt(int value) const;
    CONST::HEROHURTLEVEL HurtLevel() const;
    /// His entry of wpcap; swords, which have none, count as C.
    int aptitude(CONST::WEAPONTYPE type) const;
    int Zhong() const;
    int ZhongUI() const;  // loyalty as shown: at most 100

    // Attributes as rich text: coloured when high, or when he is wounded.
    std::string TongUI() const { return attributeText(Tong()); }
    std::string WuUI() const { return attributeText(Wu()); }
    std::string ZhiUI() const { return attributeText(Zhi()); }
    std::string ZhengUI() const { return attributeText(Zheng()); }
    std::string MeiUI() const { return attributeText(Mei()); }

    // From his HeroInfo.
    int Like() const { return heroinfo->like; }
    int Faid() const { return heroinfo->faid; }
    int Moid() const { return heroinfo->moid; }
    int Yexin() const { return heroinfo->yexin; }
    CONST::HEROYILI Yili() const { return heroinfo->yili; }
    bool Male() const { return heroinfo->male; }
    CONST::SKILLID SkillId() const { return heroinfo->skillid; }
    CONST::HEROXINGGE Xingge() const { return heroinfo->xingge; }
    int Ayear() const { return heroinfo->ayear; }
    int Dyear() const { return heroinfo->dyear; }
    const std::string& FaceId() const { return heroinfo->faceid; }
    int Blood() const { return heroinfo->blood; }

    // Where and what he is.
    bool isCurInSheshi() const { return cursheshi != nullptr; }
    bool isCurInArmy() const { return curarmy != nullptr; }
    bool isCurInSourceSheshi() const;  // he is at home
    bool isMaster() const;
    bool isLeader() const;  // of his legion
    bool isTaishou() const;
    bool isAdvser() const;
    bool isWork() const { return state == CONST::HEROSTATE::MASTER || state == CONST::HEROSTATE::YIBAN; }
    bool isDead() const { return state == CONST::HEROSTATE::DEAD; }
    bool isFulu() const { return state == CONST::HEROSTATE::FULU; }
    bool isAppear() const { return isWork() || isFulu() || state == CONST::HEROSTATE::ZAIYE; }
    bool isFree() const { return !acted && isWork() && !task && isCurInSourceSheshi(); }
    bool isCustomHero() const;
    bool isRobber() const;
    bool inSb(const DataSubGroup& legion) const;

    // Family and friends.
    bool familyOf(const DataHero& other) const;  // parent, child, spouse or sworn brother
    bool brotherOf(int heroid) const;
    bool isOlderBrotherOf(const DataHero& other) const;
    int brotherCount() const { return static_cast<int>(brlist.size()); }
    void addOlderBrother(DataHero& eldest);  // the eldest is given himself
    void addYoungerBrother(DataHero& younger);
    bool likeOf(const DataHero& other) const;
    bool hateOf(const DataHero& other) const;

    // A free hero who has refused a force will not hear it again for a while.
    bool inDengyongDeny(int forceid) const;
    void setDengyongDeny(int forceid);
    void doDecreaseDengyongDeny();

    // Scores by which heroes are ranked.
    int CalcAttackScore(CONST::WEAPON weapon) const;
    int CalcDefendScore(CONST::WEAPON weapon) const;
    int CalcPkScore() const;
    CONST::WEAPONTYPE getStrongWeaponType() const;

    // Items and skills. Only hasItem looks at items that are not in effect.
    std::span<DataItem* const> getItemActives() const;
    bool hasItem(int itemid) const;
    bool hasItemAttr(CONST::ITEMATTR attr) const;
    bool hasItemAttrIn(std::initializer_list<CONST::ITEMATTR> attrs) const;
    int getItemAttrVal(CONST::ITEMATTR attr) const;  // the best of his items; they do not add up
    bool hasSkill(CONST::SKILLID skill) const;
    static bool checkSubskill(const SkillInfo* info, CONST::SKILLID skill);

    void fields(JsonFields& field);

private:
    std::string attributeText(int value) const;
};
