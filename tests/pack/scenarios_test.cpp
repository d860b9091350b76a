// How the packer derives scenarios from careers, and what it refuses.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pack/content_copy.h"
#include "pack/rules/rule_tables.h"
#include "pack/scenarios/scenario.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"

namespace pack {
namespace {

using enum CONST::HEROSTATE;

// Numbers of forces as they appear in groupid. The sources write the forces by key instead, so
// "cao" in an event must come out as 1 and "liubei" as 2.
constexpr int kCao = 1;
constexpr int kLiuBei = 2;
constexpr int kYuanShao = 4;

// The sources as they are in `content`, and one scenario derived from them.
struct Derived {
    // The order of the members decides the order of reading: phrases, then the chronicle that adds
    // to them, then the story that needs both. All files are read before the constructor returns,
    // so a temporary copy of the content is enough.
    Derived(const ContentCopy& content, int id)
        : chronicle(readChronicle(content.path(), readPlaces(content.path() / "map"), phrases)),
          story(buildScenario(id, openScenario(id, content.path(), chronicle, phrases),
                              readRules(content.path() / "rules", phrases), {})) {}

    // The name must be in the roster, spelled as in officers.csv, because the result of the search
    // is used unchecked.
    int idOf(std::string_view name) const { return chronicle.roster.find(name)->id(); }
    // What changes during play, such as state, group and place; info() gives the officer's fixed
    // data, such as his years and his blood.
    const DataHero& hero(std::string_view name) const { return *story.heros.find(idOf(name)); }
    const HeroInfo& info(std::string_view name) const { return *story.herofix.at(idOf(name)); }

    Phrasebook phrases;
    Chronicle chronicle;
    DataStory story;
};

TEST(DerivedScenario, OfficersStandWhereTheirCareersHaveBroughtThem) {
    const Derived guandu(ContentCopy(), 4);
    const struct {
        const char* name;
        CONST::HEROSTATE state;
        // 0 means that he serves no force. In this list that goes with the dead, the free, the
        // undiscovered and those who have not yet appeared.
        int force;
    } cases[] = {
        {"Cao Cao", MASTER, kCao},
        {"Zhang Liao", YIBAN, kCao},    // the fourth house he served
        {"Gao Lan", YIBAN, kYuanShao},  // changes sides later in the starting year
        {"Zhao Yun", YIBAN, kLiuBei},   // free by his career, but posted by hand
        {"Lü Bu", DEAD, 0},
        {"Meng Huo", ZAIYE, 0},  // his house is not on the map
        {"Xu Shu", WEIFAXIAN, 0},
        {"Cao Pi", WEIDENGCHANG, 0},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(guandu.hero(expected.name).state, expected.state) << expected.name;
        EXPECT_EQ(guandu.hero(expected.name).groupid, expected.force) << expected.name;
    }
    // An officer without a force still has a place, here the one that his career puts him in.
    EXPECT_EQ(guandu.hero("Xu Shu").sheshiid, guandu.chronicle.places.find("xiangyang")->id);
}

TEST(DerivedScenario, BondsPatronsAndTreasuresFollowTheYear) {
    const Derived guandu(ContentCopy(), 4);
    EXPECT_EQ(guandu.hero("Guan Yu").brid, 636);
    // Liu Bei carries the number too, so brid marks a group of sworn brothers and is not a link
    // from one man to another.
    EXPECT_EQ(guandu.hero("Liu Bei").brid, 636);
    EXPECT_EQ(guandu.hero("Cao Cao").wiid, guandu.idOf("Lady Bian"));
    EXPECT_EQ(guandu.hero("Lady Zhen").wiid, 0);  // her husband is still a boy
    EXPECT_EQ(guandu.info("Cao Pi").followid, guandu.idOf("Cao Cao"));
    EXPECT_EQ(guandu.info("Zhuge Liang").followid, 636);
    // Blood is one number for a whole family, so relatives of different generations compare equal.
    EXPECT_EQ(guandu.info("Cao Rui").blood, guandu.info("Cao Ren").blood);

    const DataItem& redHare = *guandu.story.items.find(1);
    const DataItem& skyPiercer = *guandu.story.items.find(19);
    EXPECT_EQ(redHare.ownerid, 99);
    // A treasure is either with an officer or in a place: item 1 has owner 99, who is Guan Yu,
    // while item 19 has owner 0 and lies in xiapi.
    EXPECT_EQ(skyPiercer.ownerid, 0);
    EXPECT_EQ(skyPiercer.sheshiid, guandu.chronicle.places.find("xiapi")->id);
}

TEST(DerivedScenario, OutsideTimeEveryoneLivesAndServesHisLongestMaster) {
    const Derived gathering(ContentCopy(), 8);
    EXPECT_EQ(gathering.hero("Jiang Wei").groupid, kLiuBei);
    EXPECT_EQ(gathering.hero("Pang Hui").groupid, kCao);
    for (const Officer& officer : gathering.chronicle.roster) {
        // Officers without a career have no master to derive, so nothing is expected of them.
        if (officer.career.empty()) continue;
        const HeroInfo& info = gathering.info(officer.name);
        EXPECT_NE(gathering.hero(officer.name).state, DEAD) << officer.name;
        // Reckoned from the year 250: he is at least 18 years old, since he was born by 232, and
        // has 40 years or more before him.
        EXPECT_TRUE(info.byear <= 250 - 18 && info.ayear <= 250 && info.dyear >= 290) << officer.name;
    }
}

TEST(DerivedScenario, AnEventBecomesTheNodesThatTheGamePlays) {
    const ContentCopy content;
    // The new event goes in right after the opening bracket, ahead of the scenario's own events,
    // and its closing comma joins it to them. That is why it is found under number 1 below.
    content.replace("scenarios/8.json", R"("events": [)", R"("events": [
        {"title": ["测试", "Test", "テスト", "테스트"], "player": "liubei", "when": ["env.year >= 251", "Guan Yu serves liubei"], "do": [
          ["choose", ["甲", "A", "甲", "가", [["truce", "cao", "liubei", 6]]],
                    ["乙", "B", "乙", "나", [["joins", "Zhang Fei", "cao"]]]]]},)");
    const Derived derived(content, 8);
    const EventInfo& event = derived.story.events.at(1);

    EXPECT_EQ(event.title, "测试");
    EXPECT_EQ(event.groupid, kLiuBei);
    // The two written conditions become one "and" node. The comparison of the year stays a single
    // test, but "Guan Yu serves liubei" turns into two: his group must be 2, and his state must be
    // 3 or lower. Being counted in the group is not enough.
    EXPECT_EQ(event.conditions, Json::parse(R"({"k": "and", "v": [
        {"k": "me", "v": [{"k": "obj", "v": "env.year"}, {"k": "value", "v": "251"}]},
        {"k": "and", "v": [{"k": "eq", "v": [{"k": "obj", "v": "hero.99.groupid"}, {"k": "value", "v": "2"}]},
                           {"k": "le", "v": [{"k": "obj", "v": "hero.99.state"}, {"k": "value", "v": "3"}]}]}]})"));
    // The branches of the choice are laid out one after another in a flat list, and goto is an
    // index into it. The select is 0, the truce 1 and its exit 2, so the second option jumps to 3,
    // where Zhang Fei, 433, joins force 1. Without the exit at 2 the first branch would run on
    // into the second.
    EXPECT_EQ(event.actions, Json::parse(R"([
        {"k": "select", "v": [{"k": "option", "v": {"title": "甲", "goto": 1}},
                              {"k": "option", "v": {"title": "乙", "goto": 3}}]},
        {"k": "relation", "v": {"cmd": 1, "state": 2, "groupid1": 1, "groupid2": 2, "stoptime": 6}},
        {"k": "exit", "v": ""},
        {"k": "hero", "v": {"cmd": 13, "heroid": 433, "val": 1}},
        {"k": "exit", "v": ""}])"));
}

TEST(DerivedScenario, AnEventWaitsForAnyHappeningThatTheGameFires) {
    const struct {
        // Names in angle brackets give way to numbers: a force's key to its group, an officer's
        // name to his id. The dots, the zeros, the count of turns and the pair 14,4 go through as
        // they are written.
        const char *written, *played;
    } cases[] = {
        {"t_story_lose", "t_story_lose"},
        {"t_sheshi_dead.0.0.<cao>", "t_sheshi_dead.0.0.1"},
        {"t_enter_xy.<Guan Yu>.14,4", "t_enter_xy.99.14,4"},
        {"t_army_dead.0.<Zhang Fei>", "t_army_dead.0.433"},
        {"t_sz_turn.<Guan Yu>.<Zhang Fei>.3", "t_sz_turn.99.433.3"},
    };
    for (const auto& [written, played] : cases) {
        const ContentCopy content;
        // The text passes through fmt::format, so doubled braces stand for the single ones of the
        // JSON and the lone {} takes the happening.
        content.replace(
            "scenarios/8.json", R"("events": [)",
            fmt::format(
                R"("events": [{{"title": ["测试", "Test", "テスト", "테스트"], "when": ["{}"], "do": [["dies", "Guan Yu"]]}},)",
                written));
        const Derived derived(content, 8);
        // Even a single condition is wrapped in "and", so the game meets the same outer node
        // however many were written.
        EXPECT_EQ(derived.story.events.at(1).conditions,
                  Json::parse(fmt::format(R"({{"k": "and", "v": [{{"k": "trigger", "v": "{}"}}]}})", played)))
            << written;
    }
}

TEST(DerivedScenario, BadSourcesAreRefusedWithFileLineAndReason) {
    const struct {
        // `reason` is only a part of the message. Several cases depend on the rest of the sources:
        // Dian Wei must be dead by scenario 4, Guo Jia must already have a post there, wan must
        // belong to another force, and lubu must have none. Changing that content can break a case
        // although the packer still works.
        const char *file, *from, *to, *reason;
    } cases[] = {
        {"officers/officers.csv", "father=Cao Song", "father=Cao Sung", "Cao Sung"},
        {"officers/officers.csv", "father=Cao Song", "father=Cao Pi", "not younger than Cao Pi"},
        {"officers/officers.csv", "184:han 190:cao", "190:han 184:cao", "career"},
        {"officers/officers.csv", "184:han 190:cao", "184:qiang", "714 to 762"},
        {"officers/officers.csv", ",Cao Pi,", ",Cao Cao,", "another Cao Cao"},
        {"officers/items.csv", "SKILL_ADD=QIANGYUN", "SKILL_ADD=LUCK", "LUCK"},
        {"scenarios/4.json", R"("Cheng Yu")", R"("Dian Wei")", "Dian Wei is dead"},
        {"scenarios/4.json", R"("Cheng Yu")", R"("Guo Jia")", "Guo Jia is posted twice"},
        {"scenarios/4.json", R"("nanpi": [])", R"("wan": [])", "belongs to two forces"},
        {"scenarios/4.json", R"("troops")", R"("troop")", "unknown member"},
        {"scenarios/4.json", R"(["cao", "sun", 45])", R"(["cao", "lubu", 45])", "not a force"},
        {"scenarios/4.json", "env.month >= 2", "env.moon >= 2", "cannot test"},
        {"scenarios/4.json", "env.month >= 2", "t_pk_turn.<Sun Ce>.<Cheng Yu>.1", "cannot test"},
        {"scenarios/4.json", "env.month >= 2", "t_enter_xy.<Sun Ce>.14", "cannot test"},
        {"scenarios/4.json", R"(["dies", "Sun Ce"])", R"(["dies"])", "not an action"},
        {"scenarios/4.json", R"("官渡の戦い", )", "", "Japanese and Korean"},
        {"scenarios/4.json", R"("十勝十敗", )", "", "Japanese and Korean"},
        {"scenarios/4.json", R"(["十胜十败", "Ten victories", "十勝十敗", "십승십패"])", R"("Ten victories")",
         "Japanese and Korean"},
        {"scenarios/4.json", R"(, "자원이 왔으니 내 일은 이루어졌다!")", "", "Japanese and Korean"},
        {"scenarios/4.json", R"("장군께서 저를)", R"("{$name} 장군께서 저를)",
         "kr text has other placeholders"},
        {"scenarios/4.json", R"("子遠が来たからには、わが事は成ったも同然！")", R"("")",
         "Japanese and Korean"},
        {"officers/biographies.csv",
         ",유비의 양자. 굳세고 사나우며 무예가 있었다. 관우를 구하지 않고 상용마저 잃어 죽음을 받았다.", ",",
         "kr is empty"},
    };
    for (const auto& [file, from, to, reason] : cases) {
        const ContentCopy content;
        content.replace(file, from, to);
        // Scenario 4 is built even where an officer or treasure table is spoilt, because the
        // constructor reads those tables on the way to it.
        const std::string fault = content.faultIn([&] { Derived(content, 4); });
        const std::string place = std::string(file) + ":";
        // After the file's name and a colon a digit must follow, so a fault without a line number
        // fails. If the message ends at the colon, the index equals the string's length and gives
        // a null character, which is no digit.
        EXPECT_TRUE(fault.starts_with(place) && std::isdigit(fault[place.size()]))
            << to << " gave: " << fault;
        EXPECT_NE(fault.find(reason), std::string::npos) << to << " gave: " << fault;
    }
}

}  // namespace
}  // namespace pack
