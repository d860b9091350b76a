#include "script/host/proxies/registry.h"

namespace KELO_STUB {

void registerScreenProxies(Registry& /*registry*/) {}

}  // namespace KELO_STUB
