#include "ui/framework/dialog.h"

using namespace engine;

namespace {

constexpr float kPlaqueHeight = 58;
constexpr float kPlaqueRise = 22;
constexpr Insets kBoardPadding{40, 52, 40, 30};

}  // namespace

Dialog::Dialog(std::string name, std::string title, DialogLook look)
    : ui_base(std::move(name)),
      m_board(addColumn("board", 16)),
      m_plaque(m_board.add("plaque")),
      m_title(m_plaque.add<Label>("title")),
      m_body(m_board.addColumn("body", style::kGap)),
      m_foot(m_board.addRow("foot", 16)),
      m_footer(m_foot.addRow("footer", style::kGap)),
      m_back(m_foot.add<Button>("back", tr("UI.BACK"))),
      m_ok(m_foot.add<Button>("ok", tr("COMMON.OK"))) {
    mask_map_touch = blur_bg = look.modal;
    background(style::kVeil);
    m_board.background("board").padding(kBoardPadding).size(look.width, look.height);
    m_board.margin({8, look.clearTop + kPlaqueRise + 8, 8, 8}).fitParent(style::kScale);
    if (look.height != kAuto) m_body.grow();

    m_plaque.at(Align::Top, 0, -kPlaqueRise).height(kPlaqueHeight).minSize(320, 0).maxSize(look.width, kAuto);
    m_plaque.background("title_plaque").padding({56, 4});
    m_title.fontSize(style::kLargeText).bold().align(Align::Center).outline();
    m_title.gradient(Color::rgb(0xfff6d8), Color::rgb(0xe0a840));
    setTitle(std::move(title));

    m_footer.grow();
    m_back.look("button_paper").hug().onClick([this] { onBack(); });
    m_ok.hug().onClick([this] { onOk(); });
}

void Dialog::setTitle(std::string title) {
    m_plaque.visible(!title.empty());
    m_title.text(std::move(title));
}

void Dialog::onOk() {
    playSound(EFFECT::BTN);
    accept();
}

void Dialog::onBack() {
    playSound(EFFECT::CANCEL);
    decline();
}
