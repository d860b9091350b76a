/*
 * Runs the readers of all rule tables into one DataFix, with a single phrasebook shared by those
 * that read texts.
 */
#include "pack/rules/rule_tables.h"

namespace pack {

DataFix readRules(const std::filesystem::path& folder, Phrasebook& phrases) {
    DataFix fix;
    readGroundRules(fix, folder, phrases);
    readWarRules(fix, folder, phrases);
    readCourtRules(fix, folder, phrases);
    fix.aicfg.metric = readAiWeights(folder / "ai_weights.csv");
    readAiReserves(fix.aicfg, folder / "ai_reserves.csv");
    return fix;
}

}  // namespace pack
