/*
 * Sets a minimap beside a column with a choice of colouring, a grid of marker filters and the list
 * of forces. The drop-down's value, m_optionsbits and m_mygroupid hold what is to be shown. A
 * change to the drop-down or a filter ends in updateMinimap, which gathers the armies in sight
 * afresh and hands everything to the minimap in one call. Opening the window resets the choices
 * first and then draws once.
 */
#include "ui/panels/hud/minimap_window.h"

#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "rules/field/fog.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "ui/framework/pieces.h"
#include "ui/framework/widgets/cells.h"

using namespace engine;
using namespace MINIMAP_OPTION;

namespace {

// CITYNAME and UNIT_GROUPCOLOR have no filter in kMarkerKinds, so they stay set whatever the
// player switches off.
constexpr int kEverything = CITY | HARBOUR | STATION | ARMY | CITYNAME | RELATION | UNIT_GROUPCOLOR;

struct MarkerKind {
    const char* name;
    // The name is also how open() finds the toggle again, so it must be unique within the grid.
    const char* key;
    int bit;
};

/// An army that the fog hides on the map is not shown here either.
bool inSight(const DataArmy& army) { return !LogicHelper::isInFog(army.cxy); }

constexpr MarkerKind kMarkerKinds[] = {
    {"city", "HUD.CITIES", CITY}, {"station", "HUD.GATES", STATION},   {"harbour", "HUD.HARBOURS", HARBOUR},
    {"army", "HUD.ARMIES", ARMY}, {"ally", "HUD.RELATIONS", RELATION},
};

}  // namespace

ui_minimap::ui_minimap()
    : Dialog("minimap_window", tr("HUD.MINIMAP_TITLE"),
             {.width = 1120, .height = 790, .modal = false, .clearTop = style::kTopBarRoom}) {
    board().row(20);
    okButton().hide();
    m_minimap = &body().add<minimap>();
    m_minimap->grow();

    // The foot of the dialog becomes a column beside the map.
    Widget& side = footer().column(10);
    side.parent()->column(10).width(330);
    m_dp_base_mode = &side.add<DropDown>("mode");
    // The order must follow MINIMAP_BASE_MODE, because updateMinimap turns the chosen index
    // straight into that enum: index 2, the provinces, becomes MAP_ZHOU.
    m_dp_base_mode->options(
        {tr("HUD.MAP_TERRAIN"), tr("HUD.MAP_FORCES"), tr("HUD.MAP_PROVINCES"), tr("HUD.MAP_REGIONS")});
    m_dp_base_mode->onChange([this](int) { updateMinimap(); });
    m_toggles = &side.addGrid("filters", 2, 4);
    for (const MarkerKind& filter : kMarkerKinds) {
        m_toggles->add<Toggle>(filter.name, tr(filter.key)).onChange([this, bit = filter.bit](bool on) {
            // Only this filter's bit changes: from 911, with everything on, switching the harbours
            // off gives 909, and switching them on again gives 911.
            m_optionsbits = on ? m_optionsbits | bit : m_optionsbits & ~bit;
            updateMinimap();
        });
    }
    m_sr_groups = &addSection(side, "forces").grow().add<ScrollView>("list").grow();
    backButton().hug(false);
}

void ui_minimap::open(const DataGroup* myGroup) {
    using namespace Datacenter;
    // The markers are loaded only while the minimap has no cities; later openings reuse them.
    if (!m_minimap->isLoaded())
        m_minimap->load(*curGame->map.mapinfo, getCitys(), getStations(), getHarbours());
    // The id is kept rather than the pointer, and updateMinimap looks the force up again each
    // time. 0 stands for no force.
    m_mygroupid = myGroup ? myGroup->id : 0;
    m_optionsbits = kEverything;
    m_dp_base_mode->setValueSilently(0);
    for (const MarkerKind& filter : kMarkerKinds) m_toggles->get<Toggle>(filter.name).setOnSilently(true);
    updateMinimap();
    updateGroupList();
    reveal();
}

void ui_minimap::updateMinimap() {
    const MINIMAP_BASE_MODE mode{m_dp_base_mode->value()};
    const bool marked = mode == MINIMAP_BASE_MODE::MAP_NORMAL;
    const std::vector<DataArmy*> armies = Datacenter::getArmys(inSight);
    m_toggles->enabled(marked);
    // Only the normal map carries markers. The other modes pass 0 but leave m_optionsbits alone,
    // so the player's filters return with the normal map.
    m_minimap->setMode(Datacenter::getGroup(m_mygroupid), mode, marked ? m_optionsbits : 0, &armies);
}

void ui_minimap::updateGroupList() {
    // Without this, each opening would add the forces once more below the old rows.
    m_sr_groups->content().clear();
    for (const DataGroup* force : Datacenter::getGroups()) {
        auto& cell = m_sr_groups->content().add<ui_minimap_group_cell>();
        cell.m_color.color(style::colorOf(force));
        cell.m_name.text(force->Name());
    }
}
