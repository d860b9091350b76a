// An item and who holds it, and the options chosen before the game: read-only views for scripts.
#pragma once

#include "script/host/proxies/pending_base.h"
#include "state/records/fwd.h"

namespace KELO_STUB {

class ProxyItem : public ProxyData {
public:
    explicit ProxyItem(DataItem& item);

    DataItem& item() const { return m_item; }
    static const script::MemberTable& members();

private:
    DataItem& m_item;
};

/// Story's `settings`.
class ProxyStorySettings : public ProxyData {
public:
    explicit ProxyStorySettings(DataSave& game);

    static const script::MemberTable& members();

private:
    DataSave& m_game;
};

}  // namespace KELO_STUB
