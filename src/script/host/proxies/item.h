// An item and who holds it, and the options chosen before the game: read-only views for scripts.
#pragma once

#include "script/host/proxies/proxy_base.h"
#include "script/host/proxies/value_objects.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyItem : public ProxyRecord<DataItem> {
public:
    static constexpr std::string_view kConstructor = "Item";

    explicit ProxyItem(DataItem& item);

    DataItem& item() const { return record(); }
    static const script::MemberTable& members();

private:
};

/// Story's `settings`.
class ProxyStorySettings : public ProxyRecord<DataSave> {
public:
    explicit ProxyStorySettings(DataSave& game);

    static const script::MemberTable& members();

private:
};

}  // namespace KELO_STUB
