/*
 * Builds the tutorial story from a map of its own, a scenario file and a handful of extras. The
 * chronicle is first cut down to the officers whom the scenario names, without bandits or
 * treasures, and the common buildScenario turns that into a story. Helpers then write over that
 * story or add to it: aptitudes, city stores, an enemy captain, fixed options and the script. They
 * look up heroes and cities that must already exist, so they can run only after buildScenario.
 * Errors in the content are reported through a SourceLine that names the file at fault.
 */
#include "pack/scenarios/lesson.h"

#include "base/codec.h"
#include "base/lists.h"
#include "base/translate.h"
#include "pack/map/map_checks.h"
#include "pack/map/map_records.h"
#include "pack/scenarios/scenario.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/storage/encoding.h"

namespace pack {
namespace {

// The position of a letter, plus one, is its value, so the order matters: C is 1 and S is 4.
constexpr std::string_view kGrades = "CBAS";
constexpr int kFullLoyalty = 100;
constexpr int kLifespan = 60;
// Held in 64 bits because the value is too large for a signed 32-bit int.
constexpr std::int64_t kUntinted = 0xffffffff;

// Collects the rulers and the officers placed in cities straight from the JSON, because the
// reduced roster is needed before the ScenarioFile can be made.
std::vector<int> namedOfficers(const Json& root, const Roster& roster, const SourceLine& where) {
    std::vector<int> ids;
    const auto name = [&](const Json& officer) {
        const Officer* found = roster.find(officer.asString());
        if (!found) where.fail("unknown officer " + officer.dump());
        // A ruler may also be listed in one of his cities; he is kept once, at his first mention.
        if (!contains(ids, found->id())) ids.push_back(found->id());
    };
    for (const Json& force : root["forces"].items()) {
        name(force["ruler"]);
        for (const auto& [city, officers] : force["cities"].members())
            for (const Json& officer : officers.items()) name(officer);
    }
    return ids;
}

Houses withoutBandits(const Houses& houses) {
    Houses kept;
    for (const House& house : houses.all)
        if (!isBanditHouse(house.id)) kept.all.push_back(house);
    return kept;
}

// Reads one letter for each arm, in order: "CBASSC" becomes 1, 2, 3, 4, 4, 1.
std::array<int, 6> aptitudesOf(const std::string& letters, const SourceLine& where) {
    std::array<int, 6> aptitudes{};
    // Once this has passed, every letter is found in kGrades, so the sum below stays between 1 and
    // 4.
    if (letters.size() != aptitudes.size() || letters.find_first_not_of(kGrades) != std::string::npos)
        where.fail("an aptitude is six letters out of C, B, A and S, not '" + letters + "'");
    for (std::size_t arm = 0; arm < aptitudes.size(); ++arm)
        aptitudes[arm] = static_cast<int>(kGrades.find(letters[arm])) + 1;
    return aptitudes;
}

// The result refers into the places given, not to the key, so a caller may pass a temporary key
// but must keep the places.
const Place& cityOf(const Places& places, const Json& key, const SourceLine& where) {
    const Place* city = places.find(key.asString());
    if (!city || city->kind != PlaceKind::City) where.fail(key.dump() + " is not a city of the lesson");
    return *city;
}

void giveAptitudes(DataStory& story, const Json& aptitudes, const Roster& roster, const SourceLine& where) {
    for (const auto& [name, letters] : aptitudes.members()) {
        const Officer* officer = roster.find(name);
        // The officer must be known to the roster and also have a hero in the story; either one
        // missing ends in the same error.
        DataHero* hero = officer ? story.heros.find(officer->id()) : nullptr;
        if (!hero) where.fail(name + " is not in the lesson");
        hero->wpcap = aptitudesOf(letters.asString(), where);
    }
}

void fillStores(DataStory& story, const Json& stores, const Places& places, const SourceLine& where) {
    for (const auto& [key, amounts] : stores.members()) {
        // Takes for granted that the story has a record for each city of the lesson's map. The
        // four amounts replace whatever the scenario set.
        DataCity& city = *story.citys.find(cityOf(places, Json(key), where).id);
        city.gold = amounts["gold"].asInt();
        city.food = amounts["food"].asInt();
        city.soldier = amounts["soldier"].asInt();
        city.bingyi = amounts["bingyi"].asInt();
    }
}

// A name written as ["Chinese", "English", "Japanese", "Korean"].
LanguageTexts named(const Json& name, const SourceLine& where) {
    const Json::Array& forms = itemsOf(name);
    LanguageTexts texts;
    for (const char* language : {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR}) {
        // The texts grow by one with each round, so their number is also the index of the next
        // form. The list of languages must therefore keep the order in which the names are
        // written.
        const std::size_t at = texts.size();
        if (forms.size() <= at || !forms[at].isString() || forms[at].asString().empty())
            where.fail("the captain's name " + name.dump() +
                       " is needed in Chinese, English, Japanese and Korean");
        texts.set(language, forms[at].asString());
    }
    return texts;
}

// A face that the game composes from its parts, each drawn over the whole of the portrait.
std::string portraitCode(const Json& parts) {
    // The parts keep the order of the source. Each is a pair of group and id, and all get the same
    // place, scale and colour.
    Json::Array placed;
    for (const Json& part : parts.items()) {
        placed.push_back(Json::Object{{"groupid", part.items().at(0)},
                                      {"id", part.items().at(1)},
                                      {"pos", Json::Object{{"x", 0}, {"y", 0}}},
                                      {"scale", Json::Object{{"x", 1}, {"y", 1}}},
                                      {"color", kUntinted},
                                      {"rotate", 0}});
    }
    const Json code =
        Json::Object{{"version", 1}, {"resversion", 1}, {"parts", placed}, {"bgcolor", kUntinted}};
    // The game receives the face as text: the JSON in base64 behind a prefix that names its format
    // and version.
    return "data:facemaker/v1;base64," + GameDB::encode(code.dump());
}

// A nameless captain of the enemy: not in the officers' table, so that no other scenario has him.
void addCaptain(DataStory& story, const Json& source, const Places& places, int year, const SourceLine& where,
                Phrasebook& phrases) {
    const int id = source["id"].asInt();
    // Ids below this bound are refused, so that the captain cannot take the number of an officer
    // from the common table.
    if (id < CONST::HERO::CUSTOM_STORY_HERO_ID_FROM) where.fail("the captain needs an id of the game's own");
    // The city decides whose man he is: he takes its groupid below, so its owner must have been
    // set by then.
    const DataCity& city = *story.citys.find(cityOf(places, source["city"], where).id);

    auto info = std::make_shared<HeroInfo>();
    info->id = info->blood = id;
    info->fnames = named(source["family"], where);
    info->lnames = named(source["given"], where);
    // Only the English name has a space between family and given name; the other three are joined
    // directly.
    info->names = {{LANG::ZHS, info->fnames[LANG::ZHS] + info->lnames[LANG::ZHS]},
                   {LANG::EN, info->fnames[LANG::EN] + " " + info->lnames[LANG::EN]},
                   {LANG::JPN, info->fnames[LANG::JPN] + info->lnames[LANG::JPN]},
                   {LANG::KOR, info->fnames[LANG::KOR] + info->lnames[LANG::KOR]}};
    phrases.add(info->names);
    info->male = true;
    info->faceid = portraitCode(source["portrait"]);
    // The keys in the source are the same as the names of the fields, so one loop can fill all
    // five abilities.
    for (const auto& [field, member] : {std::pair{"tong", &HeroInfo::tong},
                                        {"wu", &HeroInfo::wu},
                                        {"zhi", &HeroInfo::zhi},
                                        {"zheng", &HeroInfo::zheng},
                                        {"mei", &HeroInfo::mei}})
        (*info).*member = source[field].asInt();
    info->byear = source["born"].asInt();
    // He appears in the first year of the story and dies at 60: born in 160, he would live until
    // 220.
    info->ayear = year;
    info->dyear = info->byear + kLifespan;
    info->yexin = 1;
    story.herofix.set(id, info);

    // Does by hand what addHero does for officers of the roster, as he has no entry there: same
    // legion, same city for both places, but a fixed loyalty and no merit.
    DataHero& hero = story.heros.add(id);
    hero.id = id;
    hero.state = CONST::HEROSTATE::YIBAN;
    hero.groupid = city.groupid;
    hero.subgroupid = CONST::SUBGROUP::ID_1;
    hero.sheshiid = hero.curid = city.id;
    hero.zhong = kFullLoyalty;
    hero.wpcap = aptitudesOf(source["aptitudes"].asString(), where);
}

// One choice each, so that the player meets the lessons as they were written.
void fixOptions(DataStorySettingConstraint& options, const Json& source) {
    options.bdeads = {source["bdead"].asInt()};
    options.bdead_default_idx = 0;
    options.lifes = {source["life"].asInt()};
    options.life_default_idx = 0;
    options.mapfog = {source["mapfog"].asBool()};
    options.mapfog_default_idx = 0;
    options.datafog = {source["datafog"].asBool()};
    options.datafog_default_idx = 0;
}

void addScript(DataStory& story, const std::filesystem::path& file) {
    // Takes the first free number from 1 upwards, so that no resource already in the story is
    // replaced.
    int id = 1;
    while (story.res.contains(id)) ++id;
    const std::string code = "data:script/js;base64," + GameDB::encode(readSource(file));
    story.res.set(id, Res{id, "main.js", ResType::SCRIPT, code});
}

}  // namespace

DataStory buildLesson(const std::filesystem::path& content, const Chronicle& chronicle, const DataFix& rules,
                      const Legend& legend, Phrasebook& phrases) {
    const std::filesystem::path folder = content / "scenarios" / "lesson";
    // The map is read and checked before anything is built on it.
    const MapSource map = readMap(folder, legend);
    checkMap(map);
    for (const Place* place : map.places.all()) phrases.add(place->names);

    const std::filesystem::path path =
        content / "scenarios" / (std::to_string(DataStory::kTutorialId) + ".json");
    const std::string text = readSource(path);
    const SourceLine where{path.string(), 0};
    // Places come from the lesson's own map, so the scenario can name only cities found there;
    // houses and officers come from the full chronicle, reduced. The empty last part leaves out
    // the treasures.
    const Chronicle lesson{map.places,
                           withoutBandits(chronicle.houses),
                           chronicle.roster.only(namedOfficers(Json::parse(text), chronicle.roster, where)),
                           {}};
    const ScenarioFile file(path.string(), text, lesson, phrases);

    MapInfo mapInfo = mapRecord(map);
    // The id is set before buildScenario reads the record; the record itself moves into the story
    // only afterwards, when it is no longer needed here.
    mapInfo.id = DataStory::kTutorialId;
    DataStory story = buildScenario(DataStory::kTutorialId, file, rules, mapInfo);
    story.mapinfo = std::move(mapInfo);
    addTerritories(story.fix, map, phrases);

    const std::filesystem::path extrasPath = folder / "lesson.json";
    const Json extras = Json::parse(readSource(extrasPath));
    const SourceLine extrasAt{extrasPath.string(), 0};
    giveAptitudes(story, extras["aptitudes"], lesson.roster, extrasAt);
    fillStores(story, extras["stores"], map.places, extrasAt);
    // Uses the starting year that buildScenario has put into the story.
    addCaptain(story, extras["captain"], map.places, story.info.syear, extrasAt, phrases);
    fixOptions(story.settingconstraint, extras["options"]);
    story.cfg.aiattackmonth = extras["attackmonth"].asInt();
    story.cfg.cugroupin = false;
    // Leaves house 1 as the only choice and overrides the selectable flag of every other force in
    // the scenario.
    for (const auto& [id, fix] : story.groupfix) fix->selectable = id == 1;
    addScript(story, folder / "main.js");
    return story;
}

}  // namespace pack
