// Templates: objects made by their path, such as "prefabs/map/map_army3d".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace PrefabManager {

/// The templates that make a `Product`: a node, or whatever else has to be made by name, such as a widget.
template <class Product>
std::map<std::string, std::function<Product()>>& factories() {
    static std::map<std::string, std::function<Product()>> all;
    return all;
}

template <class Product = engine::NodePtr>
void Register(const std::string& path, std::type_identity_t<std::function<Product()>> factory) {
    factories<Product>()[path] = std::move(factory);
}

/// Throws std::invalid_argument when no template of that path makes a `Product`.
template <class Product>
Product Make(const std::string& path) {
    const auto found = factories<Product>().find(path);
    if (found == factories<Product>().end()) throw std::invalid_argument("no template " + path);
    return found->second();
}

bool Exists(const std::string& path);

/// A new node without a parent: from the registered template, or else the built-in model of that path.
/// Throws std::invalid_argument when there is neither.
engine::NodePtr Load(const std::string& path);

/// The new node's component of type `T`, through a pointer that keeps the node alive. Null when it has none.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const engine::NodePtr node = Load(path);
    T* component = node->get<T>();
    return component ? std::shared_ptr<T>(node, component) : nullptr;
}

}  // namespace PrefabManager
