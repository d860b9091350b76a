// The tree of things in a 3D scene. Works without GL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

using NodePtr = std::shared_ptr<Node>;

/// A parent keeps its children alive. A plain reference to a destroyed node lasts until the next frame; code
/// that waits holds a `NodePtr`, through which a destroyed node stays harmless to read and move.
class Node : public std::enable_shared_from_this<Node> {
    struct Key {};

public:
    static NodePtr create(std::string name = {});
    Node(Key, std::string nodeName) : name(std::move(nodeName)) {}
    ~Node();

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;

    /// Sets the layer of the node and of everything below it.
    void setLayerOfTree(int newLayer);

    // The tree

    Node* parent() const { return m_parent; }
    const std::vector<NodePtr>& children() const { return m_children; }
    Node& addChild(std::string childName);
    /// Adopts a node, which keeps its local placement.
    Node& addChild(NodePtr child);
    /// As `addChild`, but the node stays where it is in the world.
    Node& addChildInPlace(NodePtr child);
    void setParent(Node& newParent) { newParent.addChild(shared_from_this()); }
    bool isBelow(const Node& ancestor) const;

    /// The node at a path of names such as "terrain/terrain_root", or null.
    Node* find(std::string_view path);
    /// The first node of this name at any depth below, or null.
    Node* findBelow(std::string_view wanted);

    /// Takes the node and everything below it out of the scene for good.
    void destroy();
    bool destroyed() const { return m_destroyed; }

    bool active() const { return m_active; }
    void setActive(bool active);
    bool activeInTree() const { return m_activeInTree; }

    // Placement, relative to the parent unless it says "world"

    const Transform& transform() const { return m_local; }
    Vec3 position() const { return m_local.position; }
    Vec3 rotation() const { return m_local.rotation; }
    Vec3 scale() const { return m_local.scale; }
    void setTransform(const Transform& transform);
    void setPosition(Vec3 position) { setTransform({position, m_local.rotation, m_local.scale}); }
    void setRotation(Vec3 degrees) { setTransform({m_local.position, degrees, m_local.scale}); }
    void setScale(Vec3 scale) { setTransform({m_local.position, m_local.rotation, scale}); }
    /// Turns the node further, about its own axes.
    void rotate(Vec3 degrees);

    const Mat4& worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix()[3]; }
    Vec3 forward() const { return glm::normalize(Vec3(worldMatrix()[2])); }
    Vec3 toWorld(Vec3 local) const { return worldMatrix() * Vec4(local, 1.f); }
    Vec3 toLocal(Vec3 world) const;
    void setWorldPosition(Vec3 world) { setPosition(m_parent ? m_parent->toLocal(world) : world); }
    /// Turns the node's +z toward a world point.
    void lookAt(Vec3 world);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The node's first component of this type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& getOrAdd() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }

    /// The components of this type on the node and below it, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// The first of `all`, or null.
    template <class T>
    T* first() const {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Appends the running components of the node and those below it, in the order of the tree.
    void collectRunning(std::vector<Component*>& running) const;
    /// Counts, in every tree, the changes that can change what `collectRunning` finds: a node added, moved
    /// or dropped, a node shown or hidden, a component that starts or stops running.
    static std::uint64_t treeChanges();

    /// Lets go of the nodes destroyed below this root. The scene does so between frames.
    void releaseDestroyed();

private:
    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const NodePtr& child : m_children) child->collect(found);
    }

    Component& attach(std::unique_ptr<Component> component);
    void leaveParent();
    void refreshActive();
    void markMoved();
    void markDestroyed();

    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::vector<NodePtr> m_recentlyDestroyed;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_local;
    mutable Mat4 m_world{1.f};
    mutable bool m_worldStale = false;
    bool m_active = true;
    bool m_activeInTree = true;
    bool m_destroyed = false;
};

/// The running components below a root, found again only once a tree has changed: the frame's phases and its
/// pictures take them several times a frame, from a tree of thousands of nodes that seldom changes.
class RunningComponents {
public:
    const std::vector<Component*>& of(const Node& root);

private:
    const Node* m_root = nullptr;
    std::uint64_t m_changes = 0;
    std::vector<Component*> m_found;
};

}  // namespace engine
