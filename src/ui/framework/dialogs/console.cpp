#include "ui/framework/dialogs/console.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/platform.h"
#include "engine/widgets/button.h"
#include "setup/consistency.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;

ui_debuglog::ui_debuglog() : Panel("debuglog") {
    Widget& board = addColumn("board", 8).background("board_dark").padding(20).size(1300, 960).fitParent();
    Widget& log = board.addRow("log", 8).grow();
    m_text_content = &log.add("page").grow().clip().add<Label>("content").fill();
    m_text_content->fontSize(21).align(Align::TopLeft).shrink(false);
    m_scrollbar = &log.add<Scrollbar>("bar").onChange(
        [this](float at) { ScrollTo(toInt(static_cast<float>(lastTopLine()) * at)); });

    Widget& tools = board.addRow("tools", 8);
    m_ip_cmd =
        &tools.add<InputField>("command").grow().onSubmit([this](const std::string& text) { submit(text); });
    m_text_js_obj_count = &tools.add<Label>("objects").width(130);
    tools.add<Button>("clean", tr("UI.CLEAR")).look("button_dark").onClick([this] {
        m_text_buf.clear();
        ScrollTo(0);
    });
    tools.add<Button>("reload", tr("UI.RELOAD")).look("button_dark").onClick([this] {
        if (const auto reload = Reload) reload();  // a copy, as reloading may set another
    });
    tools.add<Button>("close", tr("UI.BACK")).onClick([this] {
        Close();
        panel<uiDebugOnBtn>().Open();
    });
}

void ui_debuglog::AddText(std::string line) {
    m_text_buf.push_back(std::move(line));
    if (isOpen()) AutoScroll();
}

void ui_debuglog::Open() {
    reveal();
    AutoScroll();
}

void ui_debuglog::OpenOrClose() {
    if (isOpen()) Close();
    else Open();
}

void ui_debuglog::ScrollTo(int line) {
    const int count = static_cast<int>(m_text_buf.size());
    const int first = std::clamp(line, 0, count);
    std::string text;
    for (int i = first; i < count; ++i) text += m_text_buf[i] + "\n";  // the page clips what is below
    m_text_content->text(std::move(text));

    const bool scrolls = lastTopLine() > 0;
    m_scrollbar->handleSize(scrolls ? kLinesInView / static_cast<float>(count) : 0);
    m_scrollbar->setValueSilently(scrolls ? static_cast<float>(first) / static_cast<float>(lastTopLine())
                                          : 0);
}

void ui_debuglog::update(float) {
    if (ObjectCount) m_text_js_obj_count->text(strFormat("obj:{0}", ObjectCount()));
}

void ui_debuglog::submit(const std::string& command) {
    if (command.empty()) return;
    AddText("<color=#00ff00><<" + command + "</color>");
    m_ip_cmd->setTextSilently("");
    try {
        if (const auto run = RunCmd) run(command);
    } catch (const std::exception& error) {
        AddText(error.what());
    }
}

int ui_debuglog::lastTopLine() const {
    return std::max(static_cast<int>(m_text_buf.size()) - kLinesInView, 0);
}

uiDebugOnBtn::uiDebugOnBtn() : Panel("debug_button") {
    add<Button>("open")
        .look("button_round")
        .bare()
        .icon("icon_messages", 28)
        .at(Align::Left, 8, 300)
        .onClick([this] {
            Close();
            panel<ui_debuglog>().OpenOrClose();
            if (Platform::inEditor()) Datacenter::check_db();  // the developer sees its findings in the log
        });
}
