// The rule records of weapons, tactics, skills, technologies, offices, ranks, items and forces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/const.h"
#include "state/records/fwd.h"
#include "state/records/names.h"

struct WeaponInfo {
    CONST::WEAPON id{};
    std::string name;
    std::string detail;
    int ap = 0;    // attack
    int dp = 0;    // defence
    int mp = 0;    // movement
    int cp = 0;    // cost of production
    int rmin = 0;  // range of attack
    int rmax = 0;
    std::string icon;
    int needsheshi = 0;  // the facility type that produces it
    CONST::TECHID needtech{};

    std::string Name() const { return shown(name); }
    std::string Detail() const { return shown(detail); }
    std::string NameUI() const;

    void fields(JsonFields& field);
};

/// A tactic.
struct ZhanfaInfo {
    CONST::ZHANFAID id{};
    std::string name;
    int atk1 = 0;  // damage values
    int atk2 = 0;
    int sp = 0;  // cost in morale
    int range_min = 0;
    int range_max = 0;
    int need = 0;  // least aptitude
    float succrate = 0;
    bool atksheshi = false;  // may be aimed at facilities
    bool atkarmy = false;    // may be aimed at armies

    std::string Name() const { return shown(name); }

    void fields(JsonFields& field);
};

/// An army's formation.
struct FormatInfo {
    CONST::ARMYFORMAT id{};
    std::vector<float> format;  // where its figures stand

    void fields(JsonFields& field);
};

struct SkillAttr {
    std::vector<CONST::SKILLID> subskills;  // further skills that the skill grants

    void fields(JsonFields& field);
};

struct SkillInfo {
    CONST::SKILLID id{};
    std::string name;
    std::string detail;
    int level = 0;
    CONST::SKILLTYPE type{};
    SkillAttr attr;

    /// The name; "???" for the two skills that stay a secret.
    std::string Name() const;
    std::string Detail() const { return shown(detail); }
    bool isCustomSkill() const { return id >= CONST::SKILLID::CUST_SKILL_START; }

    void fields(JsonFields& field);
};

struct TechInfo {
    CONST::TECHID id{};
    std::string name;
    std::string detail;
    CONST::TECHTYPE type{};
    int level = 0;
    int cost = 0;          // gold
    int sp = 0;            // technique points
    int time = 0;          // turns of research
    CONST::TECHID need{};  // the technology that comes first

    std::string Name() const { return shown(name); }
    std::string Detail() const { return shown(detail); }
    std::string NameUI() const;

    void fields(JsonFields& field);
};

/// An office.
struct GuanzhiInfo {
    CONST::GUANZHI id{};
    std::string name;
    int soldier = 0;            // most soldiers that its holder leads
    CONST::GUANZHI_ATTR att{};  // the attribute that it raises...
    int add = 0;                // ...and by how much
    int pay = 0;
    int jw = 0;       // the rank that the force needs (a CONST::JUEWEI); 0 none
    int gj = 0;       // the merit that the holder needs
    int gzsysid = 0;  // the system of offices it belongs to

    std::string Name() const { return shown(name); }

    void fields(JsonFields& field);
};

/// The rank of a force's master.
struct JueweiInfo {
    CONST::JUEWEI id{};
    std::string name;
    int soldier = 0;  // most soldiers that the master leads
    int needcity = 0;

    std::string Name() const { return shown(name); }
    std::string NameUI() const;

    void fields(JsonFields& field);
};

struct ItemInfo {
    int id = 0;
    std::string name;
    CONST::ITEMTYPE type{};
    int ayear = 0;  // the year from which it exists
    int cost = 0;
    std::string cg;  // picture
    std::string detail;
    std::vector<CONST::ITEMATTR> attrs;
    std::vector<int> vals;  // one for each of attrs

    std::string Name() const { return shown(name); }
    std::string Detail() const { return shown(detail); }
    std::string NameUI() const;

    void fields(JsonFields& field);
};

/// A debate card.
struct SzCardInfo {
    CONST::SZ_CARD_ID id{};
    std::string name;
    CONST::SZ_CARD_TYPE type{};
    int value = 0;
    std::string detail;

    std::string Name() const { return shown(name); }
    std::string Detail() const { return shown(detail); }

    void fields(JsonFields& field);
};

/// What a scenario says of a force.
struct GroupFix {
    int id = 0;
    std::uint32_t color = 0;  // 0xRRGGBBxx
    int diff = 1;             // how hard the force is to play
    std::string detail;
    int level = 1;  // raises a computer force's income
    bool selectable = false;
    std::vector<int> premasters;  // heirs, in order
    bool robber = false;

    std::string Detail() const { return shown(detail); }

    void fields(JsonFields& field);
};
