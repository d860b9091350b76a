/*
 * Turns the content folder into one table of file name to bytes, and writes nothing to disk
 * itself. The rules, the map and the chronicle are read first, because the scenarios and the
 * lesson are built from them. Two objects run through the whole job: the DataFix, filled in step
 * by step before the first scenario is built, and the Phrasebook, handed from step to step and
 * turned into JSON last.
 */
#include "pack/database.h"

#include "base/codec.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/strings.h"
#include "pack/map/map_checks.h"
#include "pack/map/map_records.h"
#include "pack/phrasebook.h"
#include "pack/rules/rule_tables.h"
#include "pack/scenarios/lesson.h"
#include "pack/scenarios/scenario.h"
#include "state/storage/encoding.h"

namespace pack {
namespace {

template <class Record>
std::string stored(const Record& record) {
    return GameDB::encode(toJsonText(record));
}

// The words share one string, so "ab" and "cd" become "ab|cd" before Base64. A word with a '|' of
// its own would come apart as two, hence the refusal.
std::string packInvalidWords(const std::filesystem::path& file) {
    std::vector<std::string> words;
    for (const NumberedLine& line : meaningfulLines(readSource(file))) {
        if (line.text.find('|') != std::string::npos)
            SourceLine{file.string(), line.number}.fail("a word cannot hold '|'");
        words.push_back(line.text);
    }
    return Json(Json::Object{{"data", Misc::Base64Encode(Strings::join(words, "|"))}}).dump();
}

// Gives the lowest free id from 1 up: with 1 and 3 taken it is 2. Nothing is reserved, so the
// caller must store its resource before asking again.
int freeResourceId(const DataStory& story) {
    int id = 1;
    while (story.res.contains(id)) ++id;
    return id;
}

void addCover(DataStory& story, const std::filesystem::path& covers) {
    const std::string name = "cover_" + std::to_string(story.sid) + ".jpg";
    const std::optional<std::string> picture = Files::read(covers / name);
    // Once a covers folder is given, a missing picture stops the packing.
    if (!picture) throw FileError("there is no " + (covers / name).string());
    const int id = freeResourceId(story);
    story.res.set(id, Res{id, name, ResType::TEX, "data:image/jpeg;base64," + Misc::Base64Encode(*picture)});
    story.info.cover_1 = "res:" + std::to_string(id);
}

/// Every ".js" file in the scenario's own folder, "scenarios/3/" say, goes with it under its file name;
/// "main.js" is the one the game runs.
void addScripts(DataStory& story, const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : Files::list(folder, "", ".js")) {
        const int id = freeResourceId(story);
        const std::string data = "data:script/js;base64," + GameDB::encode(readSource(file));
        story.res.set(id, Res{id, file.filename().string(), ResType::SCRIPT, data});
    }
}

}  // namespace

PackedFiles packDatabase(const std::filesystem::path& content, const std::filesystem::path& covers) {
    Phrasebook phrases;
    DataFix fix = readRules(content / "rules", phrases);

    const Legend legend = readLegend(content / "rules");
    const MapSource map = readMap(content / "map", legend);
    // Comes before any record is made of the map, so that a faulty one gets no further.
    checkMap(map);
    addTerritories(fix, map, phrases);
    for (const Place* place : map.places.all()) phrases.add(place->names, place->where);

    const Chronicle chronicle = readChronicle(content, map.places, phrases);
    // Must precede the loop below, which hands `fix` to each scenario.
    fix.items = chronicle.itemRules();
    const MapInfo mapInfo = mapRecord(map);

    PackedFiles files;
    for (int id = 1; id <= kScenarioCount; ++id) {
        const ScenarioFile source = openScenario(id, content, chronicle, phrases);
        DataStory story = buildScenario(id, source, fix, mapInfo);
        if (!covers.empty()) addCover(story, covers);
        addScripts(story, content / "scenarios" / std::to_string(id));
        files.set("story_" + std::to_string(id) + ".txt", stored(story));
    }
    // The lesson takes its file name from its own sid and gets no scripts from a folder.
    DataStory lesson = buildLesson(content, chronicle, fix, legend, phrases);
    if (!covers.empty()) addCover(lesson, covers);
    files.set("story_" + std::to_string(lesson.sid) + ".txt", stored(lesson));
    files.set("personal.txt", stored(chronicle.legends()));
    files.set("map0.json", toJsonText(mapInfo));
    files.set("fix.txt", stored(fix));
    files.set("invalidword.json", packInvalidWords(content / "rules" / "invalid_words.txt"));
    files.set("phrases.json", phrases.toJson());
    return files;
}

}  // namespace pack
