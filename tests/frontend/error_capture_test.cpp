#include "frontend/scenes/error_capture.h"

#include <gtest/gtest.h>

#include "base/platform.h"
#include "base/translate.h"
#include "services/release/release_version.h"
#include "state/storage/save_files.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"

namespace {

class Recorder : public CrashReporter {
public:
    explicit Recorder(std::vector<BugParam>& reports) : m_reports(reports) {}
    void reportErr(const BugParam& report) override { m_reports.push_back(report); }

private:
    std::vector<BugParam>& m_reports;
};

class ErrorCaptureTest : public testing::Test {
protected:
    void play(Platform::System system, bool loaded) {
        Platform::setFacts({.system = system});
        world.addTwoRealms();
        world.start();
        if (loaded) world.saveAndReload();
        screen.emplace();
        release.emplace(std::make_unique<Recorder>(reports));
        capture.emplace();
    }

    void logAndStep(Log::Level level, std::string_view line) {
        Log::write(level, line);
        screen->app.step();
    }

    ~ErrorCaptureTest() override {
        tasks::closeAll();
        Translate::setLanguage(LANG::ZHS);
    }

    World world;
    std::vector<BugParam> reports;
    std::optional<PanelScreen> screen;
    std::optional<ReleaseVersion> release;
    std::optional<ErrorCapture> capture;
};

TEST_F(ErrorCaptureTest, APhoneOffersOneReportAndThenQuits) {
    play(Platform::System::Android, /*loaded=*/true);
    logAndStep(Log::Level::Warning, "harmless");
    EXPECT_EQ(screen->canvas().find("bugreport"), nullptr);

    logAndStep(Log::Level::Error, "first");
    logAndStep(Log::Level::Error, "second");
    screen->click("bugreport/notes");
    engine::driver::type("I marched");
    EXPECT_FALSE(screen->app.quitting());
    screen->click("bugreport/ok");

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].stack, "first");
    EXPECT_EQ(reports[0].notes, "I marched");
    EXPECT_EQ(reports[0].savedata, GameDB::readSaveRaw(Datacenter::curSaveId));
    EXPECT_EQ(reports[0].storydata, "");
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, DecliningSendsNothingAndStillQuits) {
    play(Platform::System::IOS, /*loaded=*/true);
    logAndStep(Log::Level::Error, "fault");
    screen->click("bugreport/back");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, ANewGameHasNoSaveToSendAndQuitsAtOnce) {
    play(Platform::System::Android, /*loaded=*/false);
    logAndStep(Log::Level::Error, "fault");
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, ADesktopPlaysOn) {
    play(Platform::System::Linux, /*loaded=*/false);
    logAndStep(Log::Level::Error, "fault");
    EXPECT_FALSE(screen->app.quitting());
}

}  // namespace
