/*
 * Lets the player pick a bonus and earn it by watching an advert. A click on a bonus only sets
 * m_picked and its description; update keeps the buttons in step with the adverts and the bonuses
 * held, and onOk plays the video and grants the pick. Opening the dialog hides the player's
 * commands, and going back may bring them out again.
 */
#include "ui/panels/hud/reward.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/numeric.h"
#include "ports/adverts.h"
#include "ports/hud.h"
#include "rules/effects/notices.h"
#include "services/device/device_helper.h"
#include "turn/controls.h"
#include "ui/panels/registry.h"

using namespace engine;

ui_reward::ui_reward() : Dialog("reward", tr("HUD.REWARDS")) {
    Widget& grid = body().addGrid("bonuses", 3, style::kGap);
    m_text_description = &body().add<Label>("description").wrap().height(90);
    for (const RewardItem& item : Rewards::rewards_info()) {
        Button& bonus = grid.add<Button>("bonus" + std::to_string(toInt(item.rw_type)), tr(item.title));
        // The address of the table's row outlives this loop, and update compares it with the rows
        // it reads later, so rewards_info() must keep giving the same rows at the same addresses.
        m_bonuses.push_back(&bonus.onClick([this, &item] {
            m_picked = &item;
            m_text_description->text(tr(item.description));
        }));
    }
    okButton().text(tr("HUD.WATCH_ADVERT"));
}

void ui_reward::open() {
    ports::hud().showUserCmd(false, false);
    reveal();
    Rewards::DebugPrint();
}

void ui_reward::update(float /*seconds*/) {
    const bool ready = ports::adverts().isRvReady();
    for (std::size_t i = 0; const RewardItem& item : Rewards::rewards_info()) {
        const bool held = Rewards::exist(item.rw_type);
        Button& bonus = *m_bonuses[i++];
        // A bonus already held stays enabled without an advert at hand, so its description can
        // still be read.
        bonus.look(held || &item == m_picked ? "button_pressed" : "button").enabled(held || ready);
        bonus.label().color(held ? hud_style::kGreen : style::kPaper);
    }
    // A bonus already held can be picked but not earned a second time.
    okButton().enabled(ready && m_picked && !Rewards::exist(m_picked->rw_type));
}

void ui_reward::onOk() {
    if (!m_picked) return;
    const RewardItem& item = *m_picked;
    const ADSHOW_RS outcome = ports::adverts().ShowRV();
    Log::info("reward video:{0}", enumToString(outcome));
    switch (outcome) {
        case ADSHOW_RS::COMPLETED:
            // Only a video watched to its end grants the bonus; the other outcomes just show a
            // message. The pick remains, and update then disables the button because the bonus is
            // held.
            Rewards::add(item.rw_type);
            return LogicHelper::showMessage("SYS.AD_COMPLETED_WITH_REWARD_0", tr(item.title));
        case ADSHOW_RS::CANCELED: return LogicHelper::showMessage("SYS.AD_CANCELED");
        case ADSHOW_RS::FAILD: return LogicHelper::showMessage("SYS.AD_FAILD");
    }
}

void ui_reward::onBack() {
    Dialog::onBack();
    // The commands that open() hid return only if the turn loop accepts commands and is not busy
    // with one.
    if (TurnLoop::cmdEnable() && !TurnLoop::cmdProcess()) ports::hud().showUserCmd(true, true);
}

ui_reward_btn::ui_reward_btn() : HudPanel("reward_panel") {
    Button& button = sheet().add<Button>("advert").look("button_round").icon("icon_advert", 36).bare();
    button.size(68, 68).at(Align::BottomRight, 334, 30).onClick([] { panel<ui_reward>().open(); });
}

void ui_reward_btn::open() {
    if (DeviceHelper::isMobilePlatform()) reveal();
}
