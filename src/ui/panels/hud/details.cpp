/*
 * Builds the hero sheet from tables that pair a widget name and a caption key with a function
 * giving the text of one fact. The constructor makes a label for each table row and keeps it with
 * its function in m_lines, so showing a hero is one pass over that list. open and the two step
 * buttons go through showHero, which checks the record before SetHero fills the sheet. The item
 * sheet has no tables: its open writes each part directly.
 */
#include "ui/panels/hud/details.h"

#include <span>

#include "engine/widgets/scroll_view.h"
#include "rules/formulas/hero_traits.h"
#include "services/resources/pictures.h"
#include "services/resources/texts.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/pieces.h"
#include "ui/framework/widgets/controls.h"
#include "ui/framework/widgets/shapes.h"
#include "ui/panels/dialogs/hero_widgets.h"

using namespace engine;
using namespace ui_helper;

namespace {

using Hero = const DataHero&;

constexpr float kChartSide = 270;

// One row of a table: the value label's widget name, the translation key of its caption, and the
// source of its text. The fact is a plain function pointer, so the lambdas in the tables must
// capture nothing.
struct Entry {
    const char* name;
    const char* caption;
    ui_herodetail::Fact fact;
};

std::string inPlayersLanguage(const LanguageTexts& texts) { return texts.valueOr(Translate::Language()); }

// Where lives are endless an age means nothing: the value stays blank beside its caption.
std::string ageOf(Hero hero) {
    const bool ageless = Datacenter::curGame->setting.life == CONST::LIFE::INFINIT;
    return ageless ? "" : std::to_string(DataHelper::calcHeroAge(hero));
}

// Ids for which no hero is found are left out, so three ids with one unknown give two names.
std::string namesOf(const std::vector<int>& heroids) {
    HeroList heroes;
    for (int id : heroids) {
        if (DataHero* hero = Datacenter::getHero(id)) heroes.push_back(hero);
    }
    return herolist2str(heroes);
}

// The pointer to member lets one function serve both the soldiers and the pay of a post. A hero
// without a post gets a blank.
std::string ofPost(Hero hero, int GuanzhiInfo::* figure) {
    return hero.guanzhiInfo ? std::to_string(hero.guanzhiInfo->*figure) : "";
}

// The index is a template argument because a Fact receives nothing but the hero. aptitudeOf<3>
// reads wpcap[3], which the table below captions as cavalry, so the numbers there must keep to the
// order of wpcap.
template <std::size_t kArm>
std::string aptitudeOf(Hero hero) {
    return weaponCap2Str(CONST::WEAPONCAP{hero.wpcap[kArm]});
}

/// In the order of the chart's corners.
constexpr Entry kAttributes[] = {
    {"tong", "COMMON.TONG", [](Hero h) { return h.TongUI(); }},
    {"wu", "COMMON.WU", [](Hero h) { return h.WuUI(); }},
    {"zheng", "COMMON.ZHENG", [](Hero h) { return h.ZhengUI(); }},
    {"mei", "COMMON.MEI", [](Hero h) { return h.MeiUI(); }},
    {"zhi", "COMMON.ZHI", [](Hero h) { return h.ZhiUI(); }},
};

constexpr Entry kAptitudes[] = {
    {"qiang", "DETAIL.SPEARS", aptitudeOf<0>}, {"ji", "DETAIL.HALBERDS", aptitudeOf<1>},
    {"nu", "DETAIL.CROSSBOWS", aptitudeOf<2>}, {"junma", "DETAIL.CAVALRY", aptitudeOf<3>},
    {"bingqi", "DETAIL.SIEGE", aptitudeOf<4>}, {"shuijun", "DETAIL.NAVY", aptitudeOf<5>},
};

// These stand under the portrait, outside the tabs, and so stay in view whichever page is chosen.
constexpr Entry kInBrief[] = {
    {"group", "DETAIL.FORCE", [](Hero h) { return nameOr(h.group); }},
    {"state", "DETAIL.STATUS", heroState2str},
    {"age", "DETAIL.AGE", ageOf},
    {"teji", "DETAIL.SKILL", [](Hero h) { return nameOr(h.skillInfo); }},
};

// A hero may have no force, task or post. What a row reads through such a pointer is tested first,
// here or in ofPost, and the row comes out blank.
constexpr Entry kService[] = {
    {"subgroup", "DETAIL.LEGION", [](Hero h) { return h.group ? nameOr(h.subgroup) : ""; }},
    {"sheshi", "DETAIL.HOME", [](Hero h) { return nameOr(h.sheshi); }},
    {"cur", "DETAIL.WHERE", heroWhereabouts},
    {"task", "DETAIL.TASK",
     [](Hero h) { return h.task ? taskType2Name(h.task->type) + taskTarget2Name(*h.task) : ""; }},
    {"guanzhi", "DETAIL.POST", [](Hero h) { return nameOr(h.guanzhiInfo); }},
    {"soldier", "DETAIL.COMMANDS", [](Hero h) { return ofPost(h, &GuanzhiInfo::soldier); }},
    {"pay", "DETAIL.PAY", [](Hero h) { return ofPost(h, &GuanzhiInfo::pay); }},
    {"hp", "COMMON.HERO_HP", [](Hero h) { return std::to_string(h.hp); }},
    {"hurt", "DETAIL.HEALTH", [](Hero h) { return heroHurtLevel2Str(h.HurtLevel()); }},
};

// The names and the strategy are read through heroinfo without a test; showHero turns away a hero
// that has none before these run.
constexpr Entry kCharacter[] = {
    {"fname", "DETAIL.FAMILY_NAME", [](Hero h) { return inPlayersLanguage(h.heroinfo->fnames); }},
    {"lname", "DETAIL.GIVEN_NAME", [](Hero h) { return inPlayersLanguage(h.heroinfo->lnames); }},
    {"extname", "DETAIL.COURTESY_NAME", [](Hero h) { return inPlayersLanguage(h.heroinfo->names_ext); }},
    {"prename", "DETAIL.STYLE", [](Hero h) { return inPlayersLanguage(h.heroinfo->names_prefix); }},
    {"male", "DETAIL.SEX", heroSex2str},
    {"xingge", "DETAIL.TEMPER", [](Hero h) { return heroXingge2str(h.Xingge()); }},
    {"yexin", "DETAIL.AMBITION", [](Hero h) { return heroYexin2str(h.Yexin()); }},
    {"zhanlue", "DETAIL.STRATEGY", [](Hero h) { return zhanlue2str(h.heroinfo->zhanlue); }},
};

// Kin are held as pointers to heroes, friends and foes as lists of ids, which is why the last two
// rows go through namesOf.
constexpr Entry kTies[] = {
    {"fa", "DETAIL.FATHER", [](Hero h) { return nameOr(h.fa); }},
    {"mo", "DETAIL.MOTHER", [](Hero h) { return nameOr(h.mo); }},
    {"br", "DETAIL.BROTHER", [](Hero h) { return nameOr(h.br); }},
    {"wi", "DETAIL.SPOUSE", [](Hero h) { return nameOr(h.wi); }},
    {"likehero", "DETAIL.FRIENDS", [](Hero h) { return namesOf(h.heroinfo->likehero); }},
    {"hatehero", "DETAIL.FOES", [](Hero h) { return namesOf(h.heroinfo->hatehero); }},
};

}  // namespace

std::string heroWhereabouts(const DataHero& hero) {
    return hero.cursheshi ? hero.cursheshi->Name() : nameOr(hero.curarmy, "?");
}

ui_herodetail::ui_herodetail() : Dialog("herodetail", "", {.width = 1120, .height = 660}) {
    body().row(28);
    addLikeness(body().addColumn("likeness", 4).width(270));
    addPages(body().addColumn("pages").grow());

    m_btn_prev = &footer().add<Button>("prev", tr("DETAIL.PREVIOUS")).look("button_paper");
    // The step needs no range check of its own, since showHero disables this button at the first
    // hero and the other at the last.
    m_btn_prev->onClick([this] { showHero(m_index - 1); });
    m_btn_next = &footer().add<Button>("next", tr("DETAIL.NEXT")).look("button_paper");
    m_btn_next->onClick([this] { showHero(m_index + 1); });
    // OK is left as the button that ends the sheet, and it is onOk that brings a hidden parent
    // back.
    backButton().hide();
}

void ui_herodetail::addLikeness(Widget& column) {
    m_img_face = &column.add<Portrait>("portrait", 264).margin({0, 0, 0, 10});
    for (const Entry& entry : kInBrief)
        m_lines.push_back({&addField(column, entry.name, tr(entry.caption), 64), entry.fact});
}

void ui_herodetail::addChart(Widget& parent) {
    Widget& chart = parent.add("chart").grow();
    // 270 / 0.9 = 300, so the values drawn over the web span nine tenths of it. Both share the
    // offset of -20 and must be moved together.
    chart.add<Picture>("web", "chart_back").size(kChartSide / 0.9f, kChartSide / 0.9f).position(0, -20);
    m_w5iamge = &chart.add<W5Image>("values");
    m_w5iamge->size(kChartSide, kChartSide).color(style::kLacquer.withAlpha(0.62f)).position(0, -20);
    // The corner number runs along with the table, which ties each caption to its corner. A
    // direction of (1, 0) would put the tag at (198, -20), the 20 matching the offset of the
    // chart.
    for (int corner = 0; const Entry& entry : kAttributes) {
        const Vec2 beyondCorner = W5Image::directionOf(corner++) * Vec2{198, 180};
        Widget& tag = chart.addColumn("corner").at(Align::Center, beyondCorner.x, beyondCorner.y - 20);
        tag.add<Label>("caption", tr(entry.caption))
            .fontSize(style::kSmallText)
            .color(style::kSoftInk)
            .align(Align::Center);
        m_lines.push_back({&tag.add<Label>(entry.name).fontSize(28).bold().align(Align::Center), entry.fact});
    }
}

void ui_herodetail::addPages(Widget& column) {
    m_tab = &column.add<ui_tab>();
    // The page is returned after it has been tied to its tab, so that the caller can fill it.
    const auto addPage = [&](const char* name, const char* caption) -> Widget& {
        Widget& page = addSection(column, name).padding({28, 18}).grow();
        m_tab->addTab(tr(caption), &page);
        return page;
    };
    const auto addEntries = [this](Widget& page, std::span<const Entry> entries, float captionWidth) {
        for (const Entry& entry : entries) {
            Label& value = addField(page, entry.name, tr(entry.caption), captionWidth);
            // Lists of friends or foes can be long, so a value may wrap, and its row grows from 40
            // upwards.
            value.minSize(0, 40).wrap();
            m_lines.push_back({&value, entry.fact});
        }
    };

    Widget& abilities = addPage("abilities", "DETAIL.TAB_ABILITIES").row(20);
    addChart(abilities);
    addEntries(abilities.addColumn("aptitudes", 12).pack(Align::Center).width(180), kAptitudes, 128);
    addEntries(addPage("service", "DETAIL.TAB_SERVICE"), kService, 180);
    addEntries(addPage("character", "DETAIL.TAB_CHARACTER"), kCharacter, 180);
    addEntries(addPage("ties", "DETAIL.TAB_TIES"), kTies, 180);
    // GetLegend has the signature of a Fact, so the life story is refreshed with all the other
    // lines and needs no code of its own in SetHero.
    m_lines.push_back(
        {&addScrollingText(addPage("life", "DETAIL.TAB_LIFE"), "legend"), Datacenter::GetLegend});
}

void ui_herodetail::open(std::vector<int> heroids, int idx, Panel* parent) {
    m_heros = std::move(heroids);
    // The sheet is reused, so it is put back on the abilities page; the tab's event is held back,
    // as nobody tapped it.
    m_tab->Select(0, /*fireEvent=*/false);
    // If the hero cannot be shown, the sheet is not revealed and the parent is not hidden, so the
    // player stays where he was.
    if (!showHero(idx)) return;
    reveal();
    // Kept as a handle, because the parent may be gone by the time OK is pressed. It is set at
    // every opening, also to empty, so that no earlier parent is brought back.
    m_parent = parent ? Handle<Panel>(*parent) : Handle<Panel>();
    if (parent) parent->hide();
}

// Fills the whole sheet but leaves m_index and the step buttons alone; showHero looks after those.
// The hero must have a heroinfo.
void ui_herodetail::SetHero(const DataHero& hero) {
    setTitle(hero.Name());
    m_img_face->setHero(&hero);
    for (const Line& line : m_lines) line.label->text(line.fact(hero));
    // The last hero's story may have been scrolled down; the new one starts at its top.
    get<ScrollView>("life/scroll").scrollTo(0);
    // The chart takes fractions: an attribute of 85 becomes 0.85.
    const auto share = [](int attribute) { return static_cast<float>(attribute) / 100; };
    // The order must be that of kAttributes, or the shape would disagree with the figures at its
    // corners.
    m_w5iamge->UpdateVals(
        {share(hero.Tong()), share(hero.Wu()), share(hero.Zheng()), share(hero.Mei()), share(hero.Zhi())});
}

// An index outside the list, negative ones included, makes at() throw. A missing record gives
// false before anything is changed, so the hero shown and m_index still belong together. With
// three heroes, index 2 leaves only the previous button enabled, since 2 + 1 < 3 fails.
bool ui_herodetail::showHero(int index) {
    const DataHero* hero = Datacenter::getHero(m_heros.at(index));
    if (!hero || !hero->heroinfo) return false;
    m_index = index;
    SetHero(*hero);
    m_btn_prev->enabled(m_index > 0);
    m_btn_next->enabled(m_index + 1 < std::ssize(m_heros));
    return true;
}

void ui_herodetail::onOk() {
    Dialog::onOk();
    // A parent that was destroyed or closed in the meantime is not shown again; only one that is
    // still open, and merely hidden, returns.
    if (m_parent && m_parent->isOpen()) m_parent->show();
}

ui_itemdetail::ui_itemdetail() : Dialog("itemdetail", "", {.width = 760, .modal = false}) {
    body().row(24);
    m_img = &body().add("frame").size(210, 210).background("slot").add<Picture>("picture").fill(8).contain();
    Widget& about = addSection(body(), "about").grow();
    m_text_owner = &addField(about, "owner", tr("DETAIL.OWNER"), 90);
    m_text_detail = &about.add<Label>("detail").wrap().align(Align::TopLeft).grow();
    backButton().hide();
}

void ui_itemdetail::open(const DataItem* item) {
    setTitle(nameOr(item));
    // Without an item the frame holds the default picture instead of staying empty.
    m_img->sprite(item ? Datacenter::getItemCg(*item) : Datacenter::defaultItemCg());
    m_text_owner->text(item ? nameOr(item->owner) : "");
    // An item may lack its itemInfo, so both are tested before the text is read.
    m_text_detail->text(item && item->itemInfo ? item->itemInfo->Detail() : "");
    reveal();
}
