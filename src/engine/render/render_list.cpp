#include "engine/render/render_list.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

void RenderList::begin(const View& view, const Material* replacement) {
    m_view = view;
    m_replacement = replacement;
    m_items.clear();
    m_loose.clear();
}

RenderList::Item& RenderList::add(const Material& material, Vec3 center) {
    closeRun();
    return m_items.emplace_back(
        Item{.material = m_replacement ? m_replacement : &material,
             .depth = glm::dot(center - m_view.uniforms.cameraPosition, m_view.forward)});
}

void RenderList::closeRun() {
    if (m_items.empty() || m_items.back().mesh) return;
    m_items.back().indexCount = m_loose.indices.size() - m_items.back().firstIndex;
}

void RenderList::addMesh(Mesh& mesh, const Material& material, const Instance& instance) {
    const Bounds box = mesh.bounds().transformed(instance.model);
    if (!m_view.frustum.touches(box)) return;
    Item& item = add(material, box.center());
    item.mesh = &mesh;
    item.instance = instance;
}

MeshData& RenderList::addTriangles(const Material& material, Texture* mainTexture, Vec3 center) {
    Item& item = add(material, center);
    item.texture = mainTexture;
    item.firstIndex = m_loose.indices.size();
    return m_loose;
}

// Groups are numbered as they first appear in the tree, so that no picture depends on addresses.
void RenderList::sort() {
    std::map<std::tuple<const Material*, const Texture*, const Mesh*>, std::size_t> groups;
    m_order.clear();
    for (Item& item : m_items) {
        item.group =
            groups.try_emplace({item.material, item.texture, item.mesh}, groups.size()).first->second;
        m_order.push_back(&item);
    }
    std::ranges::stable_sort(m_order, [](const Item* a, const Item* b) {
        if (a->material->queue != b->material->queue) return a->material->queue < b->material->queue;
        return a->material->queue >= queue::kTransparent ? a->depth > b->depth : a->group < b->group;
    });
}

void RenderList::uploadRuns() {
    m_sortedIndices.clear();
    for (const Item* item : m_order) {
        const auto run = std::span(m_loose.indices).subspan(item->firstIndex, item->indexCount);
        m_sortedIndices.insert(m_sortedIndices.end(), run.begin(), run.end());
    }
    if (!m_sortedIndices.empty()) m_looseBuffer.upload(m_loose.vertices, m_sortedIndices);
    m_nextLooseIndex = 0;
}

/// Gives the number of indices drawn.
std::size_t RenderList::drawBatch(Items batch) {
    m_instances.clear();
    if (Mesh* mesh = batch.front()->mesh) {
        for (const Item* item : batch) m_instances.push_back(item->instance);
        GeometryBuffer& buffer = mesh->buffer();
        buffer.drawInstances<Instance>(0, mesh->indexCount(), m_instances);
        return mesh->indexCount() * batch.size();
    }
    std::size_t count = 0;
    for (const Item* item : batch) count += item->indexCount;
    m_instances.emplace_back();
    m_looseBuffer.drawInstances<Instance>(m_nextLooseIndex, count, m_instances);
    m_nextLooseIndex += count;
    return count;
}

RenderStats RenderList::draw() {
    closeRun();
    sort();
    uploadRuns();

    RenderStats stats;
    const Item* previous = nullptr;
    for (auto first = m_order.begin(); first != m_order.end();) {
        const Item* item = *first;
        const auto end = std::find_if(first, m_order.end(),
                                      [item](const Item* other) { return other->group != item->group; });
        if (!previous || previous->material != item->material || previous->texture != item->texture) {
            item->material->apply(m_view.uniforms, item->texture);
        }
        stats.triangles += drawBatch({first, end}) / 3;
        ++stats.calls;
        previous = item;
        first = end;
    }
    return stats;
}

}  // namespace engine
