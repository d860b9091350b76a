/*
 * Lends scene nodes out and takes them back instead of making and destroying them each time. A
 * shelf keeps its lent and idle objects together, and the active flag alone tells them apart: lend
 * switches an object on and Lent::reset switches it off. So an object that is switched off counts
 * as idle even while a Lent still holds it. Trimming destroys idle objects of the template kinds
 * beyond a share of the active ones.
 */
#include "map3d/effects/effect_pool.h"

#include <algorithm>

#include "base/log.h"
#include "engine/effects/decal.h"
#include "services/resources/model_helper.h"
#include "services/resources/prefab_manager.h"
#include "state/store/scenario_resources.h"

using namespace engine;

Lent& Lent::operator=(Lent&& other) noexcept {
    // What is held so far goes back first; overwriting the pointers alone would leave it active
    // and so lent for ever.
    reset();
    m_object = std::move(other.m_object);
    m_home = std::move(other.m_home);
    return *this;
}

void Lent::reset() {
    const NodePtr object = std::exchange(m_object, nullptr);
    const NodePtr home = std::exchange(m_home, nullptr);
    if (!object || object->destroyed()) return;
    object->setActive(false);
    if (!home->destroyed()) home->addChild(object);
}

Lent EffectPool::lend(Shelf& shelf, const std::function<NodePtr()>& make, Vec3 position, Node* parent) {
    // An object dies with a view that had adopted it.
    std::erase_if(shelf.objects, [](const NodePtr& object) { return object->destroyed(); });
    auto idle = std::ranges::find(shelf.objects, false, &Node::active);
    if (idle == shelf.objects.end()) {
        // make runs before the insertion, so if it throws, the shelf gains nothing.
        idle = shelf.objects.insert(idle, make());
        (*idle)->setActive(false);
        (*idle)->setLayerOfTree(m_effect_root->layer);
        shelf.placement = (*idle)->transform();
    }
    const NodePtr object = *idle;
    (parent ? *parent : *m_effect_root).addChild(object);
    // Undoes what the last borrower did to rotation and scale, such as the mirrored scale of a
    // cloud.
    object->setTransform({position, shelf.placement.rotation, shelf.placement.scale});
    object->setActive(true);
    return {object, m_effect_root};
}

Lent EffectPool::getObj(POOLITEM kind, Vec3 position, Node* parent) {
    return lend(m_pool[kind], [kind] { return PrefabManager::Load(templateOf(kind)); }, position, parent);
}

Lent EffectPool::getSheshiCustomShadow(const Node& owner, const ModelShadow& shadow) {
    if (shadow.texture.empty() || !Datacenter::getResByName(shadow.texture, ResType::TEX)) return {};
    const std::string key = "shadow_" + shadow.texture;
    Shelf& shelf = m_custom_pool[key];
    const auto make = [&] {
        NodePtr object = Node::create(key);
        // The texture is loaded for the first object and shared by the later ones. lend has
        // dropped destroyed objects by now, so the front one is alive.
        object->add<Decal>(shelf.objects.empty() ? ModelHelper::LoadTexture2d(shadow.texture)
                                                 : shelf.objects.front()->get<Decal>()->texture);
        return object;
    };
    Lent lent = lend(shelf, make, owner.worldPosition(), nullptr);
    lent.as<Decal>().size = shadow.projectorsize * std::max(owner.scale().x, owner.scale().z);
    return lent;
}

void EffectPool::trim(float reserveShare) {
    for (auto& [kind, shelf] : m_pool) {
        // With 12 lent and a share of 0.1, ceil(1.2) keeps 2 idle; of 5 idle ones the surplus 3
        // go. A negative surplus removes none.
        int surplus =
            idleCount(kind) - static_cast<int>(std::ceil(static_cast<float>(lentCount(kind)) * reserveShare));
        for (const NodePtr& object : shelf.objects) {
            if (!object->active() && !object->destroyed() && surplus-- > 0) object->destroy();
        }
        std::erase_if(shelf.objects, [](const NodePtr& object) { return object->destroyed(); });
    }
}

void EffectPool::OnLowMemory() {
    Log::warning("recieve low memery alart");
    trim(0.f);
}

int EffectPool::count(POOLITEM kind, bool lent) const {
    const auto shelf = m_pool.find(kind);
    if (shelf == m_pool.end()) return 0;
    return static_cast<int>(std::ranges::count_if(shelf->second.objects, [&](const NodePtr& object) {
        return !object->destroyed() && object->active() == lent;
    }));
}

int EffectPool::lentCount(POOLITEM kind) const { return count(kind, true); }

int EffectPool::idleCount(POOLITEM kind) const { return count(kind, false); }
