/*
 * Turns errors in the log into an offer to report them, and then ends the program. hear() queues
 * the text under the mutex; a task of the scene waits for the queue to fill, empties it and starts
 * one confirmToReportBug() per error. That asks for notes, sends the report if the player agrees,
 * and quits with a failure code whichever way it ends. Where capturesLog() is false, nothing is
 * listened to.
 */
#include "frontend/scenes/error_capture.h"

#include "base/scoped.h"
#include "engine/app/app.h"
#include "engine/widgets/handle.h"
#include "engine/widgets/widgets.h"
#include "services/release/release_version.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/storage/save_files.h"
#include "state/storage/story_files.h"
#include "state/store/datacenter.h"
#include "ui/framework/dialog.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;
using Datacenter::curGame;
using Datacenter::curSaveId;

namespace {

constexpr int kBytesPerKB = 1000;
constexpr int kFailure = 1;

class ui_bugreport : public Dialog {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Console, /*transient=*/false};

    ui_bugreport()
        : Dialog("bugreport", tr("BUG.TITLE")),
          m_content(body().add<Label>("content").wrap().markup(false)),
          m_notes(body().add<InputField>("notes", tr("BUG.NOTES"))) {}

    /// Waits. Gives the player's notes, or nothing when he would rather not report.
    std::optional<std::string> open(std::string text) {
        m_content.text(std::move(text));
        // Empty notes still count as consent: the result is then an empty string, not nullopt, and
        // the report is sent.
        return present() ? std::optional(m_notes.text()) : std::nullopt;
    }

private:
    Label& m_content;
    InputField& m_notes;
};

std::string describeReport() {
    const DataStory& story = *curGame->story;
    std::string text = "BUGID:" + installationId() + '\n';
    text += Translate::StrFormat("BUG.SAVE", curSaveId, GameDB::getSaveSize(curSaveId) / kBytesPerKB) + '\n';
    if (story.isCuStory()) {
        // Whole kilobytes, rounded down: 2999 bytes are shown as 2.
        const int size = GameDB::getStorySize(story.sid) / kBytesPerKB;
        text += Translate::StrFormat("BUG.STORY", story.sid, story.ToTitleString(), size) + '\n';
    }
    return text + tr("BUG.TRAFFIC");
}

void sendReport(const std::string& error, const std::string& notes) {
    const DataStorySetting& today = curGame->setting;
    BugParam report{.udid = installationId(),
                    .notes = notes,
                    .stack = error,
                    .savedata = GameDB::readSaveRaw(curSaveId).value_or(""),
                    .storyid = curGame->storyid,
                    .year = today.year,
                    .month = today.month,
                    .xun = today.xun};
    // A save that cannot be read becomes an empty string above, and then no report goes out.
    if (report.savedata.empty()) return;
    if (curGame->story->isCuStory()) report.storydata = GameDB::readStoryRaw(report.storyid).value_or("");

    // Logged as information on purpose: hear() would queue a line of level Error and offer a
    // further report for it.
    Log::info("report to ruva:{0}", report.ToString());
    ReleaseVersion::Instance().reportErr(report);
    Log::info("report completed");
}

// Each error has a dialog of its own, over everything, and takes it away when it is answered.
std::optional<std::string> askForNotes() {
    // Without the panels there is nowhere to ask, and the caller quits without reporting.
    if (!resRef::exists()) return std::nullopt;
    auto& dialog = resRef::Inst().root(ui_bugreport::kHome.root).add<ui_bugreport>();
    dialog.layer(static_cast<int>(ui_bugreport::kHome.layer));
    // The wait may outlast the dialog, so the cleanup goes through a handle and removes it only if
    // it still exists.
    const engine::Handle<ui_bugreport> shown(dialog);
    const Finally away([shown] {
        if (shown) shown->remove();
    });
    return dialog.open(describeReport());
}

void confirmToReportBug(const std::string& error) {
    // Declared first, so that the early return, a refusal, a sent report and an exception all end
    // in quitting.
    const Finally quit([] { App::current().quit(kFailure); });
    if (Datacenter::isNewGame || curSaveId == Datacenter::kNoSaveSlot) return;  // there is no save to attach
    if (const auto notes = askForNotes()) sendReport(error, *notes);
}

}  // namespace

ErrorCapture::ErrorCapture() {
    Log::info("registerExceptionHandler");
    if (!ReleaseVersion::Instance().capturesLog()) return;
    // The listener uses the mutex and the queue. It is the last member declared and so the first
    // destroyed, which ends the listening while both still exist.
    m_listener.emplace([this](Log::Level level, std::string_view line) { hear(level, line); });
    // The loop has no end of its own and holds this, so it must not outlive the object.
    tasks::scene().start([this] {
        for (;;) {
            tasks::until([this] { return hasHeard(); });
            for (std::string& error : takeErrors())
                tasks::scene().start([error = std::move(error)] { confirmToReportBug(error); });
        }
    });
}

ErrorCapture::~ErrorCapture() { Log::info("unregisterExceptionHandler"); }

void ErrorCapture::hear(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(m_mutex);
    if (level == Log::Level::Error) m_errors.emplace_back(line);
}

bool ErrorCapture::hasHeard() {
    const std::scoped_lock lock(m_mutex);
    return !m_errors.empty();
}

std::vector<std::string> ErrorCapture::takeErrors() {
    const std::scoped_lock lock(m_mutex);
    // Read and emptied under one lock, so no error is lost or taken twice between the two.
    return std::exchange(m_errors, {});
}
