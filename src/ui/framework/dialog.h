// The frame that dialogs share: a paper board under a title plaque, with Back and OK at its foot.
#pragma once

#include "engine/widgets/button.h"
#include "ui/framework/panel.h"
#include "ui/framework/style.h"

struct DialogLook {
    float width = 760;
    float height = engine::kAuto;  ///< With a height, the body takes what is left.
    bool modal = true;             ///< Locks and blurs the map. Any dialog covers the panels behind it.
    float clearTop = 0;            ///< Room kept free above the title, for a bar that stays in sight.
};

/// Its widgets are named "title", "body", "back" and "ok".
class Dialog : public ui_base {
public:
    /// An empty title shows no plaque.
    Dialog(std::string name, std::string title, DialogLook look = {});

    void setTitle(std::string title);
    engine::Widget* backControl() override { return &m_back; }

protected:
    engine::Widget& board() const { return m_board; }
    /// A column.
    engine::Widget& body() const { return m_body; }
    /// A row to the left of the buttons, for costs, counters and lesser buttons.
    engine::Widget& footer() const { return m_footer; }
    engine::Button& okButton() const { return m_ok; }
    engine::Button& backButton() const { return m_back; }

    /// Play the button's sound, and accept or decline. They run as tasks, so an override may wait.
    virtual void onOk();
    virtual void onBack();

private:
    engine::Widget& m_board;
    engine::Widget& m_plaque;
    engine::Label& m_title;
    engine::Widget& m_body;
    engine::Widget& m_foot;
    engine::Widget& m_footer;
    engine::Button& m_back;
    engine::Button& m_ok;
};
