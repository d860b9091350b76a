// The hero object: bounded and unbounded writes, names, spouses and the lists it hands out.
#include "state/records/hero.h"

#include "rules/effects/items.h"
#include "script/host/proxies/records_world.h"
#include "setup/linking/link_records.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/rule_lookups.h"

namespace {

class Hero : public RecordsTest {
protected:
    Hero() {
        world.editHero(2).info([](HeroInfo& info) { info.likehero = {3, 4}; });
        open();
        run("var master = Story.GetHero(1); var h = Story.GetHero(2);");
    }
};

TEST_F(Hero, LoyaltyMeritAndHealthKeepWithinTheirBounds) {
    EXPECT_EQ(run("h.loyalty = 300; h.exp = 70000; h.hp = 120; [h.loyalty, h.exp, h.hp];"),
              "[255, 60000, 100]");
    EXPECT_EQ(run("h.loyalty = 150; h.hp = -3; [h.loyalty, h.hp];"), "[150, 0]");
    EXPECT_EQ(run("h.dyear = 9999; h.like = -40; [h.dyear, h.like];"), "[9999, -40]");
    // A growth that a loaded game could not hold would cost the player his save.
    EXPECT_EQ(run("h.tong_add = 5000; h.mei_add = -2147483648; [h.tong_add, h.mei_add];"), "[1000, -1000]");
}

TEST_F(Hero, RenamingTheMasterRenamesHisForce) {
    run("master.name_f = 'Cao'; master.name_l = 'Cao'; h.name_f = 'Xu';");
    EXPECT_EQ(run("master.name;"), "CaoCao");
    EXPECT_EQ(world.force(1).Name(), "CaoCao");
    EXPECT_EQ(run("h.name_ext = 'Mengde'; var names = [h.name_ext, h.name]; names;"),
              "[Mengde, Xu" + world.hero(2).heroinfo->lnames.at("zh") + "]");
    EXPECT_EQ(world.force(1).Name(), "CaoCao");
    EXPECT_THAT(run("h.name_f = null;"), testing::StartsWith("error:"));
}

TEST_F(Hero, ASpouseIsRecordedOnOneSideOnly) {
    run("h.mateid = 4;");
    EXPECT_EQ(world.hero(2).wi, &world.hero(4));
    EXPECT_EQ(world.hero(4).wiid, 0);
    EXPECT_EQ(run("h.mateid = 777; h.mateid;"), "777");  // nobody has that id, and it is kept
    EXPECT_EQ(world.hero(2).wiid, 777);
    EXPECT_EQ(world.hero(2).wi, nullptr);
}

// The game keeps, until he comes, who named him; one who names him no more is not kept.
TEST_F(Hero, ASpouseYetToComeIsAwaitedWhileHeIsNamed) {
    const auto awaiting = [](int id) {
        const auto waiting = Datacenter::curGame->m_kin_awaited.find(id);
        return waiting == Datacenter::curGame->m_kin_awaited.end() ? HeroList{} : waiting->second;
    };
    run("h.mateid = 777; h.mateid = 778;");
    EXPECT_THAT(awaiting(777), testing::IsEmpty());
    EXPECT_THAT(awaiting(778), testing::ElementsAre(&world.hero(2)));

    world.hero(2).heroinfo->followid = 779;  // as a patron who is yet to come
    Datacenter::kinOf(world.hero(2), 779);
    run("h.mateid = 779; h.mateid = 4;");
    EXPECT_THAT(awaiting(778), testing::IsEmpty());
    EXPECT_THAT(awaiting(779), testing::ElementsAre(&world.hero(2)));
    EXPECT_EQ(world.hero(2).wi, &world.hero(4));
}

TEST_F(Hero, ABonusRaisesTheAttributeAndNotTheBase) {
    const int tong = world.hero(2).Tong();
    run("h.tong_add = h.tong_add + 10;");
    EXPECT_EQ(run("h.tong;"), std::to_string(tong + 10));
    EXPECT_EQ(run("h.tong_base;"), std::to_string(world.hero(2).heroinfo->tong));
}

TEST_F(Hero, ItsItemsFollowTheRulesAndItsLikesStayAsTheyWere) {
    run("var items = master.itemids; var likes = h.likeheros;");
    world.run([&] {
        LogicHelper::itemLeave(world.item(2));
        LogicHelper::itemJoin(world.item(2), world.hero(1));
    });
    world.hero(2).heroinfo->likehero = {};
    EXPECT_EQ(run("var lists = [items, likes, h.likeheros]; lists;"), "[[1, 2], [3, 4], [3, 4]]");
}

TEST_F(Hero, ANewSkillBringsItsRuleRecord) {
    const CONST::SKILLID skill = Datacenter::getSkillids().front();
    run("h.skillid = " + std::to_string(static_cast<int>(skill)) + ";");
    EXPECT_EQ(world.hero(2).skillInfo, Datacenter::getSkillInfo(skill));
    EXPECT_TRUE(world.hero(2).hasSkill(skill));
    run("h.skillid = 0;");
    EXPECT_FALSE(world.hero(2).hasSkill(skill));
}

// What he was born with belongs to the scenario, which a loaded game reads afresh.
TEST_F(Hero, WhatAScriptChangesOfHisBirthOutlastsASave) {
    const CONST::SKILLID skill = Datacenter::getSkillids().front();
    run("h.name_f = 'Xu'; h.name_alias = 'Tiger'; h.male = false; h.faceid = 'def:9'; h.dyear = 260; h.like "
        "= 12;"
        " h.skillid = " +
        std::to_string(static_cast<int>(skill)) + ";");
    const std::string written =
        run("var birth = [h.name, h.name_alias, h.male, h.faceid, h.dyear, h.like, "
            "h.skillid]; birth;");
    saveAndReload();
    run("var h = Story.GetHero(2);");
    EXPECT_EQ(run("var birth = [h.name, h.name_alias, h.male, h.faceid, h.dyear, h.like, h.skillid]; birth;"),
              written);
    EXPECT_EQ(world.hero(2).skillInfo, Datacenter::getSkillInfo(skill));
    EXPECT_EQ(run("Story.GetHero(3).name;"), world.hero(3).storedName());
}

// A save holds every hero's names, so that thousands of heroes with long ones would make a save that the
// load refuses.
TEST_F(Hero, ATextTooLongToBeSavedIsRefusedAndTheOldOneKept) {
    for (const char* field : {"name_f", "name_l", "name_ext", "name_alias", "faceid"}) {
        SCOPED_TRACE(field);
        const std::string member = std::string("h.") + field;
        const std::string before = run(member + ";");
        EXPECT_EQ(run(member + " = 'x'.repeat(4097);"), "error: The text is too long.");
        EXPECT_EQ(run(member + ";"), before);
        EXPECT_EQ(run(member + " = 'x'.repeat(4096); " + member + ".length;"), "4096");
    }
}

TEST_F(Hero, WhatItCannotWriteItReads) {
    EXPECT_EQ(
        run("h.state = 7; h.groupid = 2; h.curarmyid = 0; [h.state, h.groupid, h.curarmyid, h.taskid];"),
        "[3, 1, 1, 0]");
    EXPECT_EQ(world.hero(2).state, CONST::HEROSTATE::YIBAN);
}

}  // namespace
