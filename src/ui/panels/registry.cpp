/*
 * Keeps the panels of a scene, one for each type, in a widget tree with a root for each mode and
 * one for the common panels. The header's get() looks a type up with find() and, when it is
 * missing, hands a new panel to enter(), which gives it to the tree and notes a plain pointer in
 * m_entries. Living registries stand in g_registries in order of creation, and Inst() answers with
 * the last.
 */
#include "ui/panels/registry.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/widgets/canvas.h"
#include "services/resources/pictures.h"
#include "ui/panels/panel_ports.h"

using namespace engine;

namespace {

// With an old and a new registry both alive, the new one answers. When the old one goes, it erases
// only itself, and the new one stays last.
std::vector<resRef*> g_registries;  // scenes overlap when they change

Widget& addLabelRoot(Widget& mapRoot, std::string name) {
    return mapRoot.add(std::move(name)).fill().passThrough().layer(static_cast<int>(PanelLayer::MapLabels));
}

// Null is returned as it is, because the copy below dereferences the sprite.
SpritePtr sharedOrCopied(SpritePtr sprite, bool shared) {
    if (shared || !sprite) return sprite;
    return std::make_shared<Sprite>(*sprite);
}

}  // namespace

resRef::resRef(Widget& canvas) : m_top(canvas.add("panels").fill()), m_ports(std::make_unique<PanelPorts>()) {
    // The names must follow the values of PanelRoot, since root() uses the value as an index into
    // m_roots. The label roots below call root() and so need this loop to have run.
    for (std::size_t i = 0; const char* name : {"ui_bm_root", "ui_pk_root", "ui_sz_root", "ui_common_root"})
        m_roots[i++] = &m_top->add(name).fill();
    m_buildingLabels = &addLabelRoot(root(PanelRoot::BigMap), "buildinghudroot");
    m_armyLabels = &addLabelRoot(root(PanelRoot::BigMap), "armyhudroot");
    showMode(PanelRoot::BigMap);
    // Entered last, so that Inst() cannot hand out a registry whose roots are still missing.
    g_registries.push_back(this);
}

resRef::~resRef() {
    if (m_top) m_top->remove();
    std::erase(g_registries, this);
}

resRef& resRef::Inst() {
    if (!exists()) throw std::logic_error("the scene has no panel registry");
    return *g_registries.back();
}

bool resRef::exists() { return !g_registries.empty(); }

void resRef::showMode(PanelRoot mode) {
    // Common is not in the list and keeps its visibility. Passing it as the mode would hide all
    // three others.
    for (PanelRoot each : {PanelRoot::BigMap, PanelRoot::Duel, PanelRoot::Debate})
        root(each).visible(each == mode);
}

void resRef::closeDynUI() {
    // Closing one panel may ask for another, and so add an entry.
    for (const Entry& entry : std::vector(m_entries)) {
        // The loop runs over a copy, so a panel entered meanwhile is not closed by this call.
        if (entry.transient) entry.panel->Close();
    }
}

bool resRef::reachable(Widget& area) const {
    // Tests the middle of the area, then climbs from the widget hit there. A label inside the area
    // leads up to it and counts as reachable; a dialog on top leads past the root to null.
    const Widget* top = m_top->canvas()->hitTest(area.toScreen().apply(area.size() * 0.5f));
    while (top && top != &area) top = top->parent();
    return top != nullptr;
}

bool resRef::goBack() {
    // Goes from the last child to the first, so the common root, which was added last, is asked
    // before the modes.
    for (const auto& mode : m_top->children() | std::views::reverse) {
        for (const auto& child : mode->children() | std::views::reverse) {
            auto* shown = dynamic_cast<Panel*>(child.get());
            if (!shown || !shown->isShown()) continue;
            Widget* back = shown->backControl();
            // The first shown panel with a visible way back decides the result, even when the
            // click does not succeed.
            if (back && back->isShown()) return m_top->canvas()->clickForKey(*back);
            Widget* area = shown->backKeyArea();
            if (!area || !area->isShown()) continue;
            // A panel without a visible area was passed over above, but a covered one ends the
            // search, so that nothing behind it is closed instead.
            if (!reachable(*area)) return false;
            shown->closeForBackKey();
            return true;
        }
    }
    return false;
}

SpritePtr resRef::getUISprite(const std::string& name, bool shared) {
    return sharedOrCopied(findSprite(name), shared);
}

SpritePtr resRef::getMapSprite(const std::string& name, bool shared) {
    return sharedOrCopied(findSprite("atlas/map_atlas", name), shared);
}

// "def:arrow" looks up "arrow" in the interface atlas. Anything without the prefix goes to the
// Datacenter unchanged.
SpritePtr resRef::getUISpriteByURI(const std::string& uri) {
    constexpr std::string_view kBuiltIn = "def:";
    if (!uri.starts_with(kBuiltIn)) return Datacenter::getSpr(uri);
    return findSprite("atlas/ui_atlas", uri.substr(kBuiltIn.size()));
}

Panel* resRef::find(std::type_index kind) const {
    const auto found = std::ranges::find(m_entries, kind, &Entry::kind);
    return found == m_entries.end() ? nullptr : found->panel;
}

// The panel is already constructed here but not yet entered, so its constructor must not ask the
// registry for its own kind: get() would not find it and would make another.
Panel& resRef::enter(std::type_index kind, std::unique_ptr<Panel> panel, PanelHome home) {
    Panel& entered = root(home.root).adopt(std::move(panel));
    entered.layer(static_cast<int>(home.layer));
    m_entries.push_back({kind, &entered, home.transient});
    return entered;
}
