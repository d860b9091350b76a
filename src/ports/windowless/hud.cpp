/*
 * Records what the game would show around the map as transcript entries. It keeps no state, so a
 * call that repeats the one before is passed on like any other. A switch is noted as the number 1
 * or 0, and a text goes in unchanged.
 */
#include "ports/hud.h"

#include "base/format.h"
#include "ports/plug.h"
#include "ports/windowless/transcript.h"
#include "state/records/group.h"

namespace ports {
namespace {

class WindowlessHud final : public HudPort {
    void setGroup(const DataGroup* group) override {
        // Null is allowed and noted as id 0.
        note({.what = "setGroup", .id = group ? group->id : 0});
    }
    void setTime(int year, int month, int xun) override {
        // Year 200, month 3 and xun 1 give "200-3-1".
        note({"setTime", strFormat("{0}-{1}-{2}", year, month, xun)});
    }
    void showUserInterface(bool show) override { note({.what = "showUserInterface", .value = show}); }
    void showBaseUI(bool show) override { note({.what = "showBaseUI", .value = show}); }
    void showRunButton(bool show) override { note({.what = "showRunButton", .value = show}); }
    void showSystemButton(bool show) override { note({.what = "showSystemButton", .value = show}); }
    void showRewardButton(bool show) override { note({.what = "showRewardButton", .value = show}); }
    void closeDynUI() override { note({"closeDynUI"}); }
    void addMsgItem(const std::string& text) override { note({"addMsgItem", text}); }

    // The three kinds of toast share the name "toast", so the transcript does not tell which was
    // used, and the `int` of two of them is dropped. `toastAndWait` has nothing to wait for here.
    void toast(const std::string& text, int) override { note({"toast", text}); }
    void busyToast(const std::string& text) override { note({"toast", text}); }
    void toastAndWait(const std::string& text, int) override { note({"toast", text}); }
    void closeToast() override { note({"closeToast"}); }
    void showCompletion(const std::string& text) override { note({"showCompletion", text}); }

    void showOccupation(const std::string& building, bool lost) override {
        // The number tells the two outcomes for a building apart: 1 when `lost` is true, 0 when it
        // is false.
        note({.what = "showOccupation", .text = building, .value = lost});
    }
    void closeOccupation() override { note({"closeOccupation"}); }

    void showTurnProgress(bool show) override { note({.what = "showTurnProgress", .value = show}); }
    void showLoading(bool show) override { note({.what = "showLoading", .value = show}); }
    // Progress would only crowd out what happened.
    void setTurnProgress(TURN_PHARSE, float) override {}
    void setLoadingProgress(float, const std::string&) override {}
};

}  // namespace

HudPort& hud() {
    static WindowlessHud windowless;
    return Plug<HudPort>::currentOr(windowless);
}

}  // namespace ports
