#include "ui/framework/widgets/map_labels.h"

#include "base/format.h"
#include "base/log.h"
#include "base/translate.h"
#include "services/resources/pictures.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/group_relation.h"
#include "ui/framework/style.h"

using namespace engine;

namespace {

constexpr float kGaugeThickness = 7;
constexpr float kIconSide = 22;
/// The overview sets the plates of neighbouring cities, such as Jincheng and Anding, close together: there
/// they are drawn tight.
constexpr float kSummaryIconSide = 18;
constexpr float kSummaryGap = 3;
/// Zoomed out, a force is told by a square of its colour at the head of each plate, under the building's
/// mark: large enough to tell a pink from a purple, as a thin bar was not.
constexpr float kSummaryChipSide = 24;
/// Keeps the figure at the end of a plate clear of its rounded rim, which a 9 or a 3 seemed to run into.
constexpr float kRimRoom = 14;

/// In the order of the sprites "badge_<n>".
enum class Badge { Ready, Acted, Allied, DelegatedReady, DelegatedActed, Ceasefire };

std::optional<Badge> badgeOf(const DataArmy& army, const DataGroup* acting) {
    using enum Badge;
    if (!acting || !acting->isplayer) return std::nullopt;
    if (army.groupid == acting->id) {
        if (army.subgroupid != CONST::SUBGROUP::ID_1) return std::nullopt;
        if (army.delegateType == CONST::ARMYDELEGATE::MANUAL) return army.acted ? Acted : Ready;
        return army.acted ? DelegatedActed : DelegatedReady;
    }
    switch (DataHelper::getGroupRelation(acting->id, army.groupid)) {
        case CONST::GROUPRELATION::STOPWAR: return Ceasefire;
        case CONST::GROUPRELATION::ALLIED: return Allied;
        default: return std::nullopt;
    }
}

/// The badges read as Chinese and Japanese write them; Korean has them in Hangul, English in signs.
const char* writtenIn() {
    const std::string& language = Translate::Language();
    return language == LANG::KOR ? "_kr" : language == LANG::EN ? "_en" : "";
}

const char* iconOf(const DataBuilding& building) {
    if (building.asCity()) return "minimap_city";
    return building.sheshiType() == CONST::SHESHITYPE::HARBOR ? "minimap_harbour" : "minimap_station";
}

Picture& addIcon(Widget& row, std::string name, float side = kIconSide) {
    return row.add<Picture>(std::move(name)).size(side, side).contain();
}

Widget& addPlate(Widget& label, std::string name, float right = 8) {
    return label.addRow(std::move(name), 6).background("hud_plate").padding({8, 5, right, 5});
}

Widget& addSummaryPlate(Widget& label) {
    return label.addRow("summary", kSummaryGap).background("hud_plate").padding({6, 4, 7, 4});
}

}  // namespace

MapLabel::MapLabel(std::string name)
    : Widget(std::move(name)),
      m_detail(addPlate(*this, "detail", kRimRoom)),
      m_summary(addSummaryPlate(*this)),
      m_groupcolor(m_detail.add<Picture>("color", "white").width(8)),
      m_groupcolor_sum(m_summary.add<Picture>("color", "white").size(kSummaryChipSide, kSummaryChipSide)),
      m_name_sum(m_summary.add<Label>("name").fontSize(style::kSmallText)),
      m_lines(m_detail.addColumn("lines", 2).pack(Align::Center)),
      m_headline(m_lines.addRow("headline", 6)),
      m_name(m_headline.add<Label>("name").fontSize(style::kSmallText)),
      m_soldier(m_headline.add<Label>("soldier").fontSize(style::kSmallText).color(style::kLightGold)) {
    at(Align::BottomLeft).pivot({0.5f, 0}).passThrough();
    m_groupcolor.hug(false);
    SummeryMode(false);
}

void MapLabel::SummeryMode(bool summary) {
    m_summary.visible(summary);
    m_detail.visible(!summary);
}

void MapLabel::setName(const std::string& name) {
    m_name.text(name);
    m_name_sum.text(name);
}

void MapLabel::setForce(const DataGroup* force) {
    m_groupcolor.color(style::colorOf(force));
    m_groupcolor_sum.color(style::colorOf(force));
}

void MapLabel::hideForce(bool hidden) {
    m_groupcolor.visible(!hidden);
    // The chip keeps its place, as the building's mark stands on it.
    m_groupcolor_sum.opacity(1).color(hidden ? Color{0, 0, 0, 0} : m_groupcolor.color());
}

ui_armyhud::ui_armyhud()
    : MapLabel("armyhud"),
      m_face(m_detail.add<Picture>("face")),
      m_state(m_detail.add<Picture>("badge")),
      m_qili(m_lines.add<Gauge>("qili", "bar_blue", kGaugeThickness)) {
    m_headline.column(0);  // narrow, as armies stand shoulder to shoulder
    m_name.fontSize(20).maxSize(170, kAuto).height(22);
    m_soldier.height(22);
    m_face.size(42, 52).cover().toBack();
    m_state.at(Align::TopLeft, -12, -12).size(30, 30).contain().hide();
}

void ui_armyhud::initArmy(const DataArmy& army) {
    m_darmy = &army;
    setName(army.armyName);
    showStrength(army);
    const SpritePtr face = army.herolist.empty() ? nullptr : Datacenter::getFace(army.herolist.front());
    m_face.sprite(face).visible(face && face != Datacenter::defaultFace());
}

void ui_armyhud::updateArmy(const DataArmy& army) {
    showStrength(army);
    setCurGroup(Datacenter::curGroup);
}

void ui_armyhud::updateArmyQili(const DataArmy& army) { m_qili.amount(army.qili, army.MaxQili()); }

void ui_armyhud::setCurGroup(const DataGroup* acting) {
    const std::optional<Badge> badge = m_darmy ? badgeOf(*m_darmy, acting) : std::nullopt;
    m_state.visible(badge.has_value());
    if (badge) m_state.sprite(strFormat("badge_{0}{1}", static_cast<int>(*badge), writtenIn()));
}

void ui_armyhud::showStrength(const DataArmy& army) {
    m_soldier.text(std::to_string(army.soldier));
    setForce(army.group);
    updateArmyQili(army);
}

ui_buildinghud::ui_buildinghud()
    : MapLabel("buildinghud"),
      m_subid(addIcon(m_headline, "legion")),
      m_subid_sum(addIcon(m_summary, "legion", kSummaryIconSide)),
      m_kind(addIcon(m_groupcolor_sum, "kind", kSummaryIconSide)),
      m_hp(m_lines.add<Gauge>("hp", "bar_gold", kGaugeThickness)),
      m_qili(m_lines.add<Gauge>("qili", "bar_blue", kGaugeThickness)) {
    m_name.fontSize(24).bold();
    m_subid.toBack();
    m_kind.at(Align::Center);
}

void ui_buildinghud::DarkMode(bool dark) {
    m_dark = dark;
    showWhatIsKnown();
}

void ui_buildinghud::setBuilding(const DataBuilding& building) {
    setName(building.Name());
    setForce(building.group);
    m_soldier.text(std::to_string(building.soldier));
    if (building.sheshi) m_hp.amount(building.sheshi->hp, building.sheshi->MaxHp());
    m_qili.amount(building.qili, building.MaxQili());
    m_kind.sprite(iconOf(building));

    m_inLegion = building.group && building.subgroup;
    if (m_inLegion) {
        m_subid.sprite(findSprite("nums_" + std::to_string(building.subgroupid)));
        m_subid_sum.sprite(m_subid.sprite());
    } else if (building.group) {
        // A force's building belongs to one of its legions; one outside them all is a fault of the data.
        Log::warning("todo:group={0},build={1}", building.group->DebugName(), building.DebugName());
    }
    showWhatIsKnown();
}

void ui_buildinghud::showWhatIsKnown() {
    for (Widget* part : std::initializer_list<Widget*>{&m_soldier, &m_hp, &m_qili}) part->visible(!m_dark);
    hideForce(m_dark);
    m_subid.visible(!m_dark && m_inLegion);
    m_subid_sum.visible(!m_dark && m_inLegion);
}
