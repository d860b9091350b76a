// The earlier form of a city's development panel: the player picks the kind of domestic facility and the
// officers who build it. The game opens today's development dialog instead; this one is kept for comparison,
// and shown only by the developers' scene. It polls its own click flags once a frame and leaves its result
// in its fields: YesClicked or NoClicked, SelectSheshiType and the heroes of m_3hero.
#pragma once

#include <array>
#include <vector>

#include "state/records/fwd.h"
#include "ui/framework/dialog.h"

class ui_3hero;

class ui_kaifa : public Dialog {
public:
    static constexpr PanelHome kHome{};
    /// The kinds offered, in the order shown.
    static const std::array<int, 19> m_types;

    ui_kaifa();

    /// Waits until OK or Back closes it.
    void open(DataCity& city);
    void close();

    void initOnce();
    void reset();
    void onSheshiClick(int index);
    void updateInfo(const DataCity& city, const SheshiInfo* rule);

    bool SelectHeroClicked = false;
    int SelectSheshiType = 0;  // none
    int SelectIdx = -1;
    DataCity* m_city = nullptr;
    ui_3hero& m_3hero;

private:
    void onOk() override;
    void onBack() override;
    void greyUnavailable(const DataCity& city);
    void chooseHeroes();
    engine::Label& addDetail(std::string name, const std::string& captionKey);

    std::vector<const SheshiInfo*> m_sheshiinfos;
    std::vector<engine::Button*> m_items;
    engine::Label& m_text_gold_value;
    engine::Label& m_text_time_value;
    engine::Label& m_text_maxhp_value;
    engine::Label& m_text_num_value;
    engine::Label& m_text_effect_value;
    engine::Label& m_text_limit_value;
    engine::Label& m_text_empty_value;
    engine::Label& m_text_mp_value;
};
