#include "ui/framework/dialogs/agreement.h"

#include "base/tasks.h"
#include "ui/framework/dialogs/message_boxes.h"

ui_agreement::ui_agreement()
    : Dialog("agreement", "", {.width = 1000, .height = 600, .modal = false}),
      m_text_content(addScrollingText(body(), "content")) {}

bool ui_agreement::open(const AGREEMENT_PARAM& param) {
    setTitle(param.title);
    m_text_content.text(param.content);
    okButton().text(param.ok_btn_title).visible(param.ok_en);
    backButton().text(param.back_btn_title).visible(param.back_en);
    enableButtons(false);
    reveal();
    for (float timer = param.ok_btn_delay_time; timer > 0; --timer) {
        tasks::delay(1);
        if (!isOpen()) return false;
        okButton().text(strFormat("{0}({1})", param.ok_btn_title, timer));
    }
    okButton().text(param.ok_btn_title);
    enableButtons(true);
    return present();
}

void ui_agreement::enableButtons(bool enabled) {
    okButton().enabled(enabled);
    backButton().enabled(enabled);
}
