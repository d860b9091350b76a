/*
 * Keeps the tree of nodes and three things derived from it: which nodes are active, which
 * components run, and the world matrices. Changes to activity are pushed down at once by
 * `refreshActive`, while a move only marks matrices stale until `worldMatrix` is asked for.
 * Structural and running changes raise one shared counter, by which `RunningComponents` knows that
 * its list is out of date. Destroying a node stops its components and detaches it, but its root
 * holds it until `releaseDestroyed`.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <glm/matrix.hpp>

namespace engine {
namespace {

// Shared by all trees, so a change in one also makes lists kept for another be collected again.
std::uint64_t g_treeChanges = 0;

}  // namespace

std::uint64_t Node::treeChanges() { return g_treeChanges; }

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_node) refreshRunning();
}

void Component::refreshRunning() {
    const bool running = m_enabled && m_node->activeInTree();
    if (running == m_running) return;
    // Set before the callback, so that a callback which enables or disables the component again
    // starts from the new state.
    m_running = running;
    ++g_treeChanges;
    running ? onEnable() : onDisable();
}

NodePtr Node::create(std::string name) { return std::make_shared<Node>(Key{}, std::move(name)); }

Node::~Node() {
    ++g_treeChanges;  // its components go with it
    for (const NodePtr& child : m_children) {
        // A child held elsewhere outlives its parent, so it must not keep the pointer, and its
        // world matrix no longer includes the parent's.
        child->m_parent = nullptr;
        child->markMoved();
    }
}

void Node::setLayerOfTree(int newLayer) {
    layer = newLayer;
    for (const NodePtr& child : m_children) child->setLayerOfTree(newLayer);
}

Node& Node::addChild(std::string childName) {
    Node& child = addChild(create(std::move(childName)));
    // Only a child made here takes the parent's layer; an adopted node keeps its own.
    child.layer = layer;
    return child;
}

Node& Node::addChild(NodePtr child) {
    // A loop would make the walks up and down the tree endless, and its nodes would keep each
    // other alive.
    if (child.get() == this || isBelow(*child)) throw std::logic_error("a node cannot lie below itself");
    if (child->m_parent == this) return *child;
    child->leaveParent();
    child->m_parent = this;
    Node& added = *child;
    m_children.push_back(std::move(child));
    ++g_treeChanges;
    added.markMoved();
    added.refreshActive();
    return added;
}

Node& Node::addChildInPlace(NodePtr child) {
    // Under a parent at x = 10, a child at world x = 12 gets the local x = 2.
    const Transform local = Transform::of(glm::inverse(worldMatrix()) * child->worldMatrix());
    child->setTransform(local);
    return addChild(std::move(child));
}

void Node::leaveParent() {
    if (!m_parent) return;
    ++g_treeChanges;
    std::erase_if(std::exchange(m_parent, nullptr)->m_children,
                  [this](const NodePtr& sibling) { return sibling.get() == this; });
}

bool Node::isBelow(const Node& ancestor) const {
    return m_parent && (m_parent == &ancestor || m_parent->isBelow(ancestor));
}

Node* Node::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash, `substr` takes the whole path. Only the first child of a given name is
    // followed, even if a later namesake has the rest of the path.
    const auto child =
        std::ranges::find_if(m_children, [&](const NodePtr& c) { return c->name == path.substr(0, slash); });
    if (child == m_children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->find(path.substr(slash + 1));
}

Node* Node::findBelow(std::string_view wanted) {
    for (const NodePtr& child : m_children) {
        // A child's whole subtree is searched before its next sibling, so a deep match can come
        // before a shallow one.
        if (Node* found = child->name == wanted ? child.get() : child->findBelow(wanted)) return found;
    }
    return nullptr;
}

void Node::destroy() {
    if (m_destroyed) return;
    // Leaving the parent may drop the last other reference, so this one keeps the node alive to
    // the end of the call.
    const NodePtr self = shared_from_this();
    Node* root = this;
    while (root->m_parent) root = root->m_parent;
    // The root must be found before the node leaves its parent. A root does not list itself, as it
    // would then hold itself alive.
    if (root != this) root->m_recentlyDestroyed.push_back(self);
    markDestroyed();
    leaveParent();
}

// A component may hand borrowed children back as it goes, so those still here afterwards are the ones to die.
void Node::markDestroyed() {
    m_destroyed = true;
    m_activeInTree = false;
    ++g_treeChanges;
    // Components stop before any on this node hears `onDestroy`, so `onDisable` comes first for
    // those that were running.
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->refreshRunning();
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->onDestroy();
    for (const NodePtr& child : std::vector(m_children)) {
        if (child->m_parent == this && !child->m_destroyed) child->markDestroyed();
    }
}

void Node::releaseDestroyed() {
    // The list is emptied before the nodes die, so a destructor that destroys further nodes adds
    // to a fresh list.
    const std::vector<NodePtr> released = std::exchange(m_recentlyDestroyed, {});
}

void Node::setActive(bool active) {
    m_active = active;
    refreshActive();
}

// Callbacks may add components and move nodes, so neither list is walked by iterator.
void Node::refreshActive() {
    const bool active = m_active && !m_destroyed && (!m_parent || m_parent->m_activeInTree);
    // Activity below depends on this node only through this flag, so an unchanged flag ends the
    // walk.
    if (active == m_activeInTree) return;
    m_activeInTree = active;
    ++g_treeChanges;
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->refreshRunning();
    for (const NodePtr& child : std::vector(m_children)) child->refreshActive();
}

void Node::setTransform(const Transform& transform) {
    m_local = transform;
    markMoved();
}

void Node::rotate(Vec3 degrees) {
    // Angles cannot simply be added: the new turn is multiplied on the right, which makes it act
    // about the node's own axes.
    const Mat4 turned = Transform{.rotation = rotation()}.matrix() * Transform{.rotation = degrees}.matrix();
    setRotation(Transform::of(turned).rotation);
}

// Below a stale node all are stale, since a matrix is worked out only after its parent's.
void Node::markMoved() {
    if (std::exchange(m_worldStale, true)) return;
    for (const NodePtr& child : m_children) child->markMoved();
}

const Mat4& Node::worldMatrix() const {
    if (std::exchange(m_worldStale, false)) {
        m_world = m_parent ? m_parent->worldMatrix() * m_local.matrix() : m_local.matrix();
    }
    return m_world;
}

Vec3 Node::toLocal(Vec3 world) const { return glm::inverse(worldMatrix()) * Vec4(world, 1.f); }

void Node::lookAt(Vec3 world) {
    // Rotation is relative to the parent, so the target is taken into the parent's space first.
    setRotation(rotationFacing((m_parent ? m_parent->toLocal(world) : world) - position()));
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_node = this;
    // The node is set by now, so `onCreate` can use it, and `onEnable` follows only afterwards.
    added.onCreate();
    added.refreshRunning();
    return added;
}

void Node::collectRunning(std::vector<Component*>& running) const {
    // No node below an inactive one is active, so the whole branch is skipped.
    if (!m_activeInTree) return;
    for (const auto& component : m_components) {
        if (component->running()) running.push_back(component.get());
    }
    for (const NodePtr& child : m_children) child->collectRunning(running);
}

const std::vector<Component*>& RunningComponents::of(const Node& root) {
    // The root starts as null, so the first call always collects. The list returned is overwritten
    // by a later search.
    if (&root == m_root && g_treeChanges == m_changes) return m_found;
    m_found.clear();
    root.collectRunning(m_found);
    m_root = &root;
    m_changes = g_treeChanges;
    return m_found;
}

}  // namespace engine
