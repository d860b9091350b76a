/*
 * Turns table rows into subjects: a picture number and the tags that casting rules match by exact
 * spelling. An officer's tags come from thresholds on his columns, while a treasure takes its type
 * and key as they stand. Spare faces are generated from a small table and follow the officers in
 * the list.
 */
#include "art/products/subjects.h"

#include <algorithm>
#include <array>

#include "pack/csv.h"

namespace art {
namespace {

constexpr int kHighestId = 999;  // the game takes portraits 1001 to 1999 for variants of these
constexpr int kHighestAttribute = 120, kLatestYear = 999;

/// A run of faces that belong to nobody, going through the callings and tempers in turn.
struct SpareFaces {
    int first, count;
    const char* sex;
    const char* age;
};
// The first three runs adjoin, covering 2001-2035, 2036-2055 and 2056-2060, so a larger count in
// one of the first two would repeat numbers of the next.
constexpr SpareFaces kSpareFaces[] = {
    {2001, 35, "man", "prime"},   {2036, 20, "man", "mature"}, {2056, 5, "man", "old"},
    {2101, 30, "woman", "young"}, {2201, 10, "man", "young"},
};
constexpr std::array kCallings = {"warrior", "scholar", "general", "strategist", "clerk"};
constexpr std::array kTempers = {"bold", "calm", "timid", "rash"};

/// An officer has one face for life, so he is painted at the age he is best remembered by.
const char* ageOf(const pack::CsvRow& row) {
    // Born in 155 and died in 220 gives 65, which is "mature".
    const int lifespan = row.integer("died", 0, kLatestYear) - row.integer("born", 0, kLatestYear);
    if (lifespan < 34) return "young";
    if (lifespan < 52) return "prime";
    return lifespan < 68 ? "mature" : "old";
}

const char* callingOf(const pack::CsvRow& row) {
    const auto attribute = [&](const char* column) { return row.integer(column, 0, kHighestAttribute); };
    const int command = attribute("tong"), might = attribute("wu");
    const int wits = attribute("zhi"), politics = attribute("zheng");
    // The order of the tests matters: command 90, might 95 and wits 70 make a general here,
    // although might is the highest and would make a warrior in the next test.
    if (command >= 70 && might >= 60 && wits >= 60) return "general";
    if (might > std::max(wits, politics)) return "warrior";
    if (wits >= 82 && wits > politics) return "strategist";
    return std::max(wits, politics) >= 70 ? "scholar" : "clerk";
}

Subject sitterFor(const pack::CsvRow& row) {
    std::string name = row.text("name");
    // Rules are split into words, so a name must be a single word to be used as a tag: "Cao Cao"
    // becomes "Cao_Cao".
    std::ranges::replace(name, ' ', '_');
    Subject sitter{
        row.integer("id", 1, kHighestId),
        {name, row.text("sex") == "f" ? "woman" : "man", ageOf(row), callingOf(row), row.text("temper")}};
    const int charm = row.integer("mei", 0, kHighestAttribute);
    // Charm from 35 to 77 adds no tag.
    if (charm >= 78) sitter.tags.insert("fair");
    if (charm < 35) sitter.tags.insert("plain");
    return sitter;
}

}  // namespace

std::vector<Subject> readSitters(const std::filesystem::path& officersFile) {
    std::vector<Subject> sitters;
    for (const pack::CsvRow& row : pack::readCsv(officersFile)) sitters.push_back(sitterFor(row));
    // Five callings and four tempers have no common factor, so a run meets all 20 pairs before one
    // repeats; i = 6 gives a timid scholar.
    for (const auto& [first, count, sex, age] : kSpareFaces)
        for (int i = 0; i < count; ++i)
            sitters.push_back(
                {first + i, {sex, age, kCallings[i % kCallings.size()], kTempers[i % kTempers.size()]}});
    return sitters;
}

std::vector<Subject> readTreasures(const std::filesystem::path& itemsFile) {
    std::vector<Subject> treasures;
    for (const pack::CsvRow& row : pack::readCsv(itemsFile))
        treasures.push_back({row.integer("id", 1, kHighestId), {row.text("type"), row.text("key")}});
    return treasures;
}

}  // namespace art
