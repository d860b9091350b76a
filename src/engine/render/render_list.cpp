#include "engine/render/render_list.h"

#include <algorithm>
#include <array>
#include <limits>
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
    item.reach = item.material->turnsToEye() ? reachFacingEye(mesh.bounds(), instance.model) : reachOf(box);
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

// Each batch of runs has a buffer of its own, so that what stays the same, such as the shadows under armies
// that stand, is not sent again while something else, such as smoke, changes.
GeometryBuffer& RenderList::uploadRuns(Items batch) {
    m_batch.clear();
    for (const Item* item : batch) {
        const auto run = std::span(m_loose.indices).subspan(item->firstIndex, item->indexCount);
        if (run.empty()) continue;
        const auto [low, high] = std::ranges::minmax(run);
        const auto base = static_cast<std::uint32_t>(m_batch.vertices.size());
        m_batch.vertices.insert(m_batch.vertices.end(), m_loose.vertices.begin() + low,
                                m_loose.vertices.begin() + high + 1);
        for (const std::uint32_t index : run) m_batch.indices.push_back(index - low + base);
    }
    if (m_nextLooseBuffer == m_looseBuffers.size())
        m_looseBuffers.emplace_back(new GeometryBuffer(makeVertexBuffer()));
    GeometryBuffer& buffer = *m_looseBuffers[m_nextLooseBuffer++];
    if (!m_batch.indices.empty()) buffer.upload(m_batch.vertices, m_batch.indices);
    return buffer;
}

std::optional<Rect> RenderList::reachOf(std::span<const Vec3> points) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec4 clip = m_view.uniforms.viewProjection * Vec4(point, 1.f);
        if (clip.w < 1e-4f) return std::nullopt;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    return Rect::between(low, high);
}

std::optional<Rect> RenderList::reachOf(const Bounds& box) const {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                               corner & 4 ? box.max.z : box.min.z);
    }
    return reachOf(corners);
}

// The mesh's x runs along the screen's right and its y along the screen's up, tilted back by at most a
// quarter, from the model's origin; its cloth sways by a few hundredths.
std::optional<Rect> RenderList::reachFacingEye(const Bounds& local, const Mat4& model) const {
    const Mat4& toScreen = m_view.uniforms.viewProjection;
    const Vec3 right = glm::normalize(Vec3(toScreen[0][0], toScreen[1][0], toScreen[2][0]));
    const Vec3 up = Vec3(toScreen[0][1], toScreen[1][1], toScreen[2][1]);
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const Vec2 margin = 0.1f * (Vec2(local.max) - Vec2(local.min)) + 0.06f;
    const Vec2 low = (Vec2(local.min) - margin) * scale;
    const Vec2 high = (Vec2(local.max) + margin) * scale;
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 upward = glm::normalize(up + Vec3(0.f, corner & 4 ? 0.25f : 0.f, 0.f));
        corners[corner] =
            Vec3(model[3]) + right * (corner & 1 ? high.x : low.x) + upward * (corner & 2 ? high.y : low.y);
    }
    return reachOf(corners);
}

// The part of the target that a batch draws into, when all of it lies before the eye.
void RenderList::noteReach(Items batch) const {
    std::optional<Rect> reach;
    Bounds loose;
    for (const Item* item : batch) {
        if (!item->mesh) {
            for (std::size_t at = item->firstIndex; at < item->firstIndex + item->indexCount; ++at) {
                loose.include(m_loose.vertices[m_loose.indices[at]].position);
            }
            continue;
        }
        if (!item->reach) return;
        reach = reach ? Rect::between(glm::min(reach->min(), item->reach->min()),
                                      glm::max(reach->max(), item->reach->max()))
                      : *item->reach;
    }
    if (!loose.empty()) {
        const std::optional<Rect> run = reachOf(loose);
        if (!run) return;
        reach = reach ? Rect::between(glm::min(reach->min(), run->min()), glm::max(reach->max(), run->max()))
                      : *run;
    }
    if (reach) gl::noteReach(*reach);
}

/// Gives the number of indices drawn.
std::size_t RenderList::drawBatch(Items batch) {
    m_instances.clear();
    if (Mesh* mesh = batch.front()->mesh) {
        m_reaches.clear();
        for (const Item* item : batch) {
            m_instances.push_back(item->instance);
            if (item->reach) m_reaches.push_back(*item->reach);
        }
        // Each copy is a part of its own, so that one flag of many waving counts only where it flies.
        if (m_reaches.size() != batch.size() || batch.size() == 1) m_reaches.clear();
        GeometryBuffer& buffer = mesh->buffer();
        buffer.drawInstances<Instance>(0, mesh->indexCount(), m_instances, m_reaches);
        return mesh->indexCount() * batch.size();
    }
    GeometryBuffer& buffer = uploadRuns(batch);
    m_instances.emplace_back();
    buffer.drawInstances<Instance>(0, m_batch.indices.size(), m_instances);
    return m_batch.indices.size();
}

RenderStats RenderList::draw() {
    closeRun();
    sort();
    m_nextLooseBuffer = 0;

    RenderStats stats;
    const Item* previous = nullptr;
    for (auto first = m_order.begin(); first != m_order.end();) {
        const Item* item = *first;
        const auto end = std::find_if(first, m_order.end(),
                                      [item](const Item* other) { return other->group != item->group; });
        if (!previous || previous->material != item->material || previous->texture != item->texture) {
            item->material->apply(m_view.uniforms, item->texture);
        }
        if (!item->mesh || end - first == 1) noteReach({first, end});
        stats.triangles += drawBatch({first, end}) / 3;
        ++stats.calls;
        previous = item;
        first = end;
    }
    return stats;
}

}  // namespace engine
