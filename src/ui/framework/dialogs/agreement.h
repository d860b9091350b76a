// The user agreement, which can be answered only after a time for reading it.
#pragma once

#include "ui/framework/dialog.h"

struct AGREEMENT_PARAM {
    std::string title;
    std::string content;
    bool ok_en = true;
    bool back_en = true;
    std::string ok_btn_title = tr("SYS.AGREE");
    std::string back_btn_title = tr("SYS.NOT_AGREE");
    float ok_btn_delay_time = 10;  // seconds
};

class ui_agreement : public Dialog {
public:
    ui_agreement();

    /// Waits; true when the player agrees.
    bool open(const AGREEMENT_PARAM& param);

private:
    void onOk() override { accept(); }
    void onBack() override { decline(); }
    void enableButtons(bool enabled);

    engine::Label& m_text_content;
};
