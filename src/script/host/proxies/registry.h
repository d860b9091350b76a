// Every class of script object that the host makes, and every global object it adds, listed once. The
// context installs them; the checks walk them, so a class is covered by being listed here.
//
// Each team of classes fills its own list: registerRecordProxies in proxies/records_registry.cpp,
// registerScreenProxies in ui/screen_registry.cpp. A row:
//
//     registry.classes.push_back({
//         .name = "ProxyItem",
//         .constructor = std::string(ProxyItem::kConstructor),
//         .members = &ProxyItem::members(),
//         .sample = [](SSContext&) -> script::Value {
//             DataItem* item = firstOf(Datacenter::curGame->items);
//             return item ? KeloStub::create<ProxyItem>(*item) : script::Value();
//         },
//     });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/runtime/values/functions.h"
#include "script/runtime/values/member_table.h"

class SSContext;

namespace KELO_STUB {

class StoryObject;

struct ProxyClass {
    std::string name;         // of the host class, "ProxyItem": for messages
    std::string constructor;  // the global constructor function, "Item"; empty when scripts see none
    const script::MemberTable* members = nullptr;  // null for a class whose members are ordinary ones
    /// What a script's `new` makes, from its arguments. Without it, `new` raises a script error.
    script::NativeBody construct = {};
    /// An object of the class over some record of the running game, or null when the game has none, so that
    /// the checks reach every member.
    std::function<script::Value(SSContext&)> sample = {};
};

struct GlobalObject {
    std::string name;
    std::function<script::Value(SSContext&)> make;
};

struct Registry {
    std::vector<ProxyClass> classes;
    /// `Story`. Without it the story object keeps only the storage.
    std::function<script::Ref<StoryObject>(SSContext&)> story;
    /// `MAP`. Without it there is no such global.
    std::function<script::Value(SSContext&)> map;
    /// Installed after `RegGameHandler` and `LoadScript`, in the order Control, UI, Misc, WWW, Ads and then
    /// any other in its order here.
    std::vector<GlobalObject> objects;
};

/// Built once, from the three lists.
const Registry& registry();

void registerHostClasses(Registry& registry);    // the host's own: GridXY, Misc
void registerRecordProxies(Registry& registry);  // the game's records and the story object
void registerScreenProxies(Registry& registry);  // the map, sound and scenes, web, adverts, dialogs, widgets

}  // namespace KELO_STUB
