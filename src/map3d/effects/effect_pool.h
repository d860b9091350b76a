// Reusable effect objects. One is lent for as long as it is active, and made only when none is idle.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/node.h"
#include "map3d/effects/pool_items.h"

struct ModelShadow;

/// A borrowed object. It goes back to the pool when this is reset or dropped, however a task ends.
class Lent {
public:
    Lent() = default;
    Lent(engine::NodePtr object, engine::NodePtr home)
        : m_object(std::move(object)), m_home(std::move(home)) {}
    Lent(Lent&&) noexcept = default;
    Lent& operator=(Lent&& other) noexcept;
    ~Lent() { reset(); }

    void reset();

    explicit operator bool() const { return m_object != nullptr; }
    engine::Node& operator*() const { return *m_object; }
    engine::Node* operator->() const { return m_object.get(); }

    /// Its component of this type, which the template must have.
    template <class T>
    T& as() const {
        T* component = m_object->first<T>();
        if (!component)
            throw std::logic_error(m_object->name + " lacks the component that its borrower needs");
        return *component;
    }

private:
    engine::NodePtr m_object;
    engine::NodePtr m_home;
};

class EffectPool {
public:
    explicit EffectPool(engine::Node& root) : m_effect_root(root.shared_from_this()) {}

    engine::Node& root() const { return *m_effect_root; }

    /// An active object at this place, below `parent` if one is given, turned and scaled as its template is.
    /// Throws std::invalid_argument when the kind has no template.
    [[nodiscard]] Lent getObj(POOLITEM kind, engine::Vec3 position = {}, engine::Node* parent = nullptr);

    /// The shadow of a scenario's model, under `owner`. Empty when the scenario has no such picture.
    [[nodiscard]] Lent getSheshiCustomShadow(const engine::Node& owner, const ModelShadow& shadow);

    /// Keeps, of each kind, a tenth as many idle objects as there are active ones.
    void ReleaseUseless() { trim(0.1f); }
    void OnLowMemory();

    int lentCount(POOLITEM kind) const;
    int idleCount(POOLITEM kind) const;

private:
    struct Shelf {
        std::vector<engine::NodePtr> objects;  // lent and idle alike
        engine::Transform placement;           // of the template
    };

    Lent lend(Shelf& shelf, const std::function<engine::NodePtr()>& make, engine::Vec3 position,
              engine::Node* parent);
    void trim(float reserveShare);
    int count(POOLITEM kind, bool lent) const;

    engine::NodePtr m_effect_root;
    std::map<POOLITEM, Shelf> m_pool;
    std::map<std::string, Shelf> m_custom_pool;
};
