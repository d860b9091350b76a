// A hash table that is walked in the order its entries were added.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Entries lie in one array: adding or erasing one moves the others, and erasing takes linear time.
/// Hold values by pointer where their addresses must last, and walk a snapshot where the table may change.
template <class Key, class Value>
class Table {
public:
    using Entry = std::pair<Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    Table() = default;
    Table(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) set(entry.first, entry.second);
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    bool contains(KeyView key) const { return positionOf(key) != kNone; }

    /// The value under `key`, or null.
    const Value* find(KeyView key) const {
        const Position position = positionOf(key);
        return position == kNone ? nullptr : &m_entries[position].second;
    }
    Value* find(KeyView key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    const Value& at(KeyView key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("the table has no such key");
    }
    Value& at(KeyView key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    Value valueOr(KeyView key, Value fallback = {}) const {
        if (const Value* value = find(key)) return *value;
        return fallback;
    }

    /// The value under `key`, added at the end when it is missing.
    Value& operator[](KeyView key) {
        Value* value = find(key);
        return value ? *value : append(key, Value{});
    }

    /// Adds an entry at the end, or replaces the value and keeps its place.
    Value& set(KeyView key, Value value) {
        if (Value* existing = find(key)) return *existing = std::move(value);
        return append(key, std::move(value));
    }

    bool erase(KeyView key) {
        const Position position = positionOf(key);
        if (position == kNone) return false;
        m_entries.erase(m_entries.begin() + position);
        rebuildIndex();
        return true;
    }

    /// Erases every entry for which `pred(key, value)` holds.
    template <class Pred>
    void eraseIf(Pred pred) {
        std::erase_if(m_entries, [&](const Entry& entry) { return pred(entry.first, entry.second); });
        rebuildIndex();
    }

    /// Gives back the room that growth left beyond the entries.
    void shrinkToFit() { m_entries.shrink_to_fit(); }

    void clear() {
        m_entries.clear();
        m_slots.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        result.reserve(size());
        for (const Entry& entry : m_entries) result.push_back(entry.first);
        return result;
    }

    bool operator==(const Table& other) const { return m_entries == other.m_entries; }

private:
    using Position = std::uint32_t;
    static constexpr Position kNone = ~Position{0};
    static constexpr std::size_t kLargestUnindexed = 8;

    std::size_t firstSlot(KeyView key) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;  // spreads ids, which hash to themselves
        return (std::hash<KeyView>{}(key)*kGoldenRatio >> 32) & (m_slots.size() - 1);
    }
    std::size_t nextSlot(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }

    Position positionOf(KeyView key) const {
        if (m_slots.empty()) {
            for (Position i = 0; i < size(); ++i)
                if (m_entries[i].first == key) return i;
            return kNone;
        }
        std::size_t slot = firstSlot(key);
        while (m_slots[slot] != kNone && !(m_entries[m_slots[slot]].first == key)) slot = nextSlot(slot);
        return m_slots[slot];
    }

    Value& append(KeyView key, Value&& value) {
        m_entries.emplace_back(Key(key), std::move(value));
        if (size() * 2 > m_slots.size()) rebuildIndex();
        else index(static_cast<Position>(size() - 1));
        return m_entries.back().second;
    }

    void index(Position position) {
        std::size_t slot = firstSlot(m_entries[position].first);
        while (m_slots[slot] != kNone) slot = nextSlot(slot);
        m_slots[slot] = position;
    }

    void rebuildIndex() {
        m_slots.clear();
        if (size() <= kLargestUnindexed) return;
        m_slots.resize(std::bit_ceil(size() * 3), kNone);
        for (Position i = 0; i < size(); ++i) index(i);
    }

    std::vector<Entry> m_entries;
    std::vector<Position> m_slots;  // open addressing, at most half full; empty while the table is small
};
