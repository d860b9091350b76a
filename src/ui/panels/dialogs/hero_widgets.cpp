/*
 * Builds the widgets that show a hero's face, name, skill and figures, or a force's colour and
 * name. They nest: a HeroSlot holds a Portrait, and both ui_3hero and ui_hero5w hold HeroSlots.
 * Each accepts a null hero and then shows its empty state, so one widget can be filled again and
 * again. In ui_hero5w the mode decides which figures appear, and setMode and show must agree on
 * their order.
 */
#include "ui/panels/dialogs/hero_widgets.h"

#include "services/resources/pictures.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

// Pairs a caption's key with the DataHero getter that supplies its number, so that the two cannot
// drift apart.
struct Figure {
    const char* key;
    int (DataHero::*value)() const;
};

// setMode takes the captions from this list and show the values, by the same index. No list may be
// longer than kLines: a sixth entry would make SetValue's at() throw.
std::vector<Figure> figuresOf(ui_hero5w::MODE mode) {
    constexpr Figure tong{"COMMON.TONG", &DataHero::Tong}, wu{"COMMON.WU", &DataHero::Wu};
    constexpr Figure zhi{"COMMON.ZHI", &DataHero::Zhi}, zheng{"COMMON.ZHENG", &DataHero::Zheng};
    constexpr Figure mei{"COMMON.MEI", &DataHero::Mei}, zhong{"COMMON.ZHONG", &DataHero::ZhongUI};
    using enum ui_hero5w::MODE;
    switch (mode) {
        case ZHONG: return {zhong};
        case ZHENG_MEI: return {zheng, mei};
        case ZHI_ZHENG_MEI_SKILL: return {zhi, zheng, mei};
        case MEI: return {mei};
        case ZHI: return {zhi};
        case DEFAULT: break;
    }
    return {tong, wu, zhi, zheng, mei};
}

}  // namespace

Portrait::Portrait(std::string name, float width) : Chained(std::move(name)), m_face(add<Picture>("face")) {
    // The default face width of 112 gives a height of 140.
    size(width, width * 1.25f);
    m_face.fill(3).cover();
    add<Picture>("frame", "frame").fill();
    setHero(nullptr);
}

void Portrait::setHero(const DataHero* hero) {
    m_face.sprite(hero ? Datacenter::getFace(hero) : Datacenter::defaultFace());
}

HeroSlot::HeroSlot(std::string name, float faceWidth)
    : Chained(std::move(name)),
      m_portrait(add<Portrait>("portrait", faceWidth)),
      m_name(add<Label>("name")),
      m_skill(add<Label>("skill")) {
    column(2).width(faceWidth + kNameRoom);  // and more where the row that holds it lets it grow
    m_name.height(30).bold().align(Align::Center);
    m_skill.height(26).fontSize(style::kSmallText).color(style::kLacquer).align(Align::Center);
}

void HeroSlot::setHero(const DataHero* hero, const char* withoutSkill) {
    m_portrait.setHero(hero);
    m_name.text(nameOr(hero));
    // No hero leaves the line blank, while a hero without a skill gets the caller's substitute,
    // such as the dash that ui_hero5w passes.
    m_skill.text(hero ? nameOr(hero->skillInfo, withoutSkill) : "");
}

HeroSlot& HeroSlot::keepTextSize() {
    for (Label* text : {&m_name, &m_skill}) text->shrink(false).elide();
    return *this;
}

ui_3hero::ui_3hero(std::string name) : Chained(std::move(name)) {
    row(4).pack(Align::Center);
    // The slots share the room, so that a long name keeps its size where there is room for it.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i] = &add<HeroSlot>("slot" + std::to_string(i)).grow();
}

ui_3hero& ui_3hero::slotWidth(float width) {
    for (HeroSlot* slot : m_slots) slot->keepTextSize().width(width);
    return *this;
}

void ui_3hero::show(HeroList heroes) {
    // Stored before the slots are filled, as the loop reads the member and the parameter has been
    // moved from. With two heroes the third slot is given null, which clears what it showed
    // before.
    herolist = std::move(heroes);
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->setHero(i < herolist.size() ? herolist[i] : nullptr);
}

ui_hero5w::ui_hero5w(std::string name, MODE mode) : Chained(std::move(name)), m_slot(add<HeroSlot>("slot")) {
    row(8).pack(Align::Center);
    // Alone, the officer may widen the widget for his name, which three side by side may not.
    m_slot.width(kAuto).minSize(HeroSlot::kFaceWidth + HeroSlot::kNameRoom, 0).grow();
    Widget& figures = addColumn("figures", 2).width(172);
    // The label kept is the value; its parent is the line that also holds the caption. SetKey and
    // EnableAttrNum reach the line through that parent.
    for (int i = 0; i < kLines; ++i)
        m_values[i] = &addField(figures, "value" + std::to_string(i), "", 112).align(Align::Right);
    // Has to come after the loop, because SetKey uses m_values.
    setMode(mode);
}

void ui_hero5w::setMode(MODE mode) {
    m_mode = mode;
    const std::vector<Figure> figures = figuresOf(mode);
    // Lines beyond the mode's list get an empty key and are hidden. Only captions change here, so
    // show must follow for the numbers to match: going from ZHI to MEI leaves the old number under
    // the new caption until then.
    for (int i = 0; i < kLines; ++i) SetKey(i, i < std::ssize(figures) ? tr(figures[i].key) : "");
}

void ui_hero5w::show(DataHero* shown) {
    hero = shown;
    m_slot.setHero(hero, "-");
    // A null hero blanks the values but leaves the captions in place.
    for (int i = 0; const Figure& figure : figuresOf(m_mode))
        SetValue(i++, hero ? std::to_string((hero->*figure.value)()) : "");
}

void ui_hero5w::SetKey(int idx, std::string keyname) {
    Widget& line = m_values.at(idx)->parent()->visible(!keyname.empty());
    line.get<Label>("caption").text(std::move(keyname));
}

void ui_hero5w::SetValue(int idx, std::string valuename) { m_values.at(idx)->text(std::move(valuename)); }

void ui_hero5w::SetAttr(int idx, std::string keyname, std::string valuename) {
    // The key is tested and the value set before the key is moved away below. An empty key hides
    // the line and leaves its old value untouched.
    if (!keyname.empty()) SetValue(idx, std::move(valuename));
    SetKey(idx, std::move(keyname));
}

void ui_hero5w::EnableAttrNum(int num) {
    for (int i = 0; i < kLines; ++i) m_values[i]->parent()->visible(i < num);
}

ui_selectgroup_groupcell::ui_selectgroup_groupcell(std::string name)
    : Chained(std::move(name)),
      m_img_color(add<Picture>("color", "white")),
      m_text_name(add<Label>("name")),
      m_img_check(add<Picture>("check", "check")) {
    row(10).background("row").padding({12, 4}).height(46);
    m_img_color.size(26, 26);
    m_text_name.grow();
    // Hidden until setChecked(true).
    m_img_check.size(30, 30).contain().hide();
}

void ui_selectgroup_groupcell::setGroup(const DataGroup& group) {
    m_text_name.text(group.groupName);
    m_img_color.color(style::colorOf(&group));
}
