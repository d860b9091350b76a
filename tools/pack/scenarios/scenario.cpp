/*
 * Turns one scenario file into a finished DataStory. The plan is read first, the muster is worked
 * out from it, and the steps in derive then fill one shared Draft in a fixed order.
 */
#include "pack/scenarios/scenario.h"

#include "pack/scenarios/draft.h"

namespace pack {
namespace {

void describe(Draft& draft) {
    DataStoryInfo& info = draft.story.info;
    info.syear = draft.plan.year;
    info.smonth = draft.plan.month;
    info.title = draft.file.wording(draft.file.root()["title"]);
    info.description = draft.file.wording(draft.file.root()["description"]);
    // Reuses the wording already looked up, so the text is checked and entered in the phrasebook
    // once.
    info.storystartinfo = info.description;
    info.version = 1;
    draft.story.cfg.cugroupin = true;
}

DataStory derive(int id, const ScenarioFile& file, const DataFix& rules, const MapInfo& map) {
    const Plan plan = readPlan(file);
    Draft draft{file, file.chronicle(), plan, musterOfficers(plan, file), {}};
    draft.story.sid = id;
    draft.story.mapinfo.width = map.width;
    draft.story.mapinfo.height = map.height;
    describe(draft);
    addBuildings(draft);
    addHeroes(draft);
    addForces(draft);
    grantPosts(draft, rules);
    addEvents(draft);
    // The story is a member of a local object, which a plain return would copy.
    return std::move(draft.story);
}

}  // namespace

DataStory buildScenario(int id, const ScenarioFile& file, const DataFix& rules, const MapInfo& map) {
    try {
        return derive(id, file, rules, map);
    } catch (const JsonError& error) {
        // JSON errors carry no place in the source, so only the file is blamed. A SourceError is
        // no JsonError and passes through with its line.
        file.fail({}, error.what());
    }
}

ScenarioFile openScenario(int id, const std::filesystem::path& content, const Chronicle& chronicle,
                          Phrasebook& phrases) {
    // Scenario 3 is read from scenarios/3.json. The result keeps references to the chronicle and
    // the phrasebook, so both must outlive it.
    const std::filesystem::path path = content / "scenarios" / (std::to_string(id) + ".json");
    return {path.string(), readSource(path), chronicle, phrases};
}

}  // namespace pack
