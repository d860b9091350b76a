/*
 * Checks the questions that rules and panels put to the loaded game: lists, walks over buildings,
 * limits, dates, and the texts made from them. Tests on `Store` describe their records first, call
 * `world.start()`, and then ask; changes made after the start go to the live game. The tests of
 * labels, references and words need no world. No text table is loaded, so many labels appear as
 * their keys. Language and word list are global, and the tests that change them put them back.
 */
#include <gmock/gmock.h>

#include "base/scoped.h"
#include "base/translate.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "state/text/word_filter.h"
#include "support/world.h"

using namespace CONST;
using namespace Datacenter;
using testing::ElementsAre;

namespace {

// A new one is built for each test, so every test starts from two untouched realms: cities 1 and
// 2, with heroes 1 and 2 in force 1 and heroes 3 and 4 in force 2.
struct Store : testing::Test {
    Store() { world.addTwoRealms(); }
    World world;
};

TEST_F(Store, ListsLeaveOutInactiveForcesAndTheirHeroes) {
    world.editForce(2).inactive();
    world.addHero(5, 1).unattached();
    world.start();

    EXPECT_THAT(getGroups(), ElementsAre(&world.force(1)));
    EXPECT_EQ(getGroups({}, true).size(), 2);
    // Heroes 3 and 4 go with their inactive force, while hero 5, who has none, stays. `getHerosEx`
    // below goes by its condition alone and still finds 3 and 4.
    EXPECT_EQ(getHeros(), world.heroes({1, 2, 5}));
    EXPECT_EQ(getHerosEx([](const DataHero& hero) { return hero.id > 2; }), world.heroes({3, 4, 5}));
}

TEST_F(Store, BuildingsComeAsCitiesHarboursGatesUntilTheWalkIsEnded) {
    world.addGate(3, {14, 3});
    world.addHarbour(4, {14, 15});
    world.start();

    const auto visitedUntil = [](int last) {
        std::vector<int> ids;
        // The walk goes on while the callback returns true. The id is stored before it is
        // compared, so the building that ends the walk is in the list too; 0 matches none and
        // gives the whole walk.
        eachBuildings([&](const DataBuilding& building) { return ids.emplace_back(building.id) != last; });
        return ids;
    };
    EXPECT_THAT(visitedUntil(0), ElementsAre(1, 2, 4, 3));
    EXPECT_THAT(visitedUntil(2), ElementsAre(1, 2));
}

TEST_F(Store, ARemovedRecordStaysReadableWhenItsIdIsReused) {
    world.addArmy(1, {12, 8}, {2}).soldiers(1234);
    world.start();
    // This reference is used after the removal, so `remove` may only mark the record, and `add`
    // has to make a new one instead of filling the old.
    const DataArmy& fallen = world.army(1);

    world.game().armys.remove(1);
    const DataArmy& fresh = world.game().armys.add(1);
    EXPECT_TRUE(fallen.removed());
    EXPECT_EQ(fallen.soldier, 1234);
    EXPECT_FALSE(fresh.removed());
    EXPECT_THAT(getArmys(), ElementsAre(&fresh));
}

TEST_F(Store, AScenarioReplacesAllOfficesButOnlySomeSkills) {
    DataFix& patch = world.story().patch;
    patch.guanzhi[GUANZHI::NONE].id = GUANZHI::NONE;
    patch.guanzhi[GUANZHI{30}].id = GUANZHI{30};
    patch.skill[SKILLID::BAWANG].level = 9;
    world.start();

    // One office in the patch is enough to drop the whole standard table, so Captain is gone.
    // Skills are merged one by one: BAWANG is changed and HUWEI keeps its standard entry.
    EXPECT_EQ(getGuanzhiInfo(TestOffice::Captain), nullptr);
    EXPECT_THAT(getGuanzhiList(world.force(1)), ElementsAre(GUANZHI{30}));
    EXPECT_EQ(getSkillInfo(SKILLID::BAWANG)->level, 9);
    EXPECT_EQ(getSkillInfo(SKILLID::HUWEI)->name, "HUWEI");
}

TEST_F(Store, BuildingsHoldWhatTheirKindAllows) {
    world.editBuilding(1).speciality(CITYSPEC::DADUSHI);
    world.editForce(1).techs({TECHID::KUOZHANGANGGUAN});
    world.addHarbour(3, {14, 3}, 1);
    world.addHarbour(4, {14, 15});
    world.start();

    // `setSoldier` cuts 999999 down to the limit. DADUSHI lifts city 1 from 100000 to 150000.
    // Harbour 3 belongs to force 1, which has the technology, and holds 80000 against 50000 for
    // harbour 4, which was given no owner.
    for (const auto& [id, soldiers] : {std::pair{1, 150000}, {2, 100000}, {3, 80000}, {4, 50000}}) {
        world.building(id).setSoldier(999999);
        EXPECT_EQ(world.building(id).soldier, soldiers) << id;
    }
    EXPECT_EQ(world.facility(1).MaxHp(), 5000);
    EXPECT_EQ(world.facility(2).MaxHp(), 3000);
}

TEST_F(Store, AnIdleWorkshopIsFinishedAndUnused) {
    world.addFacility(SHESHITYPE::GONGFANG, {4, 11}, 1).unfinished();
    world.addFacility(SHESHITYPE::GONGFANG, {5, 11}, 1).with([](DataSheshi& shop) { shop.used = true; });
    world.addFacility(SHESHITYPE::GONGFANG, {6, 11}, 1);
    world.start();
    const DataCity& city = world.city(1);

    // The first workshop is unfinished and the second in use, so only the third, 1002, is free.
    EXPECT_EQ(city.getSpecSheshi(SHESHITYPE::GONGFANG, QUERY_NEIZHENG_SHESHI_STATE::FREE)->id, 1002);
    EXPECT_EQ(city.getSpecSheshi(SHESHITYPE::GONGFANG, QUERY_NEIZHENG_SHESHI_STATE::WORK)->id, 1001);
    EXPECT_EQ(city.getSpecSheshiCount(SHESHITYPE::GONGFANG, QUERY_SHESHI_COMPLETE::BUILDING), 1);
}

TEST_F(Store, TimeIsCountedAcrossYears) {
    world.start();
    world.setting().year = 201;
    world.setting().month = 3;
    world.setting().xun = 2;
    DataAllyGroup league;
    league.cyear = 200;
    league.cmonth = 11;
    league.time = 14;

    // From month 11 of 200 to month 3 of 201 is 4 months, and 14 - 4 leaves 10. The game has run
    // 14 months since the first of year 200; at three turns a month that is 42, and `xun` 2 makes
    // it 44.
    EXPECT_EQ(league.RemainMonth(), 10);
    EXPECT_EQ(world.game().monthGone(), 14);
    EXPECT_EQ(world.game().TurnGone(), 44);
}

TEST_F(Store, AVanishedTargetIsDescribedAsUnknown) {
    world.addGate(3, {14, 3}, 2);
    world.start();
    const auto target = [](TASKTYPE type, int id) {
        return ui_helper::taskTarget2Name(DataTask::createTask(1, 1, type, id, 1, 0));
    };

    EXPECT_EQ(target(TASKTYPE::JL_LIUYAN, 3), "Gate3");
    // This task packs two numbers into its target, one of them in the upper 16 bits. The next one
    // holds a force, which is named by its leader, hero 3.
    EXPECT_EQ(target(TASKTYPE::WJ_YUANJUN, 2 << 16 | 2), "City2");
    EXPECT_EQ(target(TASKTYPE::WJ_QINSHAN, 2), "Hero3");
    // Goes through all task types, so a new one that fails on a missing record is noticed here,
    // with its name in the message.
    for (const auto& [type, name] : enumNames(TASKTYPE{})) EXPECT_EQ(target(type, 999), "?") << name;
}

TEST(Labels, ValuesOutOfRangeHaveTheirFallbacks) {
    using namespace ui_helper;
    EXPECT_EQ(sb2str(0) + sb2str(1) + sb2str(9) + sb2str(10), "[0]①⑨[10]");
    EXPECT_EQ(heroHurtLevel2Str(HEROHURTLEVEL{7}), "<color=#ff0000ff>LABEL.DYING</color>");
    EXPECT_EQ(weaponCap2Str(WEAPONCAP{0}), "--");
    EXPECT_EQ(diff2str(STORYDIFF{5}), "5");
    EXPECT_EQ(heroYexin2str(INT_MIN), "err");
    // HOLD adds no text, so only the typhoon remains.
    EXPECT_EQ(cityZaihai2Str(ZAIHAI::HOLD) + cityZaihai2Str(ZAIHAI::JUFENG), "LABEL.TYPHOON");
    EXPECT_EQ(herotalk2str(HEROTALK{9}), "SZ.TOPIC_UNKNOWN") << "a text of the table, as every other label";
}

TEST(Labels, ADebateCardReadsDownItsFaceOnlyInChinese) {
    SzCardInfo card;
    card.id = SZ_CARD_ID{2};
    card.name = "Reason II";  // as a stored name reads without a text table
    EXPECT_EQ(ui_helper::szcardName(card), "道\n理\n(中)");
    // Has to stand before the switch to English, so that Chinese returns however the test is left.
    const Finally backToChinese([] { Translate::setLanguage(LANG::ZHS); });
    Translate::setLanguage(LANG::EN);
    EXPECT_EQ(ui_helper::szcardName(card), "Reason II");
}

TEST(References, GiveTheirNumber) {
    EXPECT_EQ(getDefId("def:12"), 12);
    EXPECT_EQ(getXXXId("res:7:extra"), 7);
    // In turn: no prefix, no number, and something other than a colon after the number.
    for (const char* bad : {"12", "def:", "def:1x"})
        EXPECT_THROW(getXXXId(bad), std::invalid_argument) << bad;
}

TEST(WordFilter, MasksListedWordsAndIgnoresEmptyOnes) {
    setInvalidWords({"奸贼", "", "aba"});
    EXPECT_FALSE(InvalidWordCheck("忠臣 ABA"));
    // Characters are masked, not bytes, so 奸贼 gives two asterisks. The two matches in "ababa"
    // overlap, at 0 and at 2, and together cover all five letters. In the next line a single match
    // masks the whole text.
    EXPECT_EQ(InvalidWordCheckAndReplase("此奸贼 ababa!"), "此** *****!");
    EXPECT_EQ(InvalidWordCheckAndReplase2("此奸贼也"), "****");
    EXPECT_EQ(InvalidWordCheckAndReplase2("忠臣"), "忠臣");
    setInvalidWords({});
}

}  // namespace
