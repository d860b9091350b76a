// The panel in which the player shapes one custom hero: names, face, traits, family, skill, the five
// attributes within a budget, and the six aptitudes. It works on a copy, so a cancel leaves the hero as he
// was; only the family links of other stored heroes that his new sex or age forbids are cut at once, for
// good.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/records/hero.h"
#include "ui/framework/dialog.h"

namespace engine {
class InputField;
}

class ui_heroeditor : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::Dialog, .transient = false};
    static constexpr const char* INVALID_WORD_1 = "*";
    static constexpr const char* INVALID_WORD_2 = "**";

    ui_heroeditor();

    /// Waits. The edited copy after OK; nothing after cancel.
    std::optional<DataHero> Open(const DataHero& ref_hero, bool isNewHero);

    static int RandomH5WSUM();
    void RandomH5W();
    void RandomWPCap();
    void RandomFace();
    /// Cuts the links that the edited hero's sex and age no longer allow, on both sides.
    void ProcessConflictHeroData();
    std::string InvalidWordReplace(const std::string& s) const;

    const DataHero& hero() const { return *m_hero; }
    int budget() const { return h5w_total; }
    int remaining() const { return h5w_remain; }

private:
    void addLooks(engine::Widget& column);
    void addTraits(engine::Widget& column);
    void addFamily(engine::Widget& column);
    void addAttributes(engine::Widget& column);
    void addAptitudes(engine::Widget& column);

    /// Both parts of the name, unless together they hold a word that is not allowed.
    void setNames(const std::string& family, const std::string& given);
    void onFamilyName(const std::string& s);
    void onGivenName(const std::string& s);
    void onExtraName(const std::string& s);
    void onAge(const std::string& s);
    void onLike(const std::string& s);
    void pickFace();
    void pickTrait(int which);
    void pickRelative(int which);
    void pickSkill();
    void changeAttribute(int which, int by);

    void RefreshUIHeroData();
    void RefreshUIHero5W();
    void RefreshUIHero5WButton();
    void UpdateButtonTextToHeroName(engine::Button& label, int heroid) const;

    std::optional<DataHero> m_hero;
    int h5w_total = 0;
    int h5w_remain = 0;

    engine::Button* m_btn_face;
    engine::Picture* m_image_face;
    engine::InputField* m_ip_fname;
    engine::InputField* m_ip_lname;
    engine::InputField* m_ip_extname;
    engine::InputField* m_ip_age;
    engine::InputField* m_ip_like;
    engine::Button* m_btn_male;
    std::array<engine::Button*, 3> m_btn_traits;  // tendency, personality, righteousness
    engine::Button* m_btn_yexin;
    std::array<engine::Button*, 3> m_btn_relatives;  // father, mother, followed
    engine::Button* m_btn_skill;
    std::array<engine::Label*, 5> m_text_h5w;
    std::array<engine::Button*, 5> m_btn_plus;
    std::array<engine::Button*, 5> m_btn_minus;
    engine::Label* m_text_h5w_sum;
    std::array<engine::Label*, 6> m_text_caps;
};
