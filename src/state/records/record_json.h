// The JSON forms of the values and containers that records are made of.
#pragma once

#include "base/json_fields.h"
#include "state/map/grid_xy.h"
#include "state/records/loose_value.h"
#include "state/records/record.h"

template <>
struct JsonCodec<GridXY> {
    static void write(JsonWriter& out, GridXY xy);
    static void read(const Json& json, GridXY& xy);
};

template <>
struct JsonCodec<LooseValue> {
    static void write(JsonWriter& out, const LooseValue& value);
    static void read(const Json& json, LooseValue& value);
};

// An array in the order of adding. Reading appends to what the list already holds, and null leaves
// it unchanged.
template <class T>
struct JsonCodec<RecordList<T>> {
    static void write(JsonWriter& out, const RecordList<T>& records) {
        out.beginArray();
        for (const T* record : records) JsonCodec<T>::write(out, *record);
        out.endArray();
    }
    static void read(const Json& json, RecordList<T>& records) {
        if (json.isNull()) return;
        // The record is added first and filled in place, so one whose reading throws stays in the
        // list half filled.
        for (const Json& item : json.items()) readJson(item, records.add());
    }
};

// An object with the keys as member names. Members follow the order of entries(), which need not
// be the order in which the table is walked.
template <class T, class Key>
struct JsonCodec<RecordTable<T, Key>> {
    static void write(JsonWriter& out, const RecordTable<T, Key>& records) {
        out.beginObject();
        for (const auto& [key, record] : records.entries()) {
            out.key(std::to_string(key));
            JsonCodec<T>::write(out, *record);
        }
        out.endObject();
    }
    static void read(const Json& json, RecordTable<T, Key>& records) {
        if (json.isNull()) return;
        for (const auto& entry : json.members()) {
            readingMember(entry.first, [&] {
                const Key key = fromJson<Key>(entry.first);
                // add() throws on a taken key, so the old record goes first: a repeated or already
                // present key replaces it. Pointers to the old record stay readable but see it
                // marked as removed, and the new one comes last in the walk.
                records.remove(key);
                readJson(entry.second, records.add(key));
            });
        }
    }
};
