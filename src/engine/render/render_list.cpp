#include "engine/render/render_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

namespace engine {

void RenderList::begin(const View& view, const Material* replacement) {
    constexpr std::uint64_t kListsToKeepPieces = 64;
    m_view = view;
    m_replacement = replacement;
    m_items.clear();
    m_loose.clear();
    // The pieces of meshes no longer drawn are forgotten now and then.
    if (++m_listsBegun % kListsToKeepPieces == 0) {
        std::erase_if(m_keptPieces, [this](const auto& kept) {
            return kept.second.lastUse + kListsToKeepPieces < m_listsBegun;
        });
    }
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

template <class F>
void RenderList::forEachBatch(F&& visit) const {
    for (auto first = m_order.begin(); first != m_order.end();) {
        const std::size_t group = (*first)->group;
        const auto end =
            std::find_if(first, m_order.end(), [group](const Item* other) { return other->group != group; });
        visit(Items{first, end});
        first = end;
    }
}

bool RenderList::gatheredBefore(Items batch, const KeptRuns& kept) const {
    if (kept.gatheredFor != m_view.uniforms.viewProjection || kept.gatheredItems != batch.size())
        return false;
    const MeshData& gathered = kept.gathered;
    std::size_t base = 0;
    std::size_t at = 0;
    std::size_t runs = 0;
    for (const Item* item : batch) {
        const auto run = std::span(m_loose.indices).subspan(item->firstIndex, item->indexCount);
        if (run.empty()) continue;
        const auto [low, high] = std::ranges::minmax(run);
        const std::size_t count = high - low + 1;
        // The runs end where they ended, so that each is a part of its own as before.
        if (runs == kept.gatheredEnds.size() || kept.gatheredEnds[runs] != at + run.size()) return false;
        ++runs;
        if (base + count > gathered.vertices.size()) return false;
        const auto vertices = std::as_bytes(std::span(m_loose.vertices).subspan(low, count));
        if (std::memcmp(vertices.data(), gathered.vertices.data() + base, vertices.size()) != 0) return false;
        for (const std::uint32_t index : run) {
            if (gathered.indices[at++] != index - low + base) return false;
        }
        base += count;
    }
    return runs == kept.gatheredEnds.size() && base == gathered.vertices.size() &&
           at == gathered.indices.size();
}

// Each run is known by its own vertices and its indices counted from the first of them, so that it stays the
// same call wherever it lies in the batch; the batch is known by its runs in turn. A run is a part of its own
// only in a batch of several, and only while each of them lies wholly before the eye.
RenderList::Placed RenderList::gatherRuns(Items batch, KeptRuns& kept) {
    if (!gatheredBefore(batch, kept)) {
        MeshData& gathered = kept.gathered;
        gathered.clear();
        m_contents.clear();
        kept.runParts.clear();
        kept.runEnds.clear();
        kept.gatheredEnds.clear();
        kept.gatheredItems = batch.size();
        kept.gatheredFor = m_view.uniforms.viewProjection;
        Placed& placed = kept.placed = {};
        bool allBeforeEye = true;
        for (const Item* item : batch) {
            const auto run = std::span(m_loose.indices).subspan(item->firstIndex, item->indexCount);
            if (run.empty()) continue;
            const auto [low, high] = std::ranges::minmax(run);
            const auto vertices = std::span(m_loose.vertices).subspan(low, high - low + 1);
            Bounds box;
            for (const Vertex& vertex : vertices) box.include(vertex.position);
            const auto base = static_cast<std::uint32_t>(gathered.vertices.size());
            const std::size_t first = gathered.indices.size();
            gathered.vertices.insert(gathered.vertices.end(), vertices.begin(), vertices.end());
            for (const std::uint32_t index : run) gathered.indices.push_back(index - low);
            const auto own = std::span(gathered.indices).subspan(first);
            const std::uint64_t contents = GeometryBuffer::contentsOf(std::as_bytes(vertices), own);
            for (std::uint32_t& index : own) index += base;
            m_contents.push_back(contents);
            kept.gatheredEnds.push_back(gathered.indices.size());

            const std::optional<Rect> reach = reachOf(box);
            allBeforeEye = allBeforeEye && reach.has_value();
            if (!allBeforeEye) continue;
            kept.runParts.push_back({contents, *reach});
            kept.runEnds.push_back(gathered.indices.size());
            placed.reach = placed.reach ? Rect::between(glm::min(placed.reach->min(), reach->min()),
                                                        glm::max(placed.reach->max(), reach->max()))
                                        : *reach;
        }
        placed.indexCount = gathered.indices.size();
        placed.contents = gl::hashOf(std::as_bytes(std::span(m_contents)));
        if (!allBeforeEye) placed.reach.reset();
        if (!allBeforeEye || batch.size() < 2) {
            kept.runParts.clear();
            kept.runEnds.clear();
        }
    }
    Placed placed = kept.placed;
    placed.firstRun = m_runParts.size();
    placed.runCount = kept.runParts.size();
    m_runParts.insert(m_runParts.end(), kept.runParts.begin(), kept.runParts.end());
    m_runEnds.insert(m_runEnds.end(), kept.runEnds.begin(), kept.runEnds.end());
    return placed;
}

// A batch of runs that stays the same for a few frames, such as the shadows under armies that stand, keeps a
// buffer of its own and is not sent again. Those that keep changing, such as smoke that the fixed steps move
// every other frame, go together into one buffer that is sent anew each frame.
void RenderList::uploadRuns() {
    constexpr int kFramesToKeep = 2;
    m_placed.clear();
    m_changing.clear();
    m_runParts.clear();
    m_runEnds.clear();
    m_changingContents.clear();
    forEachBatch([&](Items batch) {
        if (batch.front()->mesh) return;
        if (m_placed.size() == m_kept.size()) m_kept.push_back(std::make_unique<KeptRuns>());
        KeptRuns& kept = *m_kept[m_placed.size()];
        Placed placed = gatherRuns(batch, kept);
        const MeshData& gathered = kept.gathered;
        const std::uint64_t contents = placed.contents;
        // A change after a quiet spell, such as the next picture of soldiers that march on the spot, is
        // kept at once.
        const bool quietBefore = kept.framesSame >= kFramesToKeep;
        if (!gl::rehearsing()) {  // a frame that is rehearsed first counts once
            kept.framesSame = contents == kept.lastContents ? kept.framesSame + 1 : 0;
            kept.lastContents = contents;
        }
        if (kept.buffer.uploaded() && contents == kept.contents) {
            placed.buffer = &kept.buffer;
        } else if (quietBefore || kept.framesSame >= kFramesToKeep) {
            kept.buffer.upload(gathered.vertices, gathered.indices, contents);
            kept.contents = contents;
            placed.buffer = &kept.buffer;
        } else {
            placed.firstIndex = m_changing.indices.size();
            m_changingContents.push_back(contents);
            const auto base = static_cast<std::uint32_t>(m_changing.vertices.size());
            m_changing.vertices.insert(m_changing.vertices.end(), gathered.vertices.begin(),
                                       gathered.vertices.end());
            for (const std::uint32_t index : gathered.indices) m_changing.indices.push_back(index + base);
        }
        for (std::size_t run = placed.firstRun; run < placed.firstRun + placed.runCount; ++run)
            m_runEnds[run] += placed.firstIndex;
        m_placed.push_back(placed);
    });
    // The batches that keep changing are known by their own contents in turn, as each batch by its runs.
    if (!m_changing.indices.empty()) {
        m_changingBuffer.upload(m_changing.vertices, m_changing.indices,
                                gl::hashOf(std::as_bytes(std::span(m_changingContents))));
    }
    m_nextPlaced = 0;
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

// The part of the target that a batch draws into, when all of it lies before the eye. A loose batch is the
// next to be drawn, as it was gathered.
void RenderList::noteReach(Items batch) const {
    if (!batch.front()->mesh) {
        const std::optional<Rect>& loose = m_placed.at(m_nextPlaced).reach;
        if (loose) gl::noteReach(*loose);
        return;
    }
    std::optional<Rect> reach;
    for (const Item* item : batch) {
        if (!item->reach) return;
        reach = reach ? Rect::between(glm::min(reach->min(), item->reach->min()),
                                      glm::max(reach->max(), item->reach->max()))
                      : *item->reach;
    }
    if (reach) gl::noteReach(*reach);
}

// A piece that does not lie wholly before the eye may reach anywhere on the target. A piece is known by its
// triangles, and so are its bounds: while the view and the copy stay where they were, only a piece whose
// triangles changed is placed again.
std::span<const gl::Part> RenderList::piecePartsOf(const Item& item) {
    const std::vector<MeshPiece>& pieces = item.mesh->pieces();
    const Mat4& model = item.instance.model;
    KeptPieces& kept = m_keptPieces[item.mesh];
    kept.lastUse = m_listsBegun;
    const bool moved = kept.parts.size() != pieces.size() ||
                       kept.viewProjection != m_view.uniforms.viewProjection || kept.model != model;
    kept.viewProjection = m_view.uniforms.viewProjection;
    kept.model = model;
    kept.parts.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!moved && kept.parts[i].data == pieces[i].contents) continue;
        const std::optional<Rect> reach = reachOf(pieces[i].bounds.transformed(model));
        kept.parts[i] = {pieces[i].contents, reach.value_or(Rect{-1.f, -1.f, 2.f, 2.f})};
    }
    return kept.parts;
}

/// Gives the number of indices drawn.
std::size_t RenderList::drawBatch(Items batch) {
    m_instances.clear();
    if (Mesh* mesh = batch.front()->mesh) {
        GeometryBuffer& buffer = mesh->buffer();
        if (batch.size() == 1 && !mesh->pieces().empty()) {
            m_instances.push_back(batch.front()->instance);
            buffer.drawPieces<Instance>(mesh->pieceEnds(), m_instances, piecePartsOf(*batch.front()));
            return mesh->indexCount();
        }
        m_reaches.clear();
        for (const Item* item : batch) {
            m_instances.push_back(item->instance);
            if (item->reach) m_reaches.push_back(*item->reach);
        }
        // Each copy is a part of its own, so that one flag of many waving counts only where it flies.
        if (m_reaches.size() != batch.size() || batch.size() == 1) m_reaches.clear();
        buffer.drawInstances<Instance>(0, mesh->indexCount(), m_instances, m_reaches);
        return mesh->indexCount() * batch.size();
    }
    // The batch is known by its own triangles, so that it counts as the same call whether it lies in a buffer
    // of its own or among others that keep changing; and each of its runs where it lies, so that the dust of
    // two armies apart is drawn again about each, not over all between them.
    const Placed& placed = m_placed.at(m_nextPlaced++);
    GeometryBuffer& buffer = placed.buffer ? *placed.buffer : m_changingBuffer;
    m_instances.emplace_back();
    buffer.drawRunInstances<Instance>(placed.firstIndex, placed.indexCount, placed.contents, m_instances,
                                      std::span(m_runParts).subspan(placed.firstRun, placed.runCount),
                                      std::span(m_runEnds).subspan(placed.firstRun, placed.runCount));
    return placed.indexCount;
}

RenderStats RenderList::draw() {
    closeRun();
    sort();
    uploadRuns();

    RenderStats stats;
    const Item* previous = nullptr;
    forEachBatch([&](Items batch) {
        const Item* item = batch.front();
        if (!previous || previous->material != item->material || previous->texture != item->texture) {
            item->material->apply(m_view.uniforms, item->texture);
        }
        if (!item->mesh || batch.size() == 1) noteReach(batch);
        stats.triangles += drawBatch(batch) / 3;
        ++stats.calls;
        previous = item;
    });
    return stats;
}

}  // namespace engine
