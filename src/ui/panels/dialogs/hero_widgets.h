// The widgets in which dialogs show heroes and forces. Give one `onClick` to let the player pick with it.
#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "state/records/fwd.h"

/// A hero's face in its frame, four wide to five high.
class Portrait : public engine::Chained<Portrait> {
public:
    Portrait(std::string name, float width);

    /// The default face for none.
    void setHero(const DataHero* hero);

private:
    engine::Picture& m_face;
};

/// A portrait over a name and a skill.
class HeroSlot : public engine::Chained<HeroSlot> {
public:
    static constexpr float kFaceWidth = 112;
    /// The portrait is as wide as the slot less the room that names have beside it.
    static constexpr float kNameRoom = 36;

    explicit HeroSlot(std::string name, float faceWidth = kFaceWidth);

    void setHero(const DataHero* hero, const char* withoutSkill = "");
    /// The name and the skill keep their size, and one too long for the slot ends in an ellipsis.
    HeroSlot& keepTextSize();
    engine::Label& nameLabel() const { return m_name; }
    engine::Label& skillLabel() const { return m_skill; }

private:
    Portrait& m_portrait;
    engine::Label& m_name;
    engine::Label& m_skill;
};

/// Up to three heroes side by side.
class ui_3hero : public engine::Chained<ui_3hero> {
public:
    explicit ui_3hero(std::string name = "heroes");

    using Chained::show;
    /// A null entry is an empty slot.
    void show(HeroList heroes);
    void clean() { show(HeroList{}); }
    /// Slots of the given width, whose names and skills keep their size and end in an ellipsis where even
    /// that is too narrow for them.
    ui_3hero& slotWidth(float width);
    const std::array<HeroSlot*, 3>& slots() const { return m_slots; }

    HeroList herolist;  // all that was last given, also beyond the third

private:
    std::array<HeroSlot*, 3> m_slots;
};

/// One hero beside up to five labelled values.
class ui_hero5w : public engine::Chained<ui_hero5w> {
public:
    enum class MODE { DEFAULT, ZHONG, ZHENG_MEI, ZHI_ZHENG_MEI_SKILL, MEI, ZHI };

    explicit ui_hero5w(std::string name = "hero", MODE mode = MODE::DEFAULT);

    void setMode(MODE mode);
    using Chained::show;
    void show(DataHero* shown);

    // For a dialog that fills the block itself. An empty key hides the line.
    void SetKey(int idx, std::string keyname);
    void SetValue(int idx, std::string valuename);
    void SetAttr(int idx, std::string keyname, std::string valuename);
    void EnableAttrNum(int num);

    DataHero* hero = nullptr;  // as last shown

private:
    static constexpr int kLines = 5;

    MODE m_mode = MODE::DEFAULT;
    HeroSlot& m_slot;
    std::array<engine::Label*, kLines> m_values;
};

/// A force's colour and name, and a check mark.
class ui_selectgroup_groupcell : public engine::Chained<ui_selectgroup_groupcell> {
public:
    explicit ui_selectgroup_groupcell(std::string name = "force");

    void setGroup(const DataGroup& group);
    void setChecked(bool checked) { m_img_check.visible(checked); }

private:
    engine::Picture& m_img_color;
    engine::Label& m_text_name;
    engine::Picture& m_img_check;
};
