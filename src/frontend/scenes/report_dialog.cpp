/*
 * Runs the report dialog: the button handlers only set flags, and Open waits for them frame by
 * frame.
 */
#include "frontend/scenes/report_dialog.h"

#include "base/tasks.h"
#include "base/unicode.h"
#include "engine/widgets/widgets.h"
#include "services/words/content_check.h"

using namespace engine;

ui_report::ui_report()
    : Dialog("contentreport", {}, {.width = 720}),
      ipContent(body().add<InputField>("content", tr("REPORT.HINT")).maxLength(400)) {
    ipContent.height(180);
    ipContent.onChange([this](const std::string& typed) { changed(typed); });
    okButton().text(tr("REPORT.SEND"));
}

bool ui_report::Open(std::string title) {
    reveal();
    ipContent.setText("");
    OnOk = OnBack = false;
    setTitle(std::move(title));
    UpdateButton();
    for (;; tasks::nextFrame()) {
        // Sending wins if both flags are set in the same frame. The button is then disabled, as
        // the dialog stays on the screen and must not send twice.
        if (OnOk) {
            okButton().enabled(false);
            return true;
        }
        if (OnBack) return false;
    }
}

void ui_report::onOk() {
    playSound(EFFECT::BTN);
    OnOk = true;
}

void ui_report::changed(const std::string& typed) {
    const std::string masked = maskSensitiveWords(typed);
    // Set silently, so that the masked text does not call this handler again.
    if (masked != typed) ipContent.setTextSilently(masked);
    UpdateButton();
}

void ui_report::UpdateButton() {
    // Counts UTF-16 units: a character outside the basic plane, such as an emoji, counts as two.
    okButton().enabled(std::ssize(Unicode::toUtf16(ipContent.text())) >= kShortestReport);
}
