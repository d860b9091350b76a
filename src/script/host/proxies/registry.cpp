/*
 * Builds the one registry from the three registration functions on first use, then puts the global
 * objects into their installation order.
 */
#include "script/host/proxies/registry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace KELO_STUB {
namespace {

constexpr std::array<std::string_view, 5> kObjectOrder = {"Control", "UI", "Misc", "WWW", "Ads"};

// A name's place in the list: "UI" gives 1, and a name not listed gives 5, behind all the listed
// ones.
int rankOf(const GlobalObject& object) {
    const auto* found = std::find(kObjectOrder.begin(), kObjectOrder.end(), object.name);
    return static_cast<int>(found - kObjectOrder.begin());
}

Registry build() {
    Registry registry;
    registerHostClasses(registry);
    registerRecordProxies(registry);
    registerScreenProxies(registry);
    // The sort must be stable: unlisted objects all rank 5 and keep their order of registration.
    std::stable_sort(registry.objects.begin(), registry.objects.end(),
                     [](const GlobalObject& a, const GlobalObject& b) { return rankOf(a) < rankOf(b); });
    return registry;
}

}  // namespace

const Registry& registry() {
    static const Registry built = build();
    return built;
}

}  // namespace KELO_STUB
