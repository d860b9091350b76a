// The script objects of the map, sound and scenes, the web, adverts, dialogs and script-built widgets.
#include "script/host/kelo_stub.h"
#include "script/host/proxies/ads.h"
#include "script/host/proxies/control.h"
#include "script/host/proxies/map.h"
#include "script/host/proxies/registry.h"
#include "script/host/proxies/www.h"
#include "script/host/ui/custom_ui.h"
#include "script/host/ui/proxy_ui.h"
#include "state/map/map_data.h"

using namespace script;

namespace KELO_STUB {
namespace {

// NOLINTBEGIN(performance-unnecessary-value-param): the names are moved, where the check does not see it
template <class P>
ProxyClass globalClass(std::string name) {
    // The members table is held by address, so P::members() must return a table that outlives the
    // registry. The sample needs P to have a default constructor, and the context it is given goes
    // unused.
    return {.name = std::move(name), .members = &P::members(), .sample = [](SSContext&) -> Value {
                return make<P>();
            }};
}

// Registering makes no object yet. Each run of the stored function makes a new P, again through
// its default constructor.
template <class P>
GlobalObject globalObject(std::string name) {
    return {.name = std::move(name), .make = [](SSContext&) -> Value { return make<P>(); }};
}

// NOLINTEND(performance-unnecessary-value-param)

/// A widget of each kind in a document of its own, for the checks.
std::shared_ptr<CUSTOMUI::UINodeBase> sampleNode(const std::string& type) {
    // The counter never goes back, so the first document is named sample1, the next sample2, and
    // no two samples share a name.
    static int documents = 0;
    const std::string name = "sample" + std::to_string(++documents);
    // The type is pasted into the JSON without escaping, so it must be a plain word such as image.
    // Every kind gets the same attributes, the texture included.
    const std::string text = R"({"app": ")" + std::string(CustomUIHelper::kAppIdentifier) +
                             R"(", "name": ")" + name + R"(", "res": {}, "children": [{"type": ")" + type +
                             R"(", "name": "w", "texture": "ui:board", "active": true, "touchmask": true}]})";
    const std::shared_ptr<CUSTOMUI::UINodeInfo> document = CustomUIHelper::Inst().LoadUI(text);
    // Taking the front child relies on the document holding the one widget that the text above
    // describes. A document that could not be loaded gives null.
    return document ? document->children.front() : nullptr;
}

// Node must be the node class that the builder makes for this type, since nodeAs converts the
// sample to it. The sample function keeps only the type pointer, so pass a string literal or
// something else that lives as long as the registry.
template <class P, class Node>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the name is moved, in an initializer the check misses
ProxyClass widgetClass(std::string name, const char* type) {
    return {.name = std::move(name),
            .constructor = std::string(P::kConstructor),
            .members = &P::members(),
            .sample = [type](SSContext&) -> Value {
                return KeloStub::create<P>(CUSTOMUI::nodeAs<Node>(sampleNode(type)));
            }};
}

// The map has a slot of its own, registry.map, and is not in the list of global objects. The slot
// is assigned and not appended to, so a later registration would replace it.
void registerMap(Registry& registry) {
    registry.map = [](SSContext&) -> Value { return make<ProxyMap>(); };
    registry.classes.push_back(globalClass<ProxyMap>("ProxyMap"));
    registry.classes.push_back(
        {.name = "ProxyTile", .members = &ProxyTile::members(), .sample = [](SSContext&) {
             // When the map data gives no tile for 0,0 the sample is an empty Value, so a user of
             // the samples must be ready for one that is no object.
             TileData* tile = MapData::getTile({0, 0});
             return tile ? Value(make<ProxyTile>(*tile)) : Value();
         }});
    registry.classes.push_back(
        {.name = "ProxyMapObject", .members = &ProxyMapObject::members(), .sample = [](SSContext&) -> Value {
             return make<ProxyMapObject>(engine::Node::create("sample"), 1, "sample", GridXY{0, 0});
         }});
}

void registerWidgets(Registry& registry) {
    // This entry has a construct function in place of a members table and a sample, because a
    // widget made without a node has no members to describe.
    registry.classes.push_back({.name = "ProxyWidget",
                                .constructor = std::string(ProxyWidget::kConstructor),
                                .construct = [](const NativeCall&) -> Value { return make<ProxyWidget>(); }});
    registry.classes.push_back(
        widgetClass<ProxyWidgetImage, CUSTOMUI::UINodeImage>("ProxyWidgetImage", "image"));
    registry.classes.push_back(widgetClass<ProxyWidgetText, CUSTOMUI::UINodeText>("ProxyWidgetText", "text"));
    registry.classes.push_back(
        widgetClass<ProxyWidgetInput, CUSTOMUI::UINodeInput>("ProxyWidgetInput", "input"));
}

}  // namespace

void registerScreenProxies(Registry& registry) {
    registerMap(registry);
    registry.classes.push_back(globalClass<ProxyControl>("ProxyControl"));
    registry.classes.push_back(globalClass<ProxyUI>("ProxyUI"));
    registry.classes.push_back(globalClass<ProxyWWW>("ProxyWWW"));
    registry.classes.push_back(globalClass<ProxyAds>("ProxyAds"));
    registerWidgets(registry);

    registry.objects.push_back(globalObject<ProxyControl>("Control"));
    // This object comes from ProxyUI::create, while the class sample above uses a plain make.
    registry.objects.push_back({.name = "UI", .make = [](SSContext&) -> Value { return ProxyUI::create(); }});
    registry.objects.push_back(globalObject<ProxyWWW>("WWW"));
    registry.objects.push_back(globalObject<ProxyAds>("Ads"));
}

}  // namespace KELO_STUB
