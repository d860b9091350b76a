/*
 * Edits a clone of one hero, m_hero, through a panel of fields, pickers and buttons. Open makes
 * the clone, sets the attribute budget, rolls random values for a new hero and then waits in
 * present(). The callbacks write to m_hero first and then repaint the widgets from it, so the hero
 * and not the widgets holds the truth; they need Open to have filled m_hero. RandomH5W and
 * changeAttribute share the budget in h5w_total and h5w_remain, and the plus and minus buttons are
 * enabled from it. ProcessConflictHeroData is the one step that also writes to other heroes than
 * the clone.
 */
#include "frontend/editors/hero_editor.h"

#include <charconv>

#include "base/numeric.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/widgets/input_field.h"
#include "frontend/editors/face_selector.h"
#include "services/resources/pictures.h"
#include "setup/custom_heroes.h"
#include "state/records/hero_info.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "state/text/word_filter.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/panels/registry.h"

using namespace engine;
using CONST::HERO::ID_INVALID;  // no hero

namespace {

constexpr float kCaption = 96;
constexpr float kAptitudeCaption = 100;
// Bounds of the sum that RandomH5WSUM draws. The total that RandomH5W deals out can end lower,
// because points that hit a full attribute are lost.
constexpr int kLowestSum = 280;
constexpr int kHighestSum = 420;
constexpr int kAttributeMin = 1;
constexpr int kAttributeMax = 100;
constexpr int kLikeMin = 1;
constexpr int kLikeMax = 150;
constexpr int kHighestAmbition = 5;
constexpr int kNamePartLength = 2;

// One of the five attributes. The pointer to member lets the same loops build, roll, change and
// show them all.
struct Attribute {
    const char* name;
    const char* captionKey;
    int HeroInfo::* field;
};

// The position here is also the index into m_text_h5w, m_btn_plus and m_btn_minus, and the loops
// below count to a literal 5, so the entries and those arrays must stay in step.
constexpr Attribute kAttributes[] = {
    {"tong", "COMMON.TONG", &HeroInfo::tong}, {"wu", "COMMON.WU", &HeroInfo::wu},
    {"zhi", "COMMON.ZHI", &HeroInfo::zhi},    {"zheng", "COMMON.ZHENG", &HeroInfo::zheng},
    {"mei", "COMMON.MEI", &HeroInfo::mei},
};

// Widget names in the order of the WEAPONTYPE values 0 to 5, which is also the order of
// DataHero::wpcap.
constexpr const char* kAptitudeNames[] = {"qiang", "ji", "nu", "qi", "bingqi", "shuijun"};

// A property chosen from a fixed list. `set` takes the row that the player picked and `rowOf`
// gives the row to preselect; both index the same list, so the cells that `rows` builds must stand
// in that list's order.
struct Trait {
    const char* name;
    const char* captionKey;
    const char* titleKey;
    listv3_celllist (*rows)();
    std::string (*label)(const HeroInfo&);
    void (*set)(HeroInfo&, int row);
    int (*rowOf)(const HeroInfo&);
};

// Position of the value in the list, or 0 when it is not there, so that a picker has a row to
// preselect in either case.
template <class List, class Value>
int rowIn(const List& list, Value value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

using namespace ui_listv3_helper;
const Trait kTraits[] = {
    {"zhanlue", "EDITOR.ZHANLUE", "EDITOR.ZHANLUE", FromZhanlue,
     [](const HeroInfo& info) { return ui_helper::zhanlue2str(info.zhanlue); },
     [](HeroInfo& info, int row) { info.zhanlue = zhanlueqingxianglist.at(row); },
     [](const HeroInfo& info) { return rowIn(zhanlueqingxianglist, info.zhanlue); }},
    {"xingge", "EDITOR.XINGGE", "EDITOR.XINGGE", FromXingge,
     [](const HeroInfo& info) { return ui_helper::heroXingge2str(info.xingge); },
     [](HeroInfo& info, int row) { info.xingge = xglist.at(row); },
     [](const HeroInfo& info) { return rowIn(xglist, info.xingge); }},
    {"yili", "EDITOR.YILI", "EDITOR.YILI", FromYili,
     [](const HeroInfo& info) { return ui_helper::heroYili2str(info.yili); },
     [](HeroInfo& info, int row) { info.yili = yllist.at(row); },
     [](const HeroInfo& info) { return rowIn(yllist, info.yili); }},
};

// A family link that the player can set. The hero keeps it twice, as an id in HeroInfo and as a
// pointer in DataHero, and pickRelative writes both together.
struct Relative {
    const char* name;
    const char* captionKey;
    const char* titleKey;
    int HeroInfo::* id;
    DataHero* DataHero::* link;
    /// Whether a hero of that sex may be it; none for either sex.
    std::optional<bool> male;
};

const Relative kRelatives[] = {
    {"father", "EDITOR.FATHER", "EDITOR.SET_FATHER", &HeroInfo::faid, &DataHero::fa, true},
    {"mother", "EDITOR.MOTHER", "EDITOR.SET_MOTHER", &HeroInfo::moid, &DataHero::mo, false},
    {"follow", "EDITOR.FOLLOW", "EDITOR.SET_FOLLOW", &HeroInfo::followid, &DataHero::follow, std::nullopt},
};

// The whole text as an int, or nothing. from_chars stops at the first character that does not fit,
// so the test of `end` is what refuses "12a"; an empty text or a number too large for int comes
// back as an error.
std::optional<int> wholeNumber(const std::string& text) {
    int number = 0;
    const std::string_view trimmed = Strings::trim(text);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return number;
}

InputField& addInput(Widget& parent, std::string name, std::string caption) {
    // The row's name is built from `name` before the next line moves it away.
    Widget& row = addLabelledRow(parent, name + "_row", std::move(caption), kCaption);
    return row.add<InputField>(std::move(name)).selectsAllOnFocus().grow();
}

// The name fields write to this one language only, whichever language is shown.
std::string& zh(LanguageTexts& texts) { return texts[kNameLanguage]; }

}  // namespace

ui_heroeditor::ui_heroeditor() : Dialog("heroeditor", tr("EDITOR.HERO_TITLE"), {.width = 1220}) {
    Widget& columns = body().addRow("columns", 24);
    addLooks(columns.addColumn("looks", 6).width(370));
    addTraits(columns.addColumn("traits", 6).width(370));
    Widget& figures = columns.addColumn("figures", 6).grow();
    addAttributes(figures);
    addAptitudes(figures);
    backButton().text(tr("UI.CANCEL"));
}

void ui_heroeditor::addLooks(Widget& column) {
    Widget& top = column.addRow("top", style::kGap);
    m_btn_face = &top.add<Button>("face").look("slot").bare();
    m_btn_face->size(112, 140).onClick([this] { pickFace(); });
    m_image_face = &m_btn_face->add<Picture>("picture");
    m_image_face->fill(4).cover();
    Widget& names = top.addColumn("names", 6).grow();
    m_ip_fname = &addInput(names, "fname", tr("EDITOR.FAMILY_NAME"));
    m_ip_lname = &addInput(names, "lname", tr("EDITOR.GIVEN_NAME"));
    m_ip_extname = &addInput(column, "extname", tr("EDITOR.EXTRA_NAME"));
    // The limit holds for each field by itself, so family and given name together reach at most
    // four.
    for (InputField* name : {m_ip_fname, m_ip_lname, m_ip_extname}) name->maxLength(kNamePartLength);
    m_ip_fname->onEndEdit([this](const std::string& s) { onFamilyName(s); });
    m_ip_lname->onEndEdit([this](const std::string& s) { onGivenName(s); });
    m_ip_extname->onEndEdit([this](const std::string& s) { onExtraName(s); });

    m_btn_male = &addPicker(
        column, "male", tr("EDITOR.SEX"),
        [this] {
            // The flip comes first, because the conflict pass judges by the new sex: a father
            // turned female loses the children who name him as father. The refresh comes last, as
            // the pass may also have cut the hero's own parents.
            m_hero->heroinfo->male = !m_hero->heroinfo->male;
            ProcessConflictHeroData();
            RefreshUIHeroData();
        },
        kCaption);
    m_ip_age = &addInput(column, "age", tr("EDITOR.AGE"));
    m_ip_age->onEndEdit([this](const std::string& s) { onAge(s); });
    m_ip_like = &addInput(column, "like", tr("EDITOR.LIKE")).maxLength(4);
    m_ip_like->onEndEdit([this](const std::string& s) { onLike(s); });
}

void ui_heroeditor::addTraits(Widget& column) {
    // The lambda captures k by value; a reference would see the counter after the loop has moved
    // on.
    for (int k = 0; const Trait& trait : kTraits) {
        m_btn_traits[k] =
            &addPicker(column, trait.name, tr(trait.captionKey), [this, k] { pickTrait(k); }, kCaption);
        ++k;
    }
    m_btn_yexin = &addPicker(
        column, "yexin", tr("EDITOR.YEXIN"),
        [this] {
            int& yexin = m_hero->heroinfo->yexin;
            // Goes round from 1 to 5: 4 becomes 5, and 5 becomes 1, because 5 + 1 is past the top.
            yexin = yexin + 1 > kHighestAmbition ? 1 : yexin + 1;
            RefreshUIHeroData();
        },
        kCaption);
    addFamily(column);
    m_btn_skill = &addPicker(column, "skill", tr("EDITOR.SKILL"), [this] { pickSkill(); }, kCaption);
}

void ui_heroeditor::addFamily(Widget& column) {
    for (int k = 0; const Relative& relative : kRelatives) {
        m_btn_relatives[k] = &addPicker(
            column, relative.name, tr(relative.captionKey), [this, k] { pickRelative(k); }, kCaption);
        ++k;
    }
}

void ui_heroeditor::addAttributes(Widget& column) {
    Widget& section = addSection(column, "attributes", tr("EDITOR.ATTRIBUTES"));
    // Each row has a "minus" and a "plus" child; the callbacks carry only the index k and the
    // step, and changeAttribute finds the field through kAttributes.
    for (int k = 0; const Attribute& attribute : kAttributes) {
        Widget& row = addLabelledRow(section, attribute.name, tr(attribute.captionKey), 100);
        m_btn_minus[k] = &row.add<Button>("minus").look("button_round").icon("icon_minus", 18).bare();
        m_text_h5w[k] = &row.add<Label>("value").width(52).align(Align::Center);
        m_btn_plus[k] = &row.add<Button>("plus").look("button_round").icon("icon_plus", 18).bare();
        m_btn_minus[k]->onClick([this, k] { changeAttribute(k, -1); });
        m_btn_plus[k]->onClick([this, k] { changeAttribute(k, 1); });
        ++k;
    }
    Widget& foot = section.addRow("sum_row", style::kGap);
    m_text_h5w_sum = &foot.add<Label>("sum").grow();
    // A new roll replaces what the player has moved by hand and drops his unspent points.
    addPaperButton(foot, "random", tr("EDITOR.RANDOM"), [this] { RandomH5W(); });
}

void ui_heroeditor::addAptitudes(Widget& column) {
    Widget& section = addSection(column, "aptitudes", tr("EDITOR.APTITUDES"));
    // Two to a row, so that the longer names of the arms are not squeezed.
    Widget& grid = section.addGrid("caps", 2, 6);
    // k serves as weapon type, as widget index and later as index into wpcap.
    for (int k = 0; k < 6; ++k) {
        m_text_caps[k] = &addField(grid, kAptitudeNames[k], ui_helper::weaponType2str(CONST::WEAPONTYPE{k}),
                                   kAptitudeCaption);
    }
    addPaperButton(section, "random", tr("EDITOR.RANDOM"), [this] { RandomWPCap(); });
}

std::optional<DataHero> ui_heroeditor::Open(const DataHero& ref_hero, bool isNewHero) {
    m_hero = Datacenter::CloneHero(ref_hero);
    const HeroInfo& info = *m_hero->heroinfo;
    // An existing hero starts with nothing to spend and his present sum as the total. His points
    // can only be moved: a minus frees one, and a plus uses it up.
    h5w_remain = 0;
    h5w_total = info.tong + info.wu + info.zhi + info.zheng + info.mei;
    if (isNewHero) {
        RandomH5W();
        RandomWPCap();
        RandomFace();
    }
    // The two rolls repaint by themselves, but RandomFace does not, and a hero who is not new has
    // had no repaint yet.
    RefreshUIHeroData();
    RefreshUIHero5WButton();
    // Cancel is offered only for a hero who exists already; for a new one the button is off.
    resRef::setButtonState(backButton(), !isNewHero);
    if (!present()) return std::nullopt;
    // Moves the copy out, so hero() has nothing useful to give until the next Open.
    return std::move(m_hero);
}

int ui_heroeditor::RandomH5WSUM() {
    // A sum s is entered 421 - s times: the low sums are the likely ones.
    std::vector<int> sums;
    // 280 goes in 141 times, 281 goes in 140 times and 420 once, 10011 entries in all. One even
    // draw from the vector thus gives the weighted choice.
    for (int sum = kLowestSum; sum <= kHighestSum; ++sum) sums.insert(sums.end(), kHighestSum + 1 - sum, sum);
    return sums[Rng::cosmetic().range(0, static_cast<int>(sums.size()))];
}

// Draws a sum and deals it out point by point. Every attribute starts at its minimum of 1, which
// uses 5 points, so a sum of 300 leaves 295 steps, each of which goes to a random attribute.
void ui_heroeditor::RandomH5W() {
    h5w_remain = 0;
    h5w_total = RandomH5WSUM();
    std::array<int, 5> values{1, 1, 1, 1, 1};
    for (int step = 0; step < h5w_total - 5; ++step) {
        int& value = values[Rng::cosmetic().range(0, 5)];
        if (value < kAttributeMax) ++value;  // a point that would pass the top is lost
    }
    // Counted again from the real values, since points may have been lost: with 300 drawn and 3
    // lost the total is 297. The loop above still needs the drawn sum, so the reset cannot come
    // earlier.
    h5w_total = 0;
    for (int k = 0; k < 5; ++k) {
        (*m_hero->heroinfo).*kAttributes[k].field = values[k];
        h5w_total += values[k];
    }
    RefreshUIHeroData();
    RefreshUIHero5WButton();
}

void ui_heroeditor::RandomWPCap() {
    using CONST::WEAPONCAP;
    // The number of entries is the weight: of 27, one is S, two are A, eight are B and sixteen are
    // C. Each aptitude draws from the full set, so several may be S.
    std::vector<WEAPONCAP> draws{WEAPONCAP::S, WEAPONCAP::A, WEAPONCAP::A};
    draws.insert(draws.end(), 8, WEAPONCAP::B);
    draws.insert(draws.end(), 16, WEAPONCAP::C);
    for (int& cap : m_hero->wpcap) cap = toInt(Rng::cosmetic().pick(draws));
    RefreshUIHeroData();
}

// Leaves the face as it is when there are no built-in faces. It does not repaint; the caller does.
void ui_heroeditor::RandomFace() {
    const std::vector<int> ids = builtInFaceIds();
    if (!ids.empty()) m_hero->heroinfo->faceid = strFormat("def:{0}", Rng::cosmetic().pick(ids));
}

// Compares the edited hero with each other custom hero and cuts at most one link per pair. A
// parent's ayear must be strictly greater than the child's, the rule by which pickRelative offers
// candidates: with 30 on both sides the link goes. Run it after every change of sex or ayear,
// before the repaint.
void ui_heroeditor::ProcessConflictHeroData() {
    HeroInfo& edited = *m_hero->heroinfo;
    // The others are the stored heroes themselves: what is cut of their links stays cut, whether this edit is
    // then kept or not, and reaches the file with the next save of the store.
    for (DataHero* other : Datacenter::getCustomHeros()) {
        // The stored original of the edited hero has the same id and must not be judged against
        // his own copy.
        if (other->id == m_hero->id) continue;
        HeroInfo& links = *other->heroinfo;
        // NOLINTBEGIN(bugprone-branch-clone): the first condition that holds decides which link goes
        if (edited.male && links.moid == m_hero->id) links.moid = ID_INVALID;
        else if (!edited.male && links.faid == m_hero->id) links.faid = ID_INVALID;
        else if (links.faid == m_hero->id && links.ayear >= edited.ayear) links.faid = ID_INVALID;
        else if (links.moid == m_hero->id && links.ayear >= edited.ayear) links.moid = ID_INVALID;
        else if (edited.faid == other->id && edited.ayear >= links.ayear) edited.faid = ID_INVALID;
        else if (edited.moid == other->id && edited.ayear >= links.ayear) edited.moid = ID_INVALID;
        // NOLINTEND(bugprone-branch-clone)
    }
}

std::string ui_heroeditor::InvalidWordReplace(const std::string& s) const {
    return Datacenter::InvalidWordCheckAndReplase2(s);
}

// Checks the joined name, because a forbidden word can arise across the border of two harmless
// parts. Then both parts become "*" and the whole "**", so that the whole name still equals family
// plus given in either branch.
void ui_heroeditor::setNames(const std::string& family, const std::string& given) {
    HeroInfo& info = *m_hero->heroinfo;
    const std::string candidate = family + given;
    if (Datacenter::InvalidWordCheck(candidate)) {
        zh(info.fnames) = zh(info.lnames) = INVALID_WORD_1;
        zh(info.names) = INVALID_WORD_2;
    } else {
        zh(info.fnames) = family;
        zh(info.lnames) = given;
        zh(info.names) = candidate;
    }
    RefreshUIHeroData();
}

// The other field keeps what it shows, so that the whole name reads as the two fields do.
void ui_heroeditor::onFamilyName(const std::string& s) { setNames(s, shown(zh(m_hero->heroinfo->lnames))); }

void ui_heroeditor::onGivenName(const std::string& s) { setNames(shown(zh(m_hero->heroinfo->fnames)), s); }

// Checked on its own, as this name is not a part of the joined one.
void ui_heroeditor::onExtraName(const std::string& s) {
    zh(m_hero->heroinfo->names_ext) = Datacenter::InvalidWordCheck(s) ? INVALID_WORD_1 : s;
    RefreshUIHeroData();
}

void ui_heroeditor::onAge(const std::string& s) {
    if (s.empty()) return;
    // Text that is no whole number leaves ayear alone, and the repaint below puts the old number
    // back in the field.
    if (const std::optional<int> age = wholeNumber(s)) m_hero->heroinfo->ayear = *age;
    ProcessConflictHeroData();
    RefreshUIHeroData();
}

void ui_heroeditor::onLike(const std::string& s) {
    if (s.empty()) return;
    // Out of range values are pulled in and not refused: 0 becomes 1 and 999 becomes 150.
    if (const std::optional<int> like = wholeNumber(s))
        m_hero->heroinfo->like = std::clamp(*like, kLikeMin, kLikeMax);
    RefreshUIHeroData();
}

void ui_heroeditor::pickFace() {
    playSound(EFFECT::BTN);
    const std::string& faceid = m_hero->heroinfo->faceid;
    // "def:12" has its colon at 3, so the text from 4 on gives 12. Without a colon find gives
    // npos, npos + 1 wraps to 0 and the whole text is tried. If no number comes out, -1 opens the
    // selector on its first page.
    const std::optional<int> current = wholeNumber(faceid.substr(faceid.find(':') + 1));
    const int chosen = panel<ui_face_selector>().Open(current.value_or(-1));
    if (chosen < 0) return;
    m_hero->heroinfo->faceid = strFormat("def:{0}", chosen);
    RefreshUIHeroData();
}

void ui_heroeditor::pickTrait(int which) {
    const Trait& trait = kTraits[which];
    HeroInfo& info = *m_hero->heroinfo;
    const auto rows = pick({.title = tr(trait.titleKey),
                            .celllist = trait.rows(),
                            .min_select = 1,
                            .max_select = 1,
                            .default_selected = {trait.rowOf(info)}});
    // No answer means that the picker was closed without a choice; the trait then stays.
    if (!rows || rows->empty()) return;
    trait.set(info, rows->front());
    RefreshUIHeroData();
}

void ui_heroeditor::pickRelative(int which) {
    const Relative& relative = kRelatives[which];
    HeroInfo& info = *m_hero->heroinfo;
    // Row 0 is a null pointer, so the real heroes start at row 1. Code that walks the rows must
    // not dereference the first.
    HeroList candidates{nullptr};  // the choice "none"
    for (DataHero* other : Datacenter::getCustomHeros()) {
        const bool sexFits = !relative.male || other->heroinfo->male == *relative.male;
        // Only heroes with a strictly greater ayear qualify, for the followed hero too: at 30 the
        // list starts at 31.
        if (other->id != m_hero->id && sexFits && other->heroinfo->ayear > info.ayear)
            candidates.push_back(other);
    }
    std::vector<int> preselected;
    // Starts at 1 to pass over the null row. A link that is unset, or whose hero does not qualify,
    // preselects nothing.
    for (int row = 1; row < std::ssize(candidates); ++row) {
        if (candidates[row]->id == info.*relative.id) preselected.push_back(row);
    }
    const auto chosen = pickOneFrom(candidates, {.title = tr(relative.titleKey),
                                                 .celllist = ui_listv3_helper::FromCustomHerolist(candidates),
                                                 .default_selected = preselected});
    // Two kinds of nothing: an empty `chosen` means that the player left the list and the link
    // stays, while a null pointer inside it is the row "none" and clears the link.
    if (!chosen) return;
    (*m_hero).*relative.link = *chosen;
    info.*relative.id = *chosen ? (*chosen)->id : ID_INVALID;
    RefreshUIHeroData();
}

void ui_heroeditor::pickSkill() {
    std::vector<CONST::SKILLID> skills = Datacenter::getSkillids();
    // "None" goes in before the cells are built, so that rows and skills line up. It sits in row
    // 0, which rowIn also gives for a skill that is not in the list.
    skills.insert(skills.begin(), CONST::SKILLID::ID_INVALID);
    const auto chosen = pickOneFrom(skills, {.title = tr("EDITOR.SET_SKILL"),
                                             .celllist = ui_listv3_helper::FromSkillList(skills),
                                             .default_selected = {rowIn(skills, m_hero->heroinfo->skillid)},
                                             .force_select = true});
    if (!chosen) return;
    m_hero->heroinfo->skillid = *chosen;
    RefreshUIHeroData();
}

// Moves one point between the attribute and the unspent ones, so their sum stays h5w_total: a
// minus at 70 gives 69 and one point to spend. There is no range check here; the button states
// keep the value within 1 to 100 and h5w_remain from going below 0, so they must be set anew after
// each step.
void ui_heroeditor::changeAttribute(int which, int by) {
    playSound(EFFECT::BTN);
    (*m_hero->heroinfo).*kAttributes[which].field += by;
    h5w_remain -= by;
    RefreshUIHero5W();
    RefreshUIHero5WButton();
}

// Repaints every value from m_hero, but not the states of the plus and minus buttons. Code that
// changes an attribute or the budget must call RefreshUIHero5WButton as well.
void ui_heroeditor::RefreshUIHeroData() {
    const HeroInfo& info = *m_hero->heroinfo;
    m_image_face->sprite(Datacenter::getFaceFromCustomHero(&*m_hero));
    m_ip_fname->setTextSilently(shown(nameIn(info.fnames)));  // a new officer's are in the player's language
    m_ip_lname->setTextSilently(shown(nameIn(info.lnames)));
    m_ip_extname->setTextSilently(nameIn(info.names_ext));
    m_btn_male->text(ui_helper::heroSex2str(*m_hero));
    m_ip_age->setTextSilently(std::to_string(info.ayear));
    // k advances inside the body, once per trait, in the order in which addTraits stored the
    // buttons.
    for (int k = 0; const Trait& trait : kTraits) m_btn_traits[k++]->text(trait.label(info));
    m_btn_yexin->text(std::to_string(info.yexin));
    m_ip_like->setTextSilently(std::to_string(info.like));
    for (int k = 0; const Relative& relative : kRelatives) {
        UpdateButtonTextToHeroName(*m_btn_relatives[k++], info.*relative.id);
    }
    const SkillInfo* skill =
        info.skillid == CONST::SKILLID::ID_INVALID ? nullptr : Datacenter::getSkillInfo(info.skillid);
    m_btn_skill->text(skill ? skill->Name() : tr("EDITOR.NONE"));
    RefreshUIHero5W();
    for (int k = 0; k < 6; ++k)
        m_text_caps[k]->text(ui_helper::weaponCap2Str(CONST::WEAPONCAP{m_hero->wpcap[k]}));
}

void ui_heroeditor::RefreshUIHero5W() {
    for (int k = 0; k < 5; ++k)
        m_text_h5w[k]->text(std::to_string((*m_hero->heroinfo).*kAttributes[k].field));
    // Unspent points over the budget, such as 0/327 after a roll.
    m_text_h5w_sum->text(strFormat("{0}/{1}", h5w_remain, h5w_total));
}

void ui_heroeditor::RefreshUIHero5WButton() {
    for (int k = 0; k < 5; ++k) {
        const int value = (*m_hero->heroinfo).*kAttributes[k].field;
        // A plus needs both an unspent point and room below 100, so right after a roll all five
        // are off until a minus frees a point.
        resRef::setButtonState(*m_btn_plus[k], h5w_remain >= 1 && value < kAttributeMax);
        resRef::setButtonState(*m_btn_minus[k], value > kAttributeMin);
    }
}

// No link gives an empty label. An id that the store does not know is shown as the number with a
// question mark, such as "12?", so that a dangling link does not look like an unset one.
void ui_heroeditor::UpdateButtonTextToHeroName(Button& label, int heroid) const {
    if (heroid == ID_INVALID) return void(label.text(""));
    const DataHero* hero = Datacenter::getCustomHero(heroid);
    label.text(hero ? hero->Name() : std::to_string(heroid) + "?");
}
