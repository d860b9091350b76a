// The UI object's selection list: of game records that the script hands over, or of rows it describes.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/format.h"
#include "base/translate.h"
#include "ports/questions.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "script/host/proxies/facility.h"
#include "script/host/proxies/proxy_base.h"
#include "script/host/ui/proxy_ui.h"
#include "script/host/ui/script_calls.h"
#include "script/runtime/values/conversions.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/registry.h"

using namespace script;

namespace KELO_STUB {
namespace {

struct ListOptions {
    std::string title = Translate::Str("SCRIPT.CHOOSE");
    int min = 0;
    int max = 0;
    bool force = false;
};

// Only the title is looked up before it is read, which keeps the translated default when the
// script gives none. The other three are converted from whatever the property yields, so their
// defaults in the struct are overwritten in any case.
ListOptions optionsOf(ObjectValue& param) {
    ListOptions options;
    if (param.HasOwnProperty("title")) options.title = toShownText(param.GetOwnProperty("title"));
    options.min = toInteger(param.GetOwnProperty("min_selection"));
    options.max = toInteger(param.GetOwnProperty("max_selection"));
    options.force = toBoolean(param.GetOwnProperty("force_selection"));
    return options;
}

// The reference is to the script's own array, not to a copy of it.
const ArrayObject& arrayMember(ObjectValue& object, const char* name) {
    const ArrayObject* array = asArray(object.GetOwnProperty(name));
    if (!array) throw HostError(std::string("ShowList: ") + name + " must be an array");
    return *array;
}

// ---- Rows that the script describes

listv3_celllist describedRows(ObjectValue& config, const ArrayObject& data) {
    // The headings go straight into `cells`, while the rows are gathered as plain texts and joined
    // to them by `FromRawList` at the end. A title that is not an object, or a row that is not an
    // array, stops the call with an error before any list is shown.
    listv3_celllist cells;
    for (const Value& tab : arrayMember(config, "tabs").List()) cells.m_tabs.push_back(toShownText(tab));
    for (const Value& entry : arrayMember(config, "titles").List()) {
        auto* title = entry.as<ObjectValue>();
        if (!title) throw HostError("ShowList: each title must be an object");
        cells.m_title.push_back(listv3_atom::Create(
            toInteger(title->GetOwnProperty("tabid")), toShownText(title->GetOwnProperty("text")),
            toFloat(title->GetOwnProperty("width")),
            static_cast<ALIGN>(toInteger(title->GetOwnProperty("halign")))));
    }
    std::vector<std::vector<std::string>> rows;
    for (const Value& entry : data.List()) {
        const ArrayObject* row = asArray(entry);
        if (!row) throw HostError("ShowList: each row of a described list must be an array");
        std::vector<std::string>& texts = rows.emplace_back();
        for (const Value& cell : row->List()) texts.push_back(toShownText(cell));
    }
    return ui_listv3_helper::FromRawList(std::move(cells), rows);
}

/// Rows made here. Without a screen, they are answered as the windowless questions answer any list.
ports::ListAnswer askRows(listv3_celllist cells, const ListOptions& options) {
    if (resRef::exists())
        return pick({.title = options.title,
                     .celllist = std::move(cells),
                     .min_select = options.min,
                     .max_select = options.max,
                     .force_select = options.force});
    // Unforced, the result is no answer at all. Forced, it is the first rows up to the minimum: a
    // minimum of 2 over five rows gives 0 and 1, and over a single row just 0.
    if (!options.force) return std::nullopt;
    std::vector<int> first;
    for (int row = 0; row < std::min(options.min, cells.rowCount()); ++row) first.push_back(row);
    return first;
}

// ---- Rows of game records

template <class Record>
Record* recordOf(const Value& value) {
    // Buildings have a proxy class with its own accessor, so the choice is made at compile time
    // and only the branch that fits the record is instantiated. Either way, a value of another
    // kind gives null, which callers use as a test of kind.
    if constexpr (std::is_same_v<Record, DataBuilding>) {
        auto* proxy = value.as<ProxyBuilding>();
        return proxy ? &proxy->building() : nullptr;
    } else {
        auto* proxy = value.as<ProxyRecord<Record>>();
        return proxy ? &proxy->record() : nullptr;
    }
}

// Keeps the order of the script's array, one record for each element, so a row's index is also its
// index in `data`. A single element of another kind fails the whole call.
template <class Record>
std::vector<Record*> allOf(const ArrayObject& data) {
    std::vector<Record*> records;
    for (const Value& element : data.List()) {
        Record* record = recordOf<Record>(element);
        if (!record) throw HostError("ShowList: the rows must all be of one kind");
        records.push_back(record);
    }
    return records;
}

// Unlike `allOf`, this passes over elements that are not heroes instead of throwing. From a hero,
// an army and a hero it makes two rows, the last at index 1.
std::vector<DataHero*> heroesOf(const ArrayObject& data) {
    std::vector<DataHero*> heroes;
    for (const Value& element : data.List())
        if (DataHero* hero = recordOf<DataHero>(element)) heroes.push_back(hero);
    return heroes;
}

// The first element alone decides the kind, and the chosen collector then deals with the others.
// The array must not be empty, which ShowList has made sure of. An empty result means that the
// first element is none of these four kinds.
std::optional<ports::ListRows> recordRows(const ArrayObject& data) {
    const Value& first = data.At(0);
    if (recordOf<DataGroup>(first)) return allOf<DataGroup>(data);
    if (recordOf<DataSubGroup>(first)) return allOf<DataSubGroup>(data);
    if (recordOf<DataHero>(first)) return heroesOf(data);
    if (recordOf<DataArmy>(first)) return allOf<DataArmy>(data);
    return std::nullopt;
}

// Used for the log only: an object gives its class name, any other value its own text, so the
// number 5 is reported as 5.
std::string typeNameOf(const Value& value) {
    if (auto* object = value.as<ObjectValue>()) return object->ClassName();
    return utf8Of(ConvertToString(value));
}

// The script gets an array in either case, so a list left without an answer looks the same to it
// as one answered with no rows.
Ref<ArrayObject> answerOf(const ports::ListAnswer& answer) {
    Ref<ArrayObject> rows = KeloStub::newArray();
    if (answer)
        for (int row : *answer) rows->Add(row);
    return rows;
}

}  // namespace

Value ProxyUI::ShowList(const NativeCall& call) {
    auto* param = call.args[0].as<ObjectValue>();
    if (!param) throw HostError("ShowList: the parameter must be an object");
    const ArrayObject& data = arrayMember(*param, "data");
    // Returning here lets the code below look at element 0 to find the kind of the rows. The
    // script receives no value, not an empty array.
    if (data.Length() == 0) {
        scriptLog("ShowList.param.data.len=0");
        return {};
    }
    const ListOptions options = optionsOf(*param);
    // This comes before any look at the records: once `config` is an object, each element of
    // `data` has to be an array of cells, even if `data` holds game records.
    if (auto* config = param->GetOwnProperty("config").as<ObjectValue>())
        return answerOf(askRows(describedRows(*config, data), options));
    // Cities, gates and harbours, mixed as they come, share the columns of buildings.
    if (recordOf<DataBuilding>(data.At(0)))
        return answerOf(askRows(ui_listv3_helper::FromBuildinglist(allOf<DataBuilding>(data)), options));

    // Kinds that reach this point are handed to the questions port as records, whereas the two
    // branches above make their cells here and go through `askRows`.
    std::optional<ports::ListRows> rows = recordRows(data);
    // An unknown kind in the first place is logged and gives no value, while a mixed array has
    // already thrown inside `allOf`.
    if (!rows) {
        scriptLog(strFormat("ShowList.param.data invalid object type:{0}", typeNameOf(data.At(0))));
        return {};
    }
    const ports::ListQuestion question{.title = options.title,
                                       .rows = std::move(*rows),
                                       .min_select = options.min,
                                       .max_select = options.max,
                                       .force_select = options.force};
    return answerOf(ports::questions().pickFromList(question));
}

}  // namespace KELO_STUB
