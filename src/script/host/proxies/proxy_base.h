// What every script object over a game record shares: the base class, the hold on the record, and how a
// class lists its members once, in a table.
//
//     class ProxyItem final : public ProxyRecord<DataItem> {
//     public:
//         static constexpr std::string_view kConstructor = "Item";  // the global constructor function
//         explicit ProxyItem(DataItem& item) : ProxyRecord(members(), item, item.id, "Item") {}
//         static const script::MemberTable& members();
//     };
//
//     const script::MemberTable& ProxyItem::members() {
//         using Member = script::MembersOf<ProxyItem>;
//         static const script::MemberTable table{
//             Member::property("id", [](ProxyItem& self) { return self.record().id; }),
//             Member::property("price", [](ProxyItem& self) { return self.record().price; },
//                              [](ProxyItem& self, const script::Value& v) { self.record().price =
//                              toInteger(v); }),
//         };
//         return table;
//     }
//
// Objects are made with KeloStub::create<ProxyItem>(item) (script/host/kelo_stub.h), which links them to the
// constructor's prototype, and the class is listed in a registry (script/host/proxies/registry.h).
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "script/host/proxies/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/member_table.h"
#include "script/runtime/values/object.h"
#include "state/records/record.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace KELO_STUB {

/// A record of the running game. It stays readable for as long as the reference lives, even after the game
/// has removed it or been replaced, since the reference keeps the whole game alive.
template <class Record>
class RecordRef {
public:
    RecordRef() = default;
    explicit RecordRef(Record& record) : m_record(&record), m_game(Datacenter::curGame) {}

    Record& operator*() const { return *m_record; }
    Record* operator->() const { return m_record; }
    Record* get() const { return m_record; }
    explicit operator bool() const { return m_record != nullptr; }

    /// Whether the game has let the record go: taken out of its table, or the game itself replaced.
    bool gone() const {
        if (!m_record || m_game != Datacenter::curGame) return true;
        if constexpr (std::is_base_of_v<::Record, Record>) return m_record->removed();
        else return false;
    }

private:
    Record* m_record = nullptr;
    std::shared_ptr<DataSave> m_game;
};

/// The base of every entity object. `id` and `type` are the host's; scripts see only the table's members.
class ProxyData : public script::ObjectValue {
public:
    explicit ProxyData(const script::MemberTable& members, int id = 0, std::string type = {})
        : ObjectValue(members), id(id), type(std::move(type)) {}

    int id;
    std::string type;
};

/// An entity object over one record.
template <class Record>
class ProxyRecord : public ProxyData {
public:
    ProxyRecord(const script::MemberTable& members, Record& record, int id = 0, std::string type = {})
        : ProxyData(members, id, std::move(type)), m_record(record) {}

    Record& record() const { return *m_record; }
    const RecordRef<Record>& ref() const { return m_record; }

    /// For members that act through the game, or reach the record's view: fails once the record is gone.
    Record& liveRecord(std::string_view action) const {
        if (m_record.gone()) throw script::HostError(std::string(action) + ": the record is gone");
        return *m_record;
    }

private:
    RecordRef<Record> m_record;
};

}  // namespace KELO_STUB
