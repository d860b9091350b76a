/*
 * Checks what is settled at the start of the program: the release channel, the language, the
 * server root and the state of the disk cache. Platform facts, preferences and settings are set
 * through static calls and outlive a test, so the tests first set those they depend on. The cache
 * tests go through real files in the data folder.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/settings_store.h"
#include "base/translate.h"
#include "services/cache/cache_manager.h"
#include "services/release/release_version.h"
#include "state/records/options.h"

namespace {

TEST(Release, ThePlatformDecidesTheChannelAndAChosenLanguageStays) {
    using enum Platform::System;
    Preference::setSysLanguage(LANG::ZHS);
    for (const auto& [system, channel] :
         {std::pair{Android, "quvo"}, {IOS, "store_c"}, {Windows, "pctest"}, {Linux, "unknown"}}) {
        // The facts come first, because building the ReleaseVersion fills in the channel from
        // them.
        Platform::setFacts({.system = system});
        const Log::Capture log;
        const ReleaseVersion release;
        EXPECT_EQ(Platform::facts().channel, channel);
        EXPECT_TRUE(log.contains("channel=")) << "the start is logged";
        EXPECT_FALSE(log.contains("ad_id")) << "no advertising identifier is asked for";
        EXPECT_EQ(Translate::Language(), "zh");
    }
    // The language part has to match as a whole: kok is not ko and falls back to English.
    for (const auto& [locale, language] :
         {std::pair{"zh_TW.UTF-8", "zh"}, {"ja", "jp"}, {"ko_KR", "kr"}, {"kok_IN", "en"}, {"", "en"}})
        EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(Release, OnlyTheEditorReachesTheDevelopmentServer) {
    Preference::setSysLanguage(LANG::ZHS);
    SettingsStore::set("dev_server_root", "http://127.0.0.1:8080");
    for (const bool editor : {false, true}) {
        Platform::setFacts({.editor = editor});
        ReleaseVersion release;
        // The local switch alone is not enough; outside the editor the root stays empty.
        release.m_server_switch = SERVER_SWITCH::FROM_LOCAL;
        EXPECT_EQ(release.getServerRoot(), editor ? "http://127.0.0.1:8080" : "");
    }
}

TEST(DiskCache, KeepsEntriesOfItsOwnFormatOnceStarted) {
    const CacheManager::Key key{12, 3, "", "a1b2"};
    const Files::Path file = Platform::dataDir() / "meridox2_cache/12.3.7..a1b2.cache";
    Files::write(file, R"({"old":1})");
    // The file is readable JSON but not in the cache's own format, so it does not count as an
    // entry, and starting the cache deletes it.
    EXPECT_FALSE(CacheManager::load(key));
    CacheManager::initOnce();
    EXPECT_FALSE(Files::isFile(file));

    CacheManager::saveRecord(key, DataDebugCfg{.fatherminage = 20});
    // Starting again must keep an entry that the cache wrote itself.
    CacheManager::initOnce();
    EXPECT_EQ(CacheManager::loadRecord<DataDebugCfg>(key).value().fatherminage, 20);
    Files::write(file, "[1]");
    EXPECT_FALSE(CacheManager::load(key));
    // For the same damaged file load returns nothing, while loadEncoded throws.
    EXPECT_THROW(CacheManager::loadEncoded(key), std::runtime_error);
}

TEST(DiskCache, NamesHoldNoSeparatorsAndRemovalMatchesWholeIds) {
    CacheManager::initOnce();
    const CacheManager::Key hostile{120, 3, "../x", "a.b"};
    // Dots separate the parts of a name and a slash would start a folder, so both are escaped
    // within a part.
    EXPECT_EQ(CacheManager::buildCacheFileName(hostile), "120.3.7.%2E%2E%2Fx.a%2Eb.cache");
    CacheManager::save(hostile, {{"n", 1}});
    CacheManager::save({12, 3}, {{"n", 2}});
    CacheManager::remove(12);
    // 120 begins with 12 but is another id, so its entry stays.
    EXPECT_TRUE(CacheManager::load(hostile));
    EXPECT_FALSE(CacheManager::load({12, 3}));
}

}  // namespace
