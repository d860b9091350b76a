// The report that a player writes about a downloaded scenario. Sensitive words are masked as he types, and
// the report may go once it is longer than fifteen characters.
#pragma once

#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "ui/framework/dialog.h"

class ui_report : public Dialog {
public:
    static constexpr int kShortestReport = 16;  // UTF-16 code units
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Message};

    ui_report();

    /// Waits: true when he sends it. It stays on the screen until `Close`.
    bool Open(std::string title);
    /// The report, as masked.
    std::string text() const { return ipContent.text(); }

private:
    void onOk() override;
    void onBack() override { OnBack = true; }
    void UpdateButton();
    void changed(const std::string& typed);

    engine::InputField& ipContent;
    bool OnOk = false;
    bool OnBack = false;
};
