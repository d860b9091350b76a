/*
 * Fills the weights and reserves of the computer player from two CSV tables. The first cell of a
 * row names a member of AIMetric or AICfg, and the tables of pointers to members below turn that
 * word into the field to write. Both readers take their columns from kSituations, so a value's
 * place in its list is the place of its situation there. The weights come back as a new and
 * complete AIMetric, while the reserves are written into the AICfg that the caller passes.
 */
#include <string_view>
#include <utility>

#include "pack/rules/rule_tables.h"

namespace pack {
namespace {

using Weights = std::vector<int> AIMetric::*;

// Used twice by readAiWeights: to find the list that a row fills, and afterwards to find lists
// that no row has filled. A member without an entry here is neither read nor missed.
constexpr std::pair<std::string_view, Weights> kWeights[] = {
    {"neizheng_sheshi", &AIMetric::neizheng_sheshi},
    {"junshi_sheshi", &AIMetric::junshi_sheshi},
    {"xunlian", &AIMetric::xunlian},
    {"xuncha", &AIMetric::xuncha},
    {"sousuo", &AIMetric::sousuo},
    {"baojiang", &AIMetric::baojiang},
    {"keji", &AIMetric::keji},
    {"dengyong", &AIMetric::dengyong},
    {"bingzhuang", &AIMetric::bingzhuang},
    {"mubing", &AIMetric::mubing},
    {"attack", &AIMetric::attack},
    {"defend", &AIMetric::defend},
    {"transport", &AIMetric::transport},
    {"moulue", &AIMetric::moulue},
    {"jimou", &AIMetric::jimou},
    {"onestep", &AIMetric::onestep},
    {"movestep", &AIMetric::movestep},
    {"occupycity", &AIMetric::occupycity},
    {"occupystation_harbour", &AIMetric::occupystation_harbour},
    {"one_shot_kill", &AIMetric::one_shot_kill},
    {"damage_multip", &AIMetric::damage_multip},
    {"be_damage_multip", &AIMetric::be_damage_multip},
};

constexpr std::pair<std::string_view, AICfg::PerState AICfg::*> kReserves[] = {
    {"smallest_army", &AICfg::ai_army_start_min_soldier},
    {"city_soldiers", &AICfg::ai_building_city_min_soldier},
    {"pass_soldiers", &AICfg::ai_building_station_min_soldier},
    {"harbour_soldiers", &AICfg::ai_building_harbour_min_soldier},
    {"gold", &AICfg::ai_building_min_gold},
    {"food", &AICfg::ai_building_min_food},
    {"weapons", &AICfg::ai_building_min_wp},
    {"engines", &AICfg::ai_building_min_bigwp},
};

// In the order of AI_BUILDING_STATE.
constexpr const char* kSituations[] = {"common", "first_line", "second_line", "third_line", "defend"};

}  // namespace

AIMetric readAiWeights(const std::filesystem::path& file) {
    AIMetric metric;
    for (const CsvRow& row : readCsv(file)) {
        std::vector<int>& weights = metric.*row.toChoice("weight", row.cell("weight"), kWeights);
        // Each row appends five values, so a list that already holds some was filled by an earlier
        // row. Without this test it would grow to ten.
        if (!weights.empty()) row.fail(row.cell("weight") + " is listed twice");
        for (const char* situation : kSituations) weights.push_back(row.integer(situation, 0, 100000));
    }
    for (const auto& [name, weights] : kWeights)
        if ((metric.*weights).empty()) SourceLine{file.string()}.fail(std::string(name) + " is missing");
    return metric;
}

void readAiReserves(AICfg& cfg, const std::filesystem::path& file) {
    for (const CsvRow& row : readCsv(file)) {
        // The index `state` runs over the amounts and over kSituations alike, so PerState must not
        // have more entries than there are situations.
        AICfg::PerState& amounts = cfg.*row.toChoice("reserve", row.cell("reserve"), kReserves);
        for (std::size_t state = 0; state < amounts.size(); ++state)
            amounts[state] = row.integer(kSituations[state], 0, 1000000);
    }
}

}  // namespace pack
