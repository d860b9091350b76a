// The packed scenarios, started as the game starts them.
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/resources.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "base/unicode.h"
#include "setup/consistency.h"
#include "setup/name_pool.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/startup.h"
#include "state/map/paths.h"
#include "state/records/building.h"
#include "state/records/event.h"
#include "state/records/fix.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/hero_info.h"
#include "state/records/options.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/lookups.h"

namespace {

using Datacenter::curGame;

// Every repair announces itself; any other warning means that one of them, or the check, found something.
void expectNoComplaint(const Log::Capture& log) {
    EXPECT_TRUE(log.contains("FIXDATA CHECK FINISHED"));
    for (const std::string& line : log.warnings) EXPECT_TRUE(line.starts_with("FIX START")) << line;
    for (const std::string& line : log.errors) ADD_FAILURE() << line;
}

class BuiltInGames : public testing::Test {
protected:
    void SetUp() override { Datacenter::initOnce(); }
};

class BuiltInScenario : public BuiltInGames, public testing::WithParamInterface<int> {};

TEST_P(BuiltInScenario, LinksWithoutRepairAndIsFitForWar) {
    const Log::Capture log;
    Datacenter::loadStory(GetParam(), false);
    Datacenter::check_db();
    expectNoComplaint(log);

    const std::size_t forces = curGame->groups.size();
    EXPECT_EQ(curGame->relations.size(), forces * (forces - 1) / 2);
    EXPECT_GT(std::ranges::count(curGame->citys, 0, &DataCity::groupid), 0);
    // At Guandu the lesser forces start with thinner garrisons, so that the war comes to an end.
    const bool thinned = GetParam() == 4;
    for (const DataCity* city : curGame->citys) {
        for (const auto& [id, hero] : city->herolist) EXPECT_EQ(hero->groupid, city->groupid) << hero->Name();
        if (city->groupid == 0 || !city->isFrontLine()) continue;
        SCOPED_TRACE(city->Name());
        EXPECT_GE(city->herolist.size(), 5u);
        EXPECT_GE(city->soldier, thinned ? 15000 : 20000);
        EXPECT_GE(city->food, 13375);
        EXPECT_GE(city->weapons.at(CONST::WEAPON::QIANG), thinned ? 4500 : 5000);
    }
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInScenario, testing::Range(1, 9));

// The computer counts a facility's garrison when it has a building, and sends out a bandit chief who is in no
// army when he is at work; the rules say "a facility of the class of strongholds" and "any hero of the band
// in no army". In every scenario these are the same facilities and the same heroes.
TEST_P(BuiltInScenario, TheComputersShortcutsMeanWhatTheRulesSay) {
    Datacenter::loadStory(GetParam(), false);
    for (const DataSheshi* sheshi : Datacenter::getSheshis()) {
        EXPECT_EQ(sheshi->sheshiinfo->classs == CONST::SHESHICLASS::FIXED, sheshi->building != nullptr)
            << sheshi->DebugName();
    }
    int chiefs = 0;
    for (const DataGroup* bandits :
         Datacenter::getGroups([](const DataGroup& g) { return g.isRobber(); }, true)) {
        for (const DataHero* hero : Datacenter::getHerosEx(
                 [&](const DataHero& hero) { return hero.groupid == bandits->id && !hero.isCurInArmy(); })) {
            EXPECT_TRUE(hero->isWork()) << hero->DebugName();
            ++chiefs;
        }
    }
    EXPECT_GT(chiefs, 0);
}

// The {$name} variables of a text.
std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) + 1 - open));
    return found;
}

// The records hold a scenario's texts in Chinese; the phrases give them in the other languages.
void expectEveryLanguage(const Json& phrases, const std::string& chinese, const std::string& where) {
    for (const char* language : {"en", "jp", "kr"}) {
        const Json& text = phrases[chinese][language];
        if (!text.isString() || text.asString().empty()) {
            ADD_FAILURE() << where << " has no " << language << " text: " << chinese;
            continue;
        }
        EXPECT_EQ(placeholdersOf(text.asString()), placeholdersOf(chinese)) << where << " in " << language;
    }
}

// Every text of an event that the game shows: messages, talks, the options of a choice and a state's name.
void collectShownTexts(const Json& node, std::vector<std::string>& texts) {
    if (node.isArray()) {
        for (const Json& element : node.items()) collectShownTexts(element, texts);
        return;
    }
    if (!node.isObject()) return;
    const Json& kind = node["k"];
    const Json& value = node["v"];
    if (kind == Json("msg") || kind == Json("talk"))
        for (const Json& text : value["msgs"].items()) texts.push_back(text.asString());
    else if (kind == Json("option")) texts.push_back(value["title"].asString());
    else if (kind == Json("group") && value["cmd"] == Json(1)) texts.push_back(value["val"].asString());
    else collectShownTexts(value, texts);
}

class BuiltInTexts : public BuiltInGames, public testing::WithParamInterface<int> {};

TEST_P(BuiltInTexts, AreWrittenInEveryLanguage) {
    const Json phrases = Json::parse(Resources::read("database/phrases").value());
    Datacenter::loadStory(GetParam(), false);
    const DataStory& story = *curGame->story;
    expectEveryLanguage(phrases, story.info.title, "the title");
    expectEveryLanguage(phrases, story.info.description, "the description");
    for (const DataGroup* force : curGame->groups) {
        if (!force->groupfix->detail.empty())
            expectEveryLanguage(phrases, force->groupfix->detail, "a force");
        if (!force->guohao.empty()) expectEveryLanguage(phrases, force->guohao, "a state's name");
    }
    for (const auto& [id, event] : story.events) {
        expectEveryLanguage(phrases, event.title, "an event's title");
        std::vector<std::string> texts;
        collectShownTexts(event.actions, texts);
        for (const std::string& text : texts) expectEveryLanguage(phrases, text, "the event " + event.title);
    }
    int biographies = 0;
    for (const auto& [id, info] : story.herofix) {
        if (!info->legends.find("en")) continue;
        ++biographies;
        for (const char* language : {"jp", "kr"}) {
            const std::string* text = info->legends.find(language);
            EXPECT_TRUE(text && !text->empty()) << "officer " << id << " has no biography in " << language;
        }
    }
    EXPECT_GT(biographies, 0);
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInTexts, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 100));

// The languages in which a text is written, in the order of their codes.
std::vector<std::string> writtenIn(const LanguageTexts& texts) {
    std::vector<std::string> languages;
    for (const auto& [language, text] : texts)
        if (!text.empty()) languages.push_back(language);
    std::ranges::sort(languages);
    return languages;
}

TEST_P(BuiltInTexts, GiveEveryOfficersLifeAndCourtesyNameInAllFourLanguagesOrInNone) {
    const std::vector<std::string> none, all{"en", "jp", "kr", "zh"};
    const auto allOrNone = testing::AnyOf(none, all);
    Datacenter::loadStory(GetParam(), false);
    int courtesyNames = 0;
    for (const auto& [id, info] : curGame->story->herofix) {
        LanguageTexts life = info->legends;  // the Chinese is kept apart, in the book of legends
        if (const FixHeroLegends* builtIn = Datacenter::fixlegends->legends.find(id))
            life.set("zh", builtIn->zh);
        EXPECT_THAT(writtenIn(life), allOrNone) << info->Name() << "'s life";
        EXPECT_THAT(writtenIn(info->names_ext), allOrNone) << info->Name() << "'s courtesy name";
        if (!nameIn(info->names_ext).empty()) ++courtesyNames;
    }
    EXPECT_GT(courtesyNames, 0);
}

// Whether every letter of a name is one of the script in which the language writes names.
bool inScriptOf(const std::string& language, const std::string& name) {
    const auto fits = [&](char32_t c) {
        if (language == "kr") return c >= 0xAC00 && c <= 0xD7A3;  // Hangul syllables
        if (language == "en") return c < 0x250;                   // Latin, with the apostrophe of Che'er
        return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000;
    };
    const std::u32string letters = Unicode::toUtf32(name);
    return !letters.empty() && std::ranges::all_of(letters, fits);
}

TEST_F(BuiltInGames, NameChildrenInThePlayersLanguage) {
    const std::string usual = Translate::Language();
    for (const char* language : {"zh", "en", "jp", "kr"}) {
        Translate::setLanguage(language);
        Datacenter::loadStory(8, false);
        for (const DataHero* hero : curGame->heros) {
            const std::string* given = hero->heroinfo->lnames.find(language);
            if (hero->isRobber() || !given || given->empty()) continue;  // Diaochan has one name in English
            EXPECT_TRUE(inScriptOf(language, *given)) << hero->Name() << " in " << language;
        }
        for (int child = 0; child < 20; ++child) {
            const std::string given = Datacenter::GetRandomLastName();
            EXPECT_TRUE(inScriptOf(language, given)) << given << " in " << language;
        }
    }
    Translate::setLanguage(usual);
}

TEST_F(BuiltInGames, EveryCityHasAPathToEachNeighbour) {
    Datacenter::loadStory(8, false);
    for (const DataCity* city : curGame->citys)
        for (const DataCity* neighbour : city->nbslist)
            EXPECT_TRUE(MapData::calcL2Path(
                {.source = city->sheshi->xy, .dest = neighbour->sheshi->xy, .avoidNansuo = true}))
                << city->Name() << " to " << neighbour->Name();
}

TEST_F(BuiltInGames, ComeBackFromASaveUnchanged) {
    Datacenter::loadStory(3, false);
    tasks::run([] { Datacenter::saveAsync(1); });
    const std::string saved = toJsonText(*curGame);

    const Log::Capture log;
    Datacenter::loadRawSaves();
    Datacenter::loadSave(1);
    expectNoComplaint(log);
    EXPECT_TRUE(toJsonText(*curGame) == saved);  // too long to print
}

TEST_F(BuiltInGames, TheLargestRandomGameBuilds) {
    const Log::Capture log;
    Datacenter::randomStory({.group_num = 35, .hero_num = 20});
    Datacenter::check_db();
    expectNoComplaint(log);

    EXPECT_EQ(curGame->groups.size(), 35u);
    for (const DataGroup* force : curGame->groups) {
        EXPECT_FALSE(force->groupfix->robber);
        EXPECT_EQ(std::ranges::count(curGame->heros, force->id, &DataHero::groupid), 20);
    }
}

}  // namespace
