/*
 * Runs a dialog where the player picks a sheshi type for a city and the heroes to build it, and
 * sees the cost, time and effect. open fills the dialog and then waits frame by frame. Buttons
 * that end the dialog or change the heroes only set flags, on which that loop acts. Nothing is
 * built here: the choice stays in the members after closing, until the next open resets them.
 * m_types, m_sheshiinfos and m_items share one index for the same type.
 */
#include "devtools/domestic_old.h"

#include "base/lists.h"
#include "base/tasks.h"
#include "engine/widgets/widgets.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/hero_ranking.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"
#include "ui/panels/dialogs/hero_widgets.h"
#include "ui/panels/registry.h"

using namespace engine;
namespace SHESHITYPE = CONST::SHESHITYPE;

namespace {

constexpr float kWidth = 1200;
constexpr int kColumns = 4;
constexpr float kCaption = 120;
constexpr float kDetailsWidth = 320;  // room for six figures of gold at full size
constexpr float kEffectWidth = kDetailsWidth - kCaption;
constexpr int kMostBuilders = 3;
constexpr const char* kNormal = "button_paper";  // the two looks of an entry
constexpr const char* kSelected = "button";

// Gives cost and then gold, as in "300/250". When the gold falls short, the text is wrapped in the
// hurt format, which the label can only show with markup on.
std::string goldText(int cost, int gold) {
    const std::string text = strFormat("{0}/{1}", cost, gold);
    return gold >= cost ? text : strFormat(ui_helper::FormatHurt, text);
}

bool isUnavailable(const DataCity& city, const SheshiInfo& rule) {
    if (rule.id == SHESHITYPE::YUSHI && !city.hasSpecAttr(CONST::CITYSPEC::YUSHI)) return true;
    if (rule.id == SHESHITYPE::DASHICHANG && !city.hasSpecAttr(CONST::CITYSPEC::DADUSHI)) return true;
    // A maxnr of zero or less means no limit. With a maxnr of 2, a city that has one may build
    // another, and a city that has two may not.
    return rule.maxnr > 0 && city.s_sheshicount_all.valueOr(rule.id) >= rule.maxnr;
}

}  // namespace

// The order here is the order of the entries in the grid, four to a row, and SelectIdx counts in
// it.
const std::array<int, 19> ui_kaifa::m_types = {
    SHESHITYPE::SHICHANGL1, SHESHITYPE::ZAOBICHANG,  SHESHITYPE::HEISHI,        SHESHITYPE::DASHICHANG,
    SHESHITYPE::YUSHI,      SHESHITYPE::LIANBINGSUO, SHESHITYPE::FUJIETAI,      SHESHITYPE::NONGCHANGL1,
    SHESHITYPE::GUCANG,     SHESHITYPE::JUNTUNNONG,  SHESHITYPE::JUNSHIFU,      SHESHITYPE::RENCAIFU,
    SHESHITYPE::WAIJIAOFU,  SHESHITYPE::JILUEFU,     SHESHITYPE::BINGSHEL1,     SHESHITYPE::DUANYECHANGL1,
    SHESHITYPE::JIUSHEL1,   SHESHITYPE::GONGFANG,    SHESHITYPE::ZAOCHUANCHANG,
};

// The initialisers create widgets as they run: m_3hero makes the row with its left column, and the
// first addDetail makes the right one. C++ runs them in the order the members are declared in the
// class, so changing that order can change the layout.
ui_kaifa::ui_kaifa()
    : Dialog("kaifa_old", tr("COMMON.KAIFA"), {.width = kWidth}),
      m_3hero(body().row(24).pack(Align::Top).addColumn("left", style::kGap).add<ui_3hero>()),
      m_text_gold_value(addDetail("gold", "ORDER.GOLD")),
      m_text_time_value(addDetail("time", "ORDER.TIME")),
      m_text_maxhp_value(addDetail("maxhp", "ORDER.DURABILITY")),
      m_text_num_value(addDetail("num", "DEV.KAIFA_STANDING")),
      m_text_effect_value(addDetail("effect", "DEV.KAIFA_EFFECT")),
      m_text_limit_value(addDetail("limit", "DEV.KAIFA_LIMIT")),
      m_text_empty_value(addIconField(footer(), "plots", "icon_plus")),
      m_text_mp_value(addIconField(footer(), "mp", "icon_action")) {
    Widget& left = body().get("left");
    left.add<Button>("selecthero", tr("ORDER.CHOOSE")).look(kNormal).hug().onClick([this] {
        playSound(EFFECT::BTN);
        // Only a flag, because choosing heroes waits for the player; the loop in open does it
        // outside the click handler.
        SelectHeroClicked = true;
    });
    Widget& entries = left.addGrid("items", kColumns, 8);
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        Button& entry = entries.add<Button>("item" + std::to_string(index)).look(kNormal);
        entry.fontSize(style::kSmallText).onClick([this, index] {
            playSound(EFFECT::BTN);
            onSheshiClick(static_cast<int>(index));
        });
        m_items.push_back(&entry);
    }
    m_text_gold_value.markup(true);
    m_text_effect_value.wrap().width(kEffectWidth);
}

Label& ui_kaifa::addDetail(std::string name, const std::string& captionKey) {
    // The first detail creates the right column and the later ones find it.
    Widget* details = body().find("right");
    if (!details) details = &body().addColumn("right", 8).width(kDetailsWidth);
    return addField(*details, std::move(name), tr(captionKey), kCaption);
}

void ui_kaifa::initOnce() {
    m_sheshiinfos.clear();
    // A type without a rule is kept as null, not skipped, so that the indices still match m_types.
    // Its entry gets no text and is greyed out.
    for (const int type : m_types) m_sheshiinfos.push_back(Datacenter::getSheshiInfo(type));
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        const SheshiInfo* rule = m_sheshiinfos[index];
        m_items[index]->text(rule ? rule->Name() : "");
        if (rule) m_items[index]->icon(resRef::getUISpriteByURI(rule->icon), 40);
    }
}

void ui_kaifa::reset() {
    SelectSheshiType = 0;
    m_city = nullptr;
    // A YesClicked left from the last time would close the dialog in its first frame.
    YesClicked = NoClicked = SelectHeroClicked = false;
    for (Button* entry : m_items) entry->look(kNormal).enabled(true);
}

void ui_kaifa::open(DataCity& city) {
    // The rules are looked up at the first opening and then kept; an empty list means that this
    // has not happened yet.
    if (m_sheshiinfos.empty()) initOnce();
    reset();
    reveal();
    // Only a pointer is kept, and the click handlers use it, so the city must outlive the dialog's
    // wait.
    m_city = &city;
    m_text_empty_value.text(strFormat("{0}/{1}", city.neizhengSheshilist.size(), city.devlist.size()));
    // A city without a subgroup shows 0 as its mp.
    m_text_mp_value.text(strFormat("{0}/{1}", Cfg::MP::DEV, city.subgroup ? city.subgroup->mp : 0));
    greyUnavailable(city);
    // Proposes up to three heroes, so that the player can confirm a type without opening the hero
    // list.
    m_3hero.show(DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::ZHENG, true, kMostBuilders));
    // With no type chosen yet, this blanks the figures and turns off the OK button.
    updateInfo(city, nullptr);
    for (;;) {
        tasks::nextFrame();
        // The flags keep their values after closing, so YesClicked still tells a confirmed dialog
        // from a cancelled one.
        if (YesClicked || NoClicked) return close();
        if (SelectHeroClicked) chooseHeroes();
    }
}

void ui_kaifa::close() {
    hide();
    Panel::Close();
}

void ui_kaifa::greyUnavailable(const DataCity& city) {
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        // The null test comes first, because isUnavailable needs a rule to refer to.
        const bool unavailable = !m_sheshiinfos[index] || isUnavailable(city, *m_sheshiinfos[index]);
        m_items[index]->enabled(!unavailable);
        m_items[index]->grey(unavailable);
    }
}

void ui_kaifa::chooseHeroes() {
    // Cleared before the list opens, or the loop in open would open it again on every following
    // frame.
    SelectHeroClicked = false;
    // Kept for the whole choice, because the answer holds row numbers of this list: rows 0 and 2
    // mean its first and third hero.
    const HeroList free = m_city->getFreeHero();
    const auto picked = panel<ui_listv3>().pick({.title = tr("DEV.SELECT_HERO"),
                                                 .celllist = ui_listv3_helper::FromHerolist(free),
                                                 .min_select = 1,
                                                 .max_select = kMostBuilders});
    // Going back leaves the heroes shown before as they were.
    if (!picked) return;
    HeroList chosen;
    for (const int row : *picked) chosen.push_back(free.at(static_cast<std::size_t>(row)));
    // Has to come before updateInfo, which reads the builders from m_3hero.
    m_3hero.show(chosen);
    // Without a chosen type there are no figures that depend on the heroes.
    if (SelectIdx == -1) return;
    SelectSheshiType = m_types.at(static_cast<std::size_t>(SelectIdx));
    updateInfo(*m_city, m_sheshiinfos.at(static_cast<std::size_t>(SelectIdx)));
}

void ui_kaifa::onSheshiClick(int index) {
    // Takes the mark off all entries first, so that just one looks selected.
    for (Button* entry : m_items) entry->look(kNormal);
    m_items.at(static_cast<std::size_t>(index))->look(kSelected);
    SelectIdx = index;
    SelectSheshiType = m_types.at(static_cast<std::size_t>(index));
    updateInfo(*m_city, m_sheshiinfos.at(static_cast<std::size_t>(index)));
}

// Called again after each change of type or heroes, since the time and the OK button depend on
// both. A null rule means that no type is chosen: the cost reads 0 and the dialog cannot be
// confirmed.
void ui_kaifa::updateInfo(const DataCity& city, const SheshiInfo* rule) {
    const HeroList& builders = m_3hero.herolist;
    if (!rule) {
        m_text_gold_value.text(strFormat("{0}/{1}", 0, city.gold));
        for (Label* text : {&m_text_time_value, &m_text_maxhp_value, &m_text_num_value, &m_text_effect_value,
                            &m_text_limit_value})
            text->text("");
        resRef::setButtonState(okButton(), false);
        return;
    }
    m_text_gold_value.text(goldText(rule->cost, city.gold));
    // The time is worked out from the builders, so it stays blank while there are none.
    m_text_time_value.text(
        builders.empty() ? "" : ui_helper::xun2day(DataHelper::calcSheshiBuildXuns(*rule, builders)));
    m_text_maxhp_value.text(toText(rule->hp));
    m_text_num_value.text(toText(city.s_sheshicount_all.valueOr(rule->id)));
    m_text_effect_value.text(rule->Detail());
    m_text_limit_value.text("");
    // Needs at least one builder, and gold equal to the cost is enough.
    resRef::setButtonState(okButton(), !builders.empty() && city.gold >= rule->cost);
}

void ui_kaifa::onOk() {
    playSound(EFFECT::BTN);
    // The dialog closes when the loop in open sees this after its next frame, not here.
    YesClicked = true;
}

void ui_kaifa::onBack() {
    playSound(EFFECT::CANCEL);
    NoClicked = true;
}
