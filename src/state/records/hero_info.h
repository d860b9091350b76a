// What a hero is born with. Unlike the other rule records, the hero editor and scripts may change it.
#pragma once

#include <string>
#include <vector>

#include "state/records/const/forces.h"
#include "state/records/const/heroes.h"
#include "state/records/const/skills.h"
#include "state/records/fwd.h"
#include "state/records/names.h"

struct HeroInfo {
    int id = 0;
    LanguageTexts names;   // the full name
    LanguageTexts fnames;  // the family name
    LanguageTexts lnames;  // the given name
    LanguageTexts names_prefix;
    LanguageTexts names_ext;
    LanguageTexts legends;  // biography
    std::string faceid;
    bool male = false;

    int tong = 0;              // command
    int wu = 0;                // war
    int zhi = 0;               // intelligence
    int zheng = 0;             // government
    int mei = 0;               // charm
    std::vector<int> h5wtype;  // growth type per attribute
    CONST::SKILLID skillid{};
    int itemactives = 1;  // how many of the items he holds are in effect

    int ayear = 0;    // year of appearance
    int byear = 0;    // of birth
    int dyear = 0;    // of death
    int dreason = 0;  // a CONST::HERODEADREASON
    int born = 0;     // home province

    int blood = 0;  // family line
    int gen = 0;    // generation within it
    int faid = 0;
    int moid = 0;
    int followid = 0;  // the hero he follows
    int like = 0;      // affinity, 0..149 around a circle
    std::vector<int> likehero;
    std::vector<int> hatehero;

    CONST::HEROTALK talk{};
    CONST::HEROYILI yili{};
    int yexin = 0;  // ambition, 1..5
    CONST::HEROQIYONG qiyong{};
    CONST::HEROXINGGE xingge{};
    CONST::ZHANLUE zhanlue{};
    CONST::DIYUAN diyuan{};

    // Stored, but read by no rule.
    int han = 0;
    int facechg = 0;
    int talkskill = 0;

    /// The full name, or "err" without one.
    std::string storedName() const;
    std::string Name() const { return shown(storedName()); }

    void fields(JsonFields& field);
};
