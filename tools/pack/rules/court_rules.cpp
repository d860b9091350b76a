/*
 * Reads five tables of the rule database, with one function that turns a row into a record for
 * each of them. readRecords calls that function row by row and then checks the ids, while the
 * function itself checks the range of each number. Names and descriptions pass through the
 * phrasebook, which hands back the Chinese text that the record keeps. Ranks are the exception to
 * independent rows: the limit for each depends on the row before it, so their order in the file
 * counts.
 */
#include "pack/rules/cells.h"
#include "pack/rules/rule_tables.h"
#include "state/records/cfg.h"

namespace pack {
namespace {

using CONST::JUEWEI;
using CONST::TECHID;

constexpr int kTechnologiesInBranch = 4;
// Posts and ranks share these two bounds for the soldiers that they allow.
constexpr int kSmallestCommand = 5000;
constexpr int kLargestCommand = 30000;

SkillInfo readSkill(const CsvRow& row, Phrasebook& phrases) {
    SkillInfo skill;
    skill.id = enumCell<CONST::SKILLID>(row, "key");
    skill.name = phrases.add(namesOf(row), row.where());
    skill.detail = phrases.add(detailsOf(row), row.where());
    skill.level = row.integer("level", 1, 5);
    skill.type = enumCell<CONST::SKILLTYPE>(row, "type");
    return skill;
}

// The ids run through the branches in order, so they say where a technology stands in its own.
TechInfo readTechnology(const CsvRow& row, Phrasebook& phrases) {
    TechInfo tech;
    tech.id = enumCell<TECHID>(row, "key");
    // Counts from 0 where the ids count from 1. For id 6 the index is 5, which gives branch 5 / 4
    // + 1 = 2 and level 5 % 4 + 1 = 2.
    const int index = static_cast<int>(tech.id) - 1;
    tech.name = phrases.add(namesOf(row), row.where());
    tech.detail = phrases.add(detailsOf(row), row.where());
    tech.type = static_cast<CONST::TECHTYPE>(index / kTechnologiesInBranch + 1);
    tech.level = index % kTechnologiesInBranch + 1;
    // The index equals the id of the technology before this one, so id 6 needs id 5. The first
    // level of a branch is left out, as it would otherwise need the last level of the branch
    // before.
    tech.need = tech.level == 1 ? TECHID::INVALID : static_cast<TECHID>(index);
    tech.cost = row.integer("gold", 0, Cfg::BUILDING::CITY_MAX_GOLD);
    tech.sp = row.integer("points", 0, Cfg::SP::MAX);
    tech.time = row.integer("turns", 1, 36);
    return tech;
}

GuanzhiInfo readPost(const CsvRow& row, Phrasebook& phrases) {
    GuanzhiInfo post;
    // Posts are the one table here whose key is a plain number and not the name of an enumerator.
    post.id = static_cast<CONST::GUANZHI>(row.integer("id", 1, 999));
    post.name = phrases.add(namesOf(row), row.where());
    post.soldier = row.integer("soldiers", kSmallestCommand, kLargestCommand);
    post.att = enumCell<CONST::GUANZHI_ATTR>(row, "ability");
    post.add = row.integer("bonus", 0, 20);
    post.pay = row.integer("pay", 0, 1000);
    post.jw = static_cast<int>(enumCell<JUEWEI>(row, "rank"));
    post.gj = row.integer("merit", 0, Cfg::HERO::MAX_EXP);
    return post;
}

// A ruler takes the first rank that his cities reach, so each must need fewer than the one before.
Table<JUEWEI, JueweiInfo> readRanks(const std::filesystem::path& file, Phrasebook& phrases) {
    // The limit for the first row only. The lambda lowers it through its reference: after a rank
    // that needs 10 cities the next may need 0 to 9, and after one that needs 0 no value is left,
    // so that rank has to be the last row.
    int mostCities = 255;
    return readRecords(file, JUEWEI::NONE, JUEWEI::ZHOUCISHI, [&](const CsvRow& row) {
        JueweiInfo rank;
        rank.id = enumCell<JUEWEI>(row, "key");
        rank.name = phrases.add(namesOf(row), row.where());
        rank.soldier = row.integer("soldiers", kSmallestCommand, kLargestCommand);
        rank.needcity = row.integer("cities", 0, mostCities);
        mostCities = rank.needcity - 1;
        return rank;
    });
}

SzCardInfo readCard(const CsvRow& row, Phrasebook& phrases) {
    using enum CONST::SZ_CARD_TYPE;
    SzCardInfo card;
    card.id = enumCell<CONST::SZ_CARD_ID>(row, "key");
    card.name = phrases.add(namesOf(row), row.where());
    card.detail = phrases.add(detailsOf(row), row.where());
    card.type =
        row.choice<CONST::SZ_CARD_TYPE>("type", {{"normal", NORMAL}, {"special", SPEC}, {"skill", SKILL}});
    card.value = row.integer("value", 0, 100);
    return card;
}

}  // namespace

void readCourtRules(DataFix& fix, const std::filesystem::path& folder, Phrasebook& phrases) {
    // Gives a reader the phrasebook, so that readRecords can call it with the row alone. `read` is
    // copied into the inner lambda because the parameter is gone once `with` returns.
    const auto with = [&](auto read) {
        return [&phrases, read](const CsvRow& row) { return read(row, phrases); };
    };
    fix.skill = readRecords(folder / "skills.csv", CONST::SKILLID::FEIJIANG, CONST::SKILLID::LIANSHE,
                            with(readSkill));
    fix.tech = readRecords(folder / "technologies.csv", TECHID::QIANG_L1, TECHID::ZHANGWORENXIN,
                           with(readTechnology));
    // First and last are the same id, so this is the only post that must exist. The other ids may
    // have gaps, but still no repeats.
    fix.guanzhi =
        readRecords(folder / "posts.csv", CONST::GUANZHI::NONE, CONST::GUANZHI::NONE, with(readPost));
    fix.juewei = readRanks(folder / "ranks.csv", phrases);
    fix.szcard = readRecords(folder / "debate_cards.csv", CONST::SZ_CARD_ID::DAOLI_1,
                             CONST::SZ_CARD_ID::POW_KILL, with(readCard));
}

}  // namespace pack
