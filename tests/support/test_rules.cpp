/*
 * Builds the DataFix that the tests play by, filling one table after another on a single record.
 * The add helpers take that record by reference and write rows into its tables; short or irregular
 * tables are spelled out as local arrays, while regular ones are computed from enumerator values.
 * They share nothing else, but addFacilities reads what addTerrain wrote, so those two have a
 * fixed order. testRules runs them, adds the formations and AI weights itself, and returns the
 * finished record by value.
 */
#include "support/test_rules.h"

#include "base/numeric.h"

using namespace CONST;

namespace {

void addWeapons(DataFix& rules) {
    struct Row {
        WEAPON id;
        int attack, defence, movement, cost, range, madeIn;
        // Rows that stop before this field keep INVALID, meaning that no technology is required.
        TECHID needs = TECHID::INVALID;
    };
    using enum WEAPON;
    using namespace SHESHITYPE;
    const Row rows[] = {
        {JIAN, 70, 70, 20, 0, 1, INVALID},
        {QIANG, 100, 100, 20, 600, 1, DUANYECHANGL1},
        {JI, 90, 110, 20, 600, 1, DUANYECHANGL1},
        {NU, 80, 80, 20, 600, 2, DUANYECHANGL1},
        {JUNMA, 110, 90, 28, 800, 1, JIUSHEL1},
        {CHONGCHE, 70, 70, 16, 1200, 1, GONGFANG},
        {JINGLAN, 80, 60, 16, 1400, 2, GONGFANG},
        {TOUSHI, 90, 60, 16, 1600, 3, GONGFANG, TECHID::KAIFATOUSHI},
        {MUSHOU, 90, 80, 16, 1600, 1, GONGFANG, TECHID::KAIFAMUSHOU},
        {ZOUKE, 60, 60, 16, 0, 2, INVALID},
        {LOUCHUAN, 90, 90, 20, 1500, 2, ZAOCHUANCHANG},
        {DOUJIAN, 100, 100, 20, 2000, 2, ZAOCHUANCHANG, TECHID::KAIFATOUSHI},
    };
    for (const Row& row : rows) {
        rules.bingqi[row.id] = {row.id,      enumToString(row.id),
                                "",          row.attack,
                                row.defence, row.movement,
                                row.cost,    1,
                                row.range,   "",
                                row.madeIn,  row.needs};
    }
}

void addTactics(DataFix& rules) {
    struct Row {
        ZHANFAID id;
        int power, siege, morale, nearest, farthest, aptitude;
        float chance;
    };
    using enum ZHANFAID;
    const Row rows[] = {
        {TUCI, 20, 0, 15, 1, 1, 2, 0.7f},       {LUOXUANTUCI, 30, 0, 20, 1, 1, 3, 0.6f},
        {ERDUANTUCI, 40, 0, 25, 1, 1, 4, 0.5f}, {XIONGSHOU, 20, 0, 15, 1, 1, 2, 0.7f},
        {HENGSHAO, 30, 0, 20, 1, 1, 3, 0.6f},   {XUANFENG, 40, 0, 25, 1, 1, 4, 0.5f},
        {HUOSHI, 20, 0, 15, 1, 2, 2, 0.7f},     {GUANCHUAN, 30, 0, 20, 1, 2, 3, 0.6f},
        {LUANSHE, 40, 0, 25, 1, 2, 4, 0.5f},    {TUJI, 20, 0, 15, 1, 1, 2, 0.7f},
        {TUPO, 30, 0, 20, 1, 1, 3, 0.6f},       {TUJIN, 40, 0, 25, 1, 1, 4, 0.5f},
        {L_HUOSHI, 20, 20, 10, 1, 2, 1, 0.9f},  {L_POSUI, 20, 50, 10, 1, 1, 1, 0.9f},
        {L_FANGSHE, 30, 40, 10, 1, 1, 1, 0.9f}, {L_TOUSHI, 30, 40, 10, 2, 3, 1, 0.9f},
        {S_HUOSHI, 20, 20, 15, 1, 2, 1, 0.7f},  {S_MENGZHUANG, 30, 0, 20, 1, 1, 2, 0.6f},
        {S_TOUSHI, 40, 40, 25, 2, 3, 3, 0.5f},
    };
    for (const Row& row : rows) {
        // The first flag follows from the siege figure: TUCI with 0 gets false, L_HUOSHI with 20
        // gets true. The second is true for all rows but L_POSUI.
        rules.zhanfa[toInt(row.id)] = {row.id,     enumToString(row.id), row.power,        row.siege,
                                       row.morale, row.nearest,          row.farthest,     row.aptitude,
                                       row.chance, row.siege > 0,        row.id != L_POSUI};
    }
}

// A step costs 4, or 6 on rough ground.
void addTerrain(DataFix& rules) {
    using enum TERRAIN;
    // Gives each terrain the plain cost of 4 first. The loops below overwrite single fields, so
    // they have to come after this one, which replaces whole records.
    for (const auto& [terrain, name] : enumNames(TERRAIN{})) {
        if (terrain != INVALID) rules.dixing[terrain] = {terrain, std::string(name), 4, 4, false};
    }
    for (const TERRAIN rough : {SHADI, SHIDI, DUQUAN, SEN, ZHANDAO, QIANTAN, XIAOJING}) {
        rules.dixing[rough].mp = rules.dixing[rough].mp1 = 6;
    }
    for (const TERRAIN barred : {CHUAN, AN, YA})
        rules.dixing[barred].mp = rules.dixing[barred].mp1 = DixingInfo::kImpassable;
    // SHADI is both rough and firm: it keeps its cost of 6 and also gets shezhi, which
    // addFacilities turns into the building mask.
    for (const TERRAIN firm : {CAODI, TUDI, SHADI, HUANGDI}) rules.dixing[firm].shezhi = true;
}

void addFacilities(DataFix& rules) {
    struct Row {
        int type;
        SHESHICLASS kind;
        // The four trailing numbers default to 0, so short rows such as TULEI have no yield and no
        // ranges. They end up in add, range1, range2 and range3, in this order.
        int hp, cost, yield = 0, clearing = 0, nearest = 0, farthest = 0;
        TECHID needs = TECHID::INVALID;
    };
    using enum SHESHICLASS;
    using namespace SHESHITYPE;
    const Row rows[] = {
        {SHESHITYPE::CITY, FIXED, 3000, 0, 0, 3, 1, 2},
        {STATION, FIXED, 3000, 0, 0, 3, 1, 2},
        {HARBOR, FIXED, 2000, 0, 0, 3, 1, 2},
        {ZHEN, JUNSHISHESHI, 600, 500, 0, 2, 1, 2},
        {ZHAI, JUNSHISHESHI, 800, 700, 0, 2, 1, 3, TECHID::QIANGHUASHESHI},
        {CHENGZHAI, JUNSHISHESHI, 1000, 900, 0, 2, 1, 4, TECHID::QIANGHUACHENGQIANG},
        {JIANLOU, JUNSHISHESHI, 600, 500, 1000, 2, 1, 2},
        {LIANNULOU, JUNSHISHESHI, 800, 700, 1500, 2, 1, 3, TECHID::QIANGHUASHESHI},
        {TULEI, ZHANGAIWU, 500, 100},
        {SHIQIANG, ZHANGAIWU, 1000, 200, 0, 0, 0, 0, TECHID::SHIZHAOJIANZHU},
        {TOUSHITAI, JUNSHISHESHI, 800, 900, 2000, 2, 2, 3, TECHID::KAIFATOUSHI},
        {TAIGUTAI, JUNSHISHESHI, 600, 600, 0, 2, 1, 2},
        {JUNYUETAI, JUNSHISHESHI, 600, 600, 10, 2, 1, 2},
        {SHIBINGBAZHEN, JUNSHISHESHI, 800, 800, 0, 2, 1, 1, TECHID::SHIZHAOJIANZHU},
        {GENJUDI_ZEI, JUNSHISHESHI, 1000, 0},
        {SHICHANGL1, DEV, 500, 200, 100},
        {NONGCHANGL1, DEV, 500, 200, 1000},
        {BINGSHEL1, DEV, 500, 300},
        {DUANYECHANGL1, DEV, 500, 300},
        {JIUSHEL1, DEV, 500, 300},
        {GONGFANG, DEV, 500, 300},
        {ZAOCHUANCHANG, DEV, 500, 300},
        {ZAOBICHANG, DEV, 500, 400, 0, 0, 1, 1},
        {GUCANG, DEV, 500, 400, 0, 0, 1, 1},
        {LIANBINGSUO, DEV, 500, 300},
    };
    int firmGround = 0;
    // Sets one bit for each terrain whose shezhi is true, at the position of its enumerator value:
    // a terrain of value 3 would add 8. With no terrain table yet, the mask would stay 0 for all
    // facilities.
    for (const auto& [terrain, info] : rules.dixing) firmGround |= info.shezhi ? 1 << toInt(terrain) : 0;

    for (const Row& row : rows) {
        SheshiInfo& info = rules.sheshi[row.type];
        info.id = row.type;
        info.names[kNameLanguage] = enumToString(SHESHITYPE_EENUM{row.type});
        info.classs = row.kind;
        // A cost of 0 also means inactive, which applies to CITY, STATION, HARBOR and GENJUDI_ZEI.
        info.active = row.cost > 0;
        info.mask = firmGround;
        info.need = row.needs;
        info.add = row.yield;
        info.hp = row.hp;
        info.cost = row.cost;
        info.range1 = row.clearing;
        info.range2 = row.nearest;
        info.range3 = row.farthest;
        info.fire = true;
        info.sp = 10;
        info.exp = 100;
    }
}

// Nine branches of four: level n costs 1000n gold and 1000n points, and takes 3n turns.
void addTechnologies(DataFix& rules) {
    for (const auto& [tech, name] : enumNames(TECHID{})) {
        if (tech == TECHID::INVALID) continue;
        // Branch and level come from the enumerator value alone, so the technologies must be
        // numbered from 1 without gaps. Value 6 gives index 5, level 2 and branch 2; it costs 2000
        // and 2000, takes 6 turns and needs technology 5. Value 5 is level 1 and needs none.
        const int index = toInt(tech) - 1;
        const int level = index % 4 + 1;
        const TECHID before = level > 1 ? TECHID{index} : TECHID::INVALID;
        rules.tech[tech] = {tech,  std::string(name), "",           TECHTYPE{index / 4 + 1},
                            level, 1000 * level,      1000 * level, 3 * level,
                            before};
    }
}

void addSkills(DataFix& rules) {
    for (const auto& [skill, name] : enumNames(SKILLID{})) {
        if (skill == SKILLID::ID_INVALID || skill == SKILLID::CUST_SKILL_START) continue;
        // Compares enumerator order, both ends included, so a skill placed between these two in
        // the enumeration becomes NEIZHENG and the others GONGJI.
        const bool civil = skill >= SKILLID::ZHUCHENG && skill <= SKILLID::NEIZHU;
        rules.skill[skill] = {
            skill, std::string(name), "", 1, civil ? SKILLTYPE::NEIZHENG : SKILLTYPE::GONGJI, {}};
    }
}

void addOffices(DataFix& rules) {
    using namespace TestOffice;
    // The last two values are the required rank and then the merit, the reverse of the order in
    // the notes beside the TestOffice constants. Those notes repeat these figures, so change both
    // together.
    const GuanzhiInfo offices[] = {
        {Chancellor, "Chancellor", 15000, GUANZHI_ATTR::ZHENG, 5, 50, toInt(JUEWEI::HUANGDI), 30000},
        {Marshal, "Marshal", 12000, GUANZHI_ATTR::TONG, 5, 40, toInt(JUEWEI::WANG), 20000},
        {General, "General", 10000, GUANZHI_ATTR::TONG, 3, 30, toInt(JUEWEI::ZHOUMU), 10000},
        {Colonel, "Colonel", 8000, GUANZHI_ATTR::NONE, 0, 20, toInt(JUEWEI::ZHOUCISHI), 2000},
        {Captain, "Captain", 6000, GUANZHI_ATTR::NONE, 0, 10, 0, 0},
        {GUANZHI::NONE, "NONE", 5000, GUANZHI_ATTR::NONE, 0, 5, 0, 0},
    };
    for (const GuanzhiInfo& office : offices) rules.guanzhi[office.id] = office;
}

// Without a rank a master leads 10000. Each rank adds 1000, and needs two more cities.
void addRanks(DataFix& rules) {
    for (int id = toInt(JUEWEI::HUANGDI); id <= toInt(JUEWEI::ZHOUCISHI); ++id) {
        // A lower enumerator value is a higher rank. ZHOUCISHI has 1 step, giving 11000 soldiers
        // and 2 cities; the value just below it has 2 steps, giving 12000 and 4.
        const int steps = toInt(JUEWEI::ZHOUCISHI) + 1 - id;
        rules.juewei[JUEWEI{id}] = {JUEWEI{id}, enumToString(JUEWEI{id}), 10000 + 1000 * steps, 2 * steps};
    }
    rules.juewei[JUEWEI::NONE] = {JUEWEI::NONE, "NONE", 10000, 0};
}

// The three cards of a topic are worth 1, 2 and 3.
void addDebateCards(DataFix& rules) {
    for (const auto& [card, name] : enumNames(SZ_CARD_ID{})) {
        if (card == SZ_CARD_ID::INVALID) continue;
        // Cards before FENNU are the topic cards, in runs of three from value 1: card 5 is worth
        // (5 - 1) % 3 + 1 = 2. The rest are worth 0.
        const bool plain = card < SZ_CARD_ID::FENNU;
        const SZ_CARD_TYPE special = card == SZ_CARD_ID::POW_KILL ? SZ_CARD_TYPE::SKILL : SZ_CARD_TYPE::SPEC;
        rules.szcard[card] = {card, std::string(name), plain ? SZ_CARD_TYPE::NORMAL : special,
                              plain ? (toInt(card) - 1) % 3 + 1 : 0, ""};
    }
}

void addProvinces(DataFix& rules) {
    rules.difang[1] = {1, "Region1"};
    rules.difang[2] = {2, "Region2"};
    // The provinces form a chain, 1 - 2 - 3, and each border is entered on both sides. Keep the
    // lists mutual when adding one.
    rules.zhou[1] = {1, "Province1", "", 1, {2}};
    rules.zhou[2] = {2, "Province2", "", 1, {1, 3}};
    rules.zhou[3] = {3, "Province3", "", 2, {2}};
}

AIMetric aiWeights() {
    const auto inEveryState = [](int weight) { return std::vector<int>(5, weight); };
    AIMetric metric;
    // The order of the list is the ranking: weights fall by 10 from 150 for defend to 10 for
    // jimou, so no two of these fifteen actions tie. Moving an entry shifts the weights of those
    // it passes.
    int weight = 150;
    for (std::vector<int>* action :
         {&metric.defend, &metric.attack, &metric.baojiang, &metric.dengyong, &metric.xuncha, &metric.xunlian,
          &metric.mubing, &metric.bingzhuang, &metric.neizheng_sheshi, &metric.transport,
          &metric.junshi_sheshi, &metric.sousuo, &metric.keji, &metric.moulue, &metric.jimou}) {
        *action = inEveryState(weight);
        weight -= 10;
    }
    metric.onestep = inEveryState(1000);
    metric.movestep = inEveryState(30);
    metric.occupycity = inEveryState(5000);
    metric.occupystation_harbour = inEveryState(3000);
    metric.one_shot_kill = inEveryState(2000);
    metric.damage_multip = inEveryState(2);
    metric.be_damage_multip = inEveryState(1);
    return metric;
}

}  // namespace

DataFix testRules() {
    DataFix rules;
    addWeapons(rules);
    addTactics(rules);
    addTerrain(rules);
    addFacilities(rules);
    addTechnologies(rules);
    addSkills(rules);
    addOffices(rules);
    addRanks(rules);
    addDebateCards(rules);
    addProvinces(rules);
    for (const auto& [formation, name] : enumNames(ARMYFORMAT{})) {
        // All formations get the same eight figures, so their records differ only by id.
        rules.format[formation] = {formation, {0, 0.2f, -0.2f, 0, 0.2f, 0, 0, -0.2f}};
    }
    rules.aicfg.metric = aiWeights();
    return rules;
}
