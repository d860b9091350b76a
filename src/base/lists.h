// Small operations on lists. Those that order a list are stable, so that a seed decides the game.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

template <class List, class T>
bool contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The position of the first element equal to `value`, or -1.
template <class List, class T>
int indexOf(const List& list, const T& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// The size as the `int` that the rules count in.
template <class List>
int countOf(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The smallest key from 1 up that an ordered map of positive keys does not hold. Keys that run from 1
/// without a gap, as they do until one is removed, are answered at once.
template <class Map>
int lowestFreeKey(const Map& map) {
    if (map.empty() || map.rbegin()->first == static_cast<int>(map.size()))
        return static_cast<int>(map.size()) + 1;
    int key = 1;
    for (auto it = map.begin(); it != map.end() && it->first == key; ++it) ++key;
    return key;
}

template <class T, class Pred>
std::vector<T> filtered(std::vector<T> list, Pred keep) {
    std::erase_if(list, [&](const T& element) { return !std::invoke(keep, element); });
    return list;
}

template <class T, class Key>
void sortAscending(std::vector<T>& list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class T, class Key>
void sortDescending(std::vector<T>& list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return std::invoke(key, b) < std::invoke(key, a); });
}
