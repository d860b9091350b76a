/*
 * Checks what follows an error in the log: on a phone system the game offers a report when it has
 * a save and ends with exit code 1, while on Linux it plays on. The fixture stands in for the
 * product server with a loopback one, and play() builds the world, the screen and the capture for
 * a chosen system. A test then writes log lines, works the dialogs and reads from the server's
 * recorded requests what was sent.
 */
#include "frontend/scenes/error_capture.h"

#include <chrono>

#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "base/translate.h"
#include "services/release/release_version.h"
#include "services/web/loopback.h"
#include "state/storage/save_files.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"

namespace {

class ErrorCaptureTest : public testing::Test {
protected:
    ErrorCaptureTest() {
        server.server.Get("/meridox2/feedback.php",
                          [](const auto&, auto& reply) { reply.set_content(R"({"rc":0})", "text/json"); });
        server.server.Post("/meridox2/feedback.php",
                           [](const auto&, auto& reply) { reply.set_content(R"({"rc":0})", "text/json"); });
        server.start();
        SettingsStore::set("product_server_root", server.root());
    }

    // Must come first in a test, since the screen and the capture are empty until then. The system
    // is set before anything is built on it.
    void play(Platform::System system, bool loaded) {
        Platform::setFacts({.system = system});
        world.addTwoRealms();
        world.start();
        if (loaded) world.saveAndReload();
        screen.emplace();
        release.emplace();
        capture.emplace();
    }

    /// The reports that reached the server.
    std::vector<httplib::Request> reports() {
        std::vector<httplib::Request> uploads;
        for (httplib::Request& request : server.requests())
            if (request.method == "POST") uploads.push_back(std::move(request));
        return uploads;
    }

    /// The report goes in real time, which a loaded machine gives slowly, however fast the game's clock runs.
    void awaitQuitting() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!screen->app.quitting() && std::chrono::steady_clock::now() < deadline) screen->app.step();
        // A failed ASSERT leaves this helper only; the test goes on to its own checks.
        ASSERT_TRUE(screen->app.quitting());
    }

    /// The shown offers to report, from back to front.
    std::vector<engine::Widget*> dialogs() const {
        std::vector<engine::Widget*> found;
        const std::function<void(engine::Widget&)> visit = [&](engine::Widget& widget) {
            if (widget.name() == "bugreport" && widget.isShown()) found.push_back(&widget);
            for (const auto& child : widget.children()) visit(*child);
        };
        // The walk goes depth first in child order, which gives the back-to-front order that lets
        // a caller take back() as the front dialog.
        visit(screen->canvas());
        return found;
    }

    void logAndStep(Log::Level level, std::string_view line) {
        Log::write(level, line);
        screen->app.step();
    }

    ~ErrorCaptureTest() override {
        // This body runs before the members are destroyed, so the tasks close while the world, the
        // screen and the capture still exist. The language is shared by the whole process and is
        // put back.
        tasks::closeAll();
        Translate::setLanguage(LANG::ZHS);
    }

    loopback::HttpServer server;
    World world;
    std::optional<PanelScreen> screen;
    std::optional<ReleaseVersion> release;
    std::optional<ErrorCapture> capture;
};

// The dialogs lie one over the other; the one he answers, the last, is sent, and the program ends.
TEST_F(ErrorCaptureTest, APhoneOffersAReportOfEachErrorAndQuitsAfterTheFirstAnswer) {
    play(Platform::System::Android, /*loaded=*/true);
    logAndStep(Log::Level::Warning, "harmless");
    EXPECT_TRUE(dialogs().empty());

    logAndStep(Log::Level::Error, "first");
    logAndStep(Log::Level::Error, "second");
    const std::vector<engine::Widget*> offered = dialogs();
    ASSERT_EQ(offered.size(), 2u);
    engine::Widget& front = *offered.back();
    engine::driver::click(front.get("notes"));
    engine::driver::type("I marched");
    EXPECT_FALSE(screen->app.quitting());
    engine::driver::click(front.get("ok"));
    awaitQuitting();

    ASSERT_EQ(reports().size(), 1u);
    const httplib::Request report = reports()[0];
    // Two errors were logged but one POST came, and it carries the second. Only the stack is in
    // base64; the notes go as typed.
    EXPECT_EQ(report.get_param_value("stack"), Misc::Base64Encode("second"));
    EXPECT_EQ(report.get_param_value("notes"), "I marched");
    EXPECT_EQ(report.get_param_value("savedata"), GameDB::readSaveRaw(Datacenter::curSaveId));
    EXPECT_FALSE(report.has_param("storydata"));
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, DecliningSendsNothingAndStillQuits) {
    play(Platform::System::IOS, /*loaded=*/true);
    logAndStep(Log::Level::Error, "fault");
    screen->click("bugreport/back");
    awaitQuitting();
    // This looks at the requests of either method, so declining makes not even a GET.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, ANewGameHasNoSaveToSendAndQuitsAtOnce) {
    play(Platform::System::Android, /*loaded=*/false);
    logAndStep(Log::Level::Error, "fault");
    // Nothing is clicked and nothing awaited: the one step in logAndStep must already have set the
    // exit code.
    EXPECT_EQ(screen->app.exitCode(), 1);
}

TEST_F(ErrorCaptureTest, ADesktopPlaysOn) {
    play(Platform::System::Linux, /*loaded=*/false);
    logAndStep(Log::Level::Error, "fault");
    EXPECT_FALSE(screen->app.quitting());
}

}  // namespace
