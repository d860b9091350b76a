/*
 * Keeps idle models as children of one root and finds them again by node name; a model is moved
 * between that root and its user, not copied.
 */
#include "map3d/view/model_pool.h"

#include <algorithm>

#include "base/log.h"
#include "services/resources/prefab_manager.h"

using namespace engine;

Node* ModelPool::take(const std::string& name, Node& parent, const std::function<NodePtr()>& load) {
    const auto& waiting = m_poolroot->children();
    const auto found = std::ranges::find(waiting, name, &Node::name);
    const NodePtr model = found != waiting.end() ? *found : load();
    if (!model) return nullptr;
    // A loaded node may bear another name. It gets the requested one here, or the search above
    // would miss it after `give`.
    model->name = name;
    model->setPosition(Vec3(0.f));
    model->setLayerOfTree(parent.layer);
    parent.addChild(model).setActive(true);
    return model.get();
}

void ModelPool::give(Node& model) {
    model.setActive(false);
    model.setParent(*m_poolroot);
}

int ModelPool::idleCount(const std::string& name) const {
    return static_cast<int>(std::ranges::count(m_poolroot->children(), name, &Node::name));
}

NodePtr ModelPool::loadTemplate(const std::string& path) {
    if (PrefabManager::Exists(path)) return PrefabManager::Load(path);
    Log::warning("load model faild:{0}", path);
    return Node::create(path);
}
