/*
 * Exercises the settings from their file on disk up to the typed getters, and then the rewards and
 * the command line. Most Preference tests change a value or the file and call Retrieve(), which
 * reads the file again, so what a getter then returns shows what really reached the disk. The
 * tests of failing writes go to SettingsStore directly, because there the listener for failures is
 * registered.
 */
#include <gmock/gmock.h>

#include "base/command_line.h"
#include "base/files.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/rewards.h"
#include "base/settings_store.h"
#include "support/failing_disk.h"
#include "support/temp_dir.h"

namespace {

void startWithSettings(std::string_view text) {
    Files::write(Platform::dataDir() / "settings.json", text);
    Preference::Retrieve();
}

TEST(Preference, SomeSettingsAreWrittenAtOnceAndTheRestBySave) {
    // The volume is changed in memory and lost at Retrieve(), which brings back 0.5, while the
    // list is on disk as soon as it is set. After Save() the volume survives too, cut from 1.7 to
    // 1.
    Preference::setBGM_volume(1.7f);
    Preference::setResList({3, 1, 7});
    Preference::Retrieve();
    EXPECT_EQ(Preference::BGM_volume(), 0.5f);
    EXPECT_THAT(Preference::ResList(), testing::ElementsAre(3, 1, 7));

    Preference::setBGM_volume(1.7f);
    Preference::setMsgListShowMySBN(true);
    Preference::Save();
    Preference::Retrieve();
    EXPECT_EQ(Preference::BGM_volume(), 1);
    EXPECT_TRUE(Preference::msgListShowMySB1() && Preference::msgListShowMySBN());
    EXPECT_FALSE(Preference::msgListShowEnemy());
}

TEST(Preference, OddStoredValuesAreMended) {
    // Each value is mended by itself: 2 becomes 1, the empty and the non-numeric list items are
    // dropped, and a word where a number belongs gives 2.
    startWithSettings(R"({"gfx_mapdetail":2,"res_list":"3,,x,7","auto_save":"often"})");
    EXPECT_EQ(Preference::GfxMapDetail(), 1);
    EXPECT_THAT(Preference::ResList(), testing::ElementsAre(3, 7));
    EXPECT_EQ(Preference::AutoSaveOption(), 2);
}

TEST(Preference, ADamagedFileIsSetAside) {
    startWithSettings("{oops");
    EXPECT_EQ(Preference::SysLanguage(), "unknown");
    EXPECT_EQ(Files::read(Platform::dataDir() / "settings.json.damaged"), "{oops");
}

// A file of 100 MB once held the start for 8 seconds while it was read.
TEST(Preference, AFileFarLargerThanAnySettingsIsSetAsideUnread) {
    // Empties the list of files set aside earlier, so that the count below is of this test alone.
    Files::takeSetAside();
    // The text is valid JSON that names a language, so getting "unknown" shows that the file was
    // refused for its size of over 2 MB.
    const std::string swollen = R"({"sys_language":"en","pad":")" + std::string(2 << 20, 'x') + "\"}";
    startWithSettings(swollen);
    EXPECT_EQ(Preference::SysLanguage(), "unknown");
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of 2 MB on a failure.
    EXPECT_TRUE(Files::read(Platform::dataDir() / "settings.json.damaged") == swollen);
    const std::vector<Files::SetAside> told = Files::takeSetAside();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].file.filename(), "settings.json");
}

TEST(Preference, AFailedWriteKeepsTheOldFileAndIsToldOnceUntilOneSucceeds) {
    const std::filesystem::path file = Platform::dataDir() / "settings.json";
    SettingsStore::set("kept", 1);
    const std::optional<std::string> before = Files::read(file);
    std::vector<std::string> told;
    SettingsStore::onWriteFailure([&](const std::string& reason) { told.push_back(reason); });
    {
        const FullDisk disk(10);
        SettingsStore::set("lost", std::string(100, 'x'));
        SettingsStore::set("also lost", 2);
    }
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(Files::read(file), before);
    EXPECT_EQ(SettingsStore::getInt("also lost"), 2);  // until the program ends

    // A write that succeeds arms the notice again, so the next failure is the second one told.
    SettingsStore::set("written", 3);
    const TempDir elsewhere;
    Platform::setDataDir(unwritableFolder(elsewhere.path()));
    SettingsStore::set("lost", 4);
    EXPECT_EQ(told.size(), 2u);
    // The listener holds a reference to the local list, so it must be taken out before the test
    // returns.
    SettingsStore::onWriteFailure({});
}

TEST(Preference, AFailedWriteBeforeAnyoneListensIsToldAtTheNext) {
    // A successful write first, so that no failure from before counts as already told.
    SettingsStore::set("written", 0);
    const TempDir elsewhere;
    Platform::setDataDir(unwritableFolder(elsewhere.path()));
    SettingsStore::set("unheard", 1);  // as the language is chosen, before the game shows anything
    std::vector<std::string> told;
    SettingsStore::onWriteFailure([&](const std::string& reason) { told.push_back(reason); });
    SettingsStore::set("heard", 2);
    SettingsStore::set("not again", 3);
    EXPECT_EQ(told.size(), 1u);
    SettingsStore::onWriteFailure({});
}

TEST(Preference, ThreadsNeedMoreThanTwoProcessors) {
    for (const int processors : {2, 8}) {
        Platform::setFacts({.processorCount = processors});
        Preference::Retrieve();
        EXPECT_EQ(Preference::MultiThreadingEnable(), processors == 8);
        // Asking for threads does not help on two processors: the getter still says no.
        Preference::setMultiThreadingEnable(true);
        EXPECT_EQ(Preference::MultiThreadingEnable(), processors == 8);
    }
}

TEST(Rewards, LastUntilTheNextTurn) {
    Rewards::add(REWARDS_TYPE::ADD_CRITICAL_RATE);
    EXPECT_TRUE(Rewards::exist(REWARDS_TYPE::ADD_CRITICAL_RATE));
    Rewards::nextXun();
    EXPECT_FALSE(Rewards::exist(REWARDS_TYPE::ADD_CRITICAL_RATE));
    EXPECT_EQ(Rewards::GetRewardItem(REWARDS_TYPE::ADD_JIMOU_RATE), nullptr);
}

TEST(CommandLine, ReadsOptionsAndRefusesMistakes) {
    const auto parse = [](const std::vector<std::string>& words) {
        return CommandLine({{"--seed", "N", ""}}, words);
    };
    // --data-dir is understood without being in the list of options, and it takes effect during
    // parsing. A value may begin with a dash, as -4 does.
    EXPECT_EQ(parse({"--data-dir", "/somewhere", "--seed", "-4"}).number("--seed"), -4);
    EXPECT_EQ(Platform::dataDir(), "/somewhere");
    EXPECT_THROW(parse({"--sed", "4"}), UsageError);
    EXPECT_THROW(parse({"--seed"}), UsageError);
    // Parsing accepts any word as a value; it is number() that refuses one that is no number.
    EXPECT_THROW(parse({"--seed", "x"}).number("--seed"), UsageError);
}

}  // namespace
