// Field tables: a record lists its saved members once, and that list reads, writes and copies it.
//
//     // relation.h needs only `class JsonFields;`
//     struct DataRelation { int value = 50; void fields(JsonFields& field); };
//     // relation.cpp
//     void DataRelation::fields(JsonFields& field) { field("value", value); }
//
// Reading fills a record that already has its defaults: missing members keep them, unknown ones are ignored,
// and a nested record or table is filled in place. Enumerators are written as numbers, but as keys by name.
// Hold a member in std::optional or a smart pointer where null differs from empty.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/numeric.h"
#include "base/table.h"

/// Says how a type is written and read. Specialise it for a type with a form of its own.
template <class T>
struct JsonCodec;

/// Runs `read`, adding `name` to the path in any JsonError that it throws.
template <class Read>
void readingMember(std::string_view name, Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

/// What a record's `fields` is called with, to be written or to be read.
class JsonFields {
public:
    explicit JsonFields(JsonWriter& out) : m_out(&out) {}
    explicit JsonFields(const Json::Object& in) : m_in(&in) {}

    bool reading() const { return m_in != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (m_out) {
            m_out->key(name);
            JsonCodec<T>::write(*m_out, member);
        } else if (const Json* json = m_in->find(name)) {
            readingMember(name, [&] { JsonCodec<T>::read(*json, member); });
        }
    }

    /// A list whose stored items follow those it starts with, instead of replacing them.
    template <class T>
    void appending(std::string_view name, std::vector<T>& member) {
        if (!reading()) return (*this)(name, member);
        std::vector<T> stored;
        (*this)(name, stored);
        for (T& item : stored) member.push_back(std::move(item));
    }

private:
    JsonWriter* m_out = nullptr;
    const Json::Object* m_in = nullptr;
};

template <class T>
std::string toJsonText(const T& value) {
    JsonWriter out;
    JsonCodec<T>::write(out, value);
    return out.finish();
}

template <class T>
void readJson(const Json& json, T& value) {
    JsonCodec<T>::read(json, value);
}

/// Throws JsonError, naming the path of the member at fault.
template <class T>
T fromJson(const Json& json) {
    T value{};
    readJson(json, value);
    return value;
}

template <class T>
T fromJsonText(std::string_view text) {
    return fromJson<T>(Json::parse(text));
}

/// A copy that holds the saved members and nothing else.
template <class T>
T copySaved(const T& value) {
    return fromJsonText<T>(toJsonText(value));
}

template <class T>
    requires requires(T& record, JsonFields& field) { record.fields(field); }
struct JsonCodec<T> {
    static void write(JsonWriter& out, const T& record) {
        JsonFields field(out);
        out.beginObject();
        const_cast<T&>(record).fields(field);  // one table serves both ways; writing changes nothing
        out.endObject();
    }
    static void read(const Json& json, T& record) {
        if (json.isNull()) return;
        JsonFields field(json.members());
        record.fields(field);
    }
};

template <>
struct JsonCodec<bool> {
    static void write(JsonWriter& out, bool flag) { out.boolean(flag); }
    static void read(const Json& json, bool& flag) { flag = json.asBool(); }
};

template <std::integral T>
struct JsonCodec<T> {
    static void write(JsonWriter& out, T number) { out.integer(static_cast<std::int64_t>(number)); }
    static void read(const Json& json, T& number) {
        const std::int64_t stored = json.asInt64();
        if (!std::in_range<T>(stored)) throw JsonError(std::to_string(stored) + " is out of range");
        number = static_cast<T>(stored);
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void write(JsonWriter& out, T number) { out.number(number); }
    static void read(const Json& json, T& number) { number = static_cast<T>(json.asDouble()); }
};

template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    static void write(JsonWriter& out, E value) { out.integer(static_cast<std::int64_t>(value)); }
    static void read(const Json& json, E& value) {
        const std::optional<E> named = json.isString() ? enumFromName<E>(json.asString()) : std::nullopt;
        value = named ? *named : static_cast<E>(fromJson<std::underlying_type_t<E>>(json));
    }
};

template <>
struct JsonCodec<std::string> {
    static void write(JsonWriter& out, const std::string& text) { out.string(text); }
    static void read(const Json& json, std::string& text) { text = json.asString(); }
};

template <>
struct JsonCodec<Json> {
    static void write(JsonWriter& out, const Json& tree) { out.tree(tree); }
    static void read(const Json& json, Json& tree) { tree = json; }
};

template <class Holder, class T>
struct NullableJsonCodec {
    static void write(JsonWriter& out, const Holder& holder) {
        if (holder) JsonCodec<T>::write(out, *holder);
        else out.null();
    }
    static void read(const Json& json, Holder& holder) {
        if (json.isNull()) return holder.reset();
        if (!holder) {
            if constexpr (std::is_same_v<Holder, std::optional<T>>) holder = T{};
            else holder = std::make_unique<T>();
        }
        readJson(json, *holder);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> : NullableJsonCodec<std::optional<T>, T> {};
template <class T>
struct JsonCodec<std::unique_ptr<T>> : NullableJsonCodec<std::unique_ptr<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : NullableJsonCodec<std::shared_ptr<T>, T> {};

template <class T>
struct ListJsonWriter {
    static void write(JsonWriter& out, const auto& list) {
        out.beginArray();
        for (const T& item : list) JsonCodec<T>::write(out, item);
        out.endArray();
    }
};

template <class T>
struct JsonCodec<std::vector<T>> : ListJsonWriter<T> {
    static void read(const Json& json, std::vector<T>& list) {
        list.clear();
        if (json.isNull()) return;
        list.reserve(json.items().size());
        for (const Json& item : json.items()) list.push_back(fromJson<T>(item));
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> : ListJsonWriter<T> {
    static void read(const Json& json, std::array<T, N>& list) {
        if (json.isNull()) return;
        if (json.items().size() != N) throw JsonError("expected " + std::to_string(N) + " items");
        for (std::size_t i = 0; i < N; ++i) list[i] = fromJson<T>(json.items()[i]);
    }
};

template <class Key, class Value>
struct JsonCodec<Table<Key, Value>> {
    static void write(JsonWriter& out, const Table<Key, Value>& table) {
        out.beginObject();
        for (const auto& [key, value] : table) {
            if constexpr (std::is_enum_v<Key>) out.key(enumToString(key));
            else if constexpr (std::integral<Key>) out.key(std::to_string(key));
            else out.key(key);
            JsonCodec<Value>::write(out, value);
        }
        out.endObject();
    }
    static void read(const Json& json, Table<Key, Value>& table) {
        if (json.isNull()) return table.clear();
        for (const auto& entry : json.members())
            readingMember(entry.first,
                          [&] { table.set(fromJson<Key>(entry.first), fromJson<Value>(entry.second)); });
    }
};
