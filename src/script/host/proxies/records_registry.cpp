#include "script/host/proxies/registry.h"

namespace KELO_STUB {

void registerRecordProxies(Registry& /*registry*/) {}

}  // namespace KELO_STUB
