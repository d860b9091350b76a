// The card in the upper left corner that tells what stands on a tile.
#pragma once

#include "engine/widgets/button.h"
#include "state/records/fwd.h"
#include "ui/panels/hud/hud_panel.h"

class ui_globalcancel;

/// A heading in the owner's colour over a column of figures. It makes way for the navigator, and
/// while a command waits for a tile, those beneath it can be seen and tapped, and the card moves to the
/// other upper corner whenever the pointer comes over it.
class InfoCard : public HudPanel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Info};

    explicit InfoCard(std::string name);

    /// A gate's or a harbour's name is followed by its city's.
    static std::string titleOf(const DataBuilding& building);
    /// "free/all".
    static std::string officersOf(const DataBuilding& building);

    /// The back key closes the card, and while orders may be given, also the range shown with it, as a tap
    /// on an empty tile would.
    engine::Widget* backKeyArea() override { return &m_body; }
    void closeForBackKey() override;

protected:
    engine::Widget& heading() const { return m_heading; }
    engine::Widget& body() const { return m_body; }
    void setHeading(std::string title, const DataGroup* owner);

    /// Two columns of figures.
    engine::Widget& addTable();
    void addDivider();
    /// A caption and, at the right, the value, which is returned and bears the name.
    static engine::Label& addFigure(engine::Widget& parent, std::string name, const char* key,
                                    const char* icon = nullptr);
    engine::Button& addHeroListButton();

    void update(float seconds) override;

private:
    const Panel& m_navigator;
    ui_globalcancel& m_cancel;
    engine::Widget& m_body;
    engine::Widget& m_heading;
    engine::Picture& m_color;
    engine::Label& m_title;
    bool m_onRight = false;
};
