// The scenario author's console: what the script prints, and a line in which to run some more.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/input_field.h"
#include "engine/widgets/scrollbar.h"
#include "ui/framework/panel.h"

class ui_debuglog : public Panel {
public:
    static constexpr PanelHome kHome{PanelRoot::Common, PanelLayer::Console, /*transient=*/false};
    static constexpr int kLinesInView = 32;

    ui_debuglog();

    void AddText(std::string line);
    void Open();
    void OpenOrClose();
    void ScrollTo(int line);
    void AutoScroll() { ScrollTo(lastTopLine()); }

    // Set by whoever holds the game's script. The first two run as tasks.
    std::function<void(const std::string&)> RunCmd;  // what it throws becomes a line
    std::function<void()> Reload;
    std::function<int()> ObjectCount;

protected:
    void update(float seconds) override;

private:
    void submit(const std::string& command);
    int lastTopLine() const;

    std::vector<std::string> m_text_buf;
    engine::Label* m_text_content;
    engine::Scrollbar* m_scrollbar;
    engine::InputField* m_ip_cmd;
    engine::Label* m_text_js_obj_count;
};

/// The small button that opens the console, and is away for as long as that is open.
class uiDebugOnBtn : public Panel {
public:
    static constexpr PanelHome kHome = ui_debuglog::kHome;

    uiDebugOnBtn();

    void Open() { reveal(); }
};
