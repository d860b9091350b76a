// What is laid over the whole map for a while: the loading panel, and the banners of a season and a conquest.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "ui/framework/panel.h"

class Gauge;

class ui_loading : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Loading, .transient = false};

    ui_loading();

    void open();
    /// Lets the pictures go, which the map does not show meanwhile.
    void Close() override;
    void setText(std::string_view key);
    /// The bar never moves back until the next opening.
    void setProgress(float fraction);
    /// Null for none.
    void setCover(engine::SpritePtr cover);
    void EnableRT(bool enable) { m_rt.visible(enable); }

    engine::Picture& m_cover;
    engine::Picture& m_rt;  // shows whatever texture it is given

private:
    engine::Picture& m_backdrop;
    engine::Label* m_text;
    Gauge* m_progress;
};

class ui_season : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Toast};

    ui_season();

    /// Waits until it has been shown. 0 is spring.
    void Show(int season);

private:
    engine::Picture& m_bg;
    engine::Picture& m_seasontext;
};

class ui_sheshi_occupt : public Panel {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Toast};

    ui_sheshi_occupt();

    using Panel::show;
    void show(const std::string& sheshiname, bool isMySheshi);

private:
    engine::Label& m_txt_info;
};
