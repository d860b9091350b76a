// A behaviour or a look attached to a node.
#pragma once

namespace engine {

class RenderList;
class Node;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not to be used in a constructor: see `onCreate`.
    Node& node() const { return *m_node; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active along with all its ancestors.
    bool running() const { return m_running; }

    // Called while running, in the order of the tree.
    virtual void fixedUpdate(float /*seconds*/) {}
    virtual void update(float /*seconds*/) {}
    virtual void lateUpdate(float /*seconds*/) {}
    /// Adds what the component looks like. Frames may go undrawn, so nothing else belongs here.
    virtual void draw(RenderList& /*list*/) const {}

protected:
    /// The component has been added to its node.
    virtual void onCreate() {}
    /// `running` has changed.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// `Node::destroy` was called on the node or an ancestor, or its scene is closing. A node that is merely
    /// dropped, never having joined a scene, does not call it.
    virtual void onDestroy() {}

private:
    friend class Node;
    void refreshRunning();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_running = false;
};

}  // namespace engine
