// The player's settings. A change holds at once, and is stored when the panel closes.
#pragma once

#include <initializer_list>

#include "ui/framework/dialog.h"

namespace engine {
class DropDown;
class Toggle;
}  // namespace engine
class ui_tab;

class ui_setting : public Dialog {
public:
    ui_setting();

    /// Waits until it is closed.
    void Show();

private:
    engine::Widget& addPage(engine::Widget& book, const char* name, const char* captionKey);
    void addGeneral(engine::Widget& page);
    void addGraphics(engine::Widget& page);
    void addData(engine::Widget& page);

    void addVolume(engine::Widget& page, const char* name, const char* captionKey, float value,
                   void (*set)(float));
    engine::Toggle& addSwitch(engine::Widget& page, const char* name, const char* captionKey, bool value,
                              void (*set)(bool));
    engine::DropDown& addChoice(engine::Widget& page, const char* name, const char* captionKey,
                                std::initializer_list<const char*> entryKeys, int value, void (*set)(int));
    void updateCacheSize();
    /// Fetches the heroes that players share from the game's server.
    void DownloadPlayerHeros();

    ui_tab* m_tab;
    engine::Toggle* m_tg_dev_mode;
    engine::Button* m_btn_cache_clean;
    engine::Label* m_playerhero_state;
    engine::Button* m_btn_playerhero_update;
    engine::Button* m_btn_playerhero_delete;
    bool m_dirty = false;
};
