// How a game owns its records. A removed record leaves its table and is marked, but stays readable until the
// game is dropped. So plain pointers never dangle; after a wait, ask `removed()` before acting on one.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/table.h"
#include "state/records/fwd.h"

class Record {
public:
    bool removed() const { return m_removed; }

private:
    template <class T>
    friend class RecordList;

    bool m_removed = false;
};

/// Keeps a reference and its saved id in step.
template <class T>
void setLink(T*& reference, int& id, T* target) {
    reference = target;
    id = target ? target->id : 0;
}

/// Owns records, and is walked as pointers in the order they were added.
template <class T>
class RecordList {
public:
    RecordList() = default;
    RecordList(RecordList&&) = default;
    RecordList& operator=(RecordList&&) = default;

    auto begin() const { return m_present.begin(); }
    auto end() const { return m_present.end(); }
    std::size_t size() const { return m_present.size(); }
    bool empty() const { return m_present.empty(); }
    T* operator[](std::size_t index) const { return m_present[index]; }

    /// A snapshot, for walks that add or remove.
    std::vector<T*> list() const { return m_present; }

    T& add(T record = {}) {
        m_owned.push_back(std::make_shared<T>(std::move(record)));
        return *m_present.emplace_back(m_owned.back().get());
    }

    void remove(T& record) {
        if (std::erase(m_present, &record) > 0) record.m_removed = true;
    }

private:
    std::vector<T*> m_present;
    std::vector<std::shared_ptr<T>> m_owned;  // shared_ptr, so that holders need not know T
};

/// The same, with a key for each record.
template <class T, class Key = int>
class RecordTable {
public:
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    std::vector<T*> list() const { return m_records.list(); }
    const Table<Key, T*>& entries() const { return m_byKey; }

    T* find(Key key) const { return m_byKey.valueOr(key); }
    bool contains(Key key) const { return m_byKey.contains(key); }

    /// Throws std::invalid_argument when the key is taken. The record's own id is the caller's to set.
    T& add(Key key, T record = {}) {
        if (contains(key)) throw std::invalid_argument("the id " + std::to_string(key) + " is taken");
        return *m_byKey.set(key, &m_records.add(std::move(record)));
    }

    /// False when there is no such record.
    bool remove(Key key) {
        if (T* record = find(key)) m_records.remove(*record);
        return m_byKey.erase(key);
    }

private:
    RecordList<T> m_records;
    Table<Key, T*> m_byKey;
};
