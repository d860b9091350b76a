// The choice of a slot to save into or to load from. The panel itself neither saves nor loads.
#pragma once

#include <vector>

#include "ui/framework/dialog.h"

class ui_saveload_cell;

/// Its cells are named "slot0", "slot1"... by their place on the page.
class ui_saveload : public Dialog {
public:
    static constexpr int kNoSlot = -1;

    ui_saveload();

    /// Waits. Gives the slot, or kNoSlot when the player goes back.
    int open(bool isSave);

private:
    void turnPage(int by);
    void RefreshCells();
    void onCellClicked(int slot);
    bool confirmSlot(int slot) const;

    std::vector<ui_saveload_cell*> m_saves_cell;
    engine::Button* m_btn_prev;
    engine::Button* m_btn_next;
    bool m_isSave = false;
    int m_page = 0;
    int ClickedIdx = kNoSlot;
};
