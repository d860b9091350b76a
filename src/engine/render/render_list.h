// What one camera will draw, gathered first so that it can be sorted and sent in few calls.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A camera's place and reach for one picture.
struct View {
    ViewUniforms uniforms;
    Frustum frustum{Mat4(1.f)};
    Vec3 right{1.f, 0.f, 0.f};
    Vec3 up{0.f, 1.f, 0.f};
    Vec3 forward{0.f, 0.f, 1.f};
};

/// One copy of a mesh, as the vertex shader receives it.
struct Instance {
    Mat4 model{1.f};
    Color tint = kWhite;
    Vec4 detail{0.f};
};

struct RenderStats {
    std::size_t calls = 0;
    std::size_t triangles = 0;
};

class RenderList {
public:
    /// Empties the list. With a `replacement`, everything is drawn with that material.
    void begin(const View& view, const Material* replacement = nullptr);
    const View& view() const { return m_view; }

    /// Adds a mesh unless it is out of view. Copies of one mesh with one material become one call.
    void addMesh(Mesh& mesh, const Material& material, const Instance& instance);

    /// Opens a run of triangles in world space, to be added to the result before the next call. Neighbouring
    /// runs of one material and texture become one call. `center` places the run among transparent things.
    MeshData& addTriangles(const Material& material, Texture* mainTexture, Vec3 center);

    /// Draws into the bound target. Needs GL.
    RenderStats draw();

private:
    struct Item {
        const Material* material;
        Texture* texture = nullptr;
        Mesh* mesh = nullptr;  // null for a run of `m_loose`
        Instance instance{};
        std::optional<Rect> reach;  // of a mesh: where on the target it is drawn, when that can be told
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        float depth = 0.f;
        std::size_t group = 0;
    };
    using Items = std::span<const Item* const>;

    Item& add(const Material& material, Vec3 center);
    void closeRun();
    void sort();
    template <class F>
    void forEachBatch(F&& visit) const;
    struct Placed;
    struct KeptRuns;
    /// Puts the runs of a loose batch into the `kept` batch's vertices and indices, each with its own
    /// vertices, and gives what they draw.
    Placed gatherRuns(Items batch, KeptRuns& kept);
    /// Whether the runs of the batch are those that `kept` holds already.
    bool gatheredBefore(Items batch, const KeptRuns& kept) const;
    void uploadRuns();
    std::size_t drawBatch(Items batch);
    void noteReach(Items batch) const;
    /// Each piece of a mesh drawn once as a part of its own, where it lies.
    std::span<const gl::Part> piecePartsOf(const Item& item);
    std::optional<Rect> reachOf(std::span<const Vec3> points) const;
    std::optional<Rect> reachOf(const Bounds& box) const;
    std::optional<Rect> reachFacingEye(const Bounds& local, const Mat4& model) const;

    View m_view;
    const Material* m_replacement = nullptr;
    std::vector<Item> m_items;
    std::vector<const Item*> m_order;
    MeshData m_loose;
    std::vector<Instance> m_instances;
    std::vector<Rect> m_reaches;

    // A loose batch as gathered once a frame: where it lies in its buffer, what it draws, where, and its runs
    // in `m_runParts` and `m_runEnds` when each is a part of its own.
    struct Placed {
        GeometryBuffer* buffer = nullptr;  // null for `m_changingBuffer`
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::uint64_t contents = 0;  // of the batch's own vertices and indices
        std::optional<Rect> reach;   // of all its runs, when each lies before the eye
        std::size_t firstRun = 0;
        std::size_t runCount = 0;
    };
    // The runs of each batch, in the order of drawing, in their buffers, and as last gathered: a batch that
    // is gathered the same again, as on a still screen, is not measured again.
    struct KeptRuns {
        GeometryBuffer buffer = makeVertexBuffer();
        std::uint64_t contents = 0;
        std::uint64_t lastContents = 0;  // in the last frame drawn, kept or not
        int framesSame = 0;
        MeshData gathered;
        std::vector<std::size_t> gatheredEnds;  // of the indices of each run
        std::size_t gatheredItems = 0;          // runs, some of them empty
        Mat4 gatheredFor{0.f};                  // the view's matrix
        Placed placed;
        std::vector<gl::Part> runParts;
        std::vector<std::size_t> runEnds;  // from the start of the batch's indices
    };
    MeshData m_changing;
    std::vector<std::unique_ptr<KeptRuns>> m_kept;
    std::vector<Placed> m_placed;
    std::size_t m_nextPlaced = 0;
    GeometryBuffer m_changingBuffer = makeVertexBuffer();
    // Each run of the loose batches as a part of its own, known by its own triangles and where it lies, and
    // where its indices end in its batch's buffer.
    std::vector<gl::Part> m_runParts;
    std::vector<std::size_t> m_runEnds;
    std::vector<std::uint64_t> m_contents;          // of the runs of the batch being gathered
    std::vector<std::uint64_t> m_changingContents;  // of the batches in `m_changingBuffer`

    // Where the pieces of a mesh lie on the screen, kept while the view and the copy stay the same: the
    // ground and the water of a still map are hundreds of pieces.
    struct KeptPieces {
        Mat4 viewProjection{0.f};
        Mat4 model{0.f};
        std::vector<gl::Part> parts;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<const Mesh*, KeptPieces> m_keptPieces;
    std::uint64_t m_listsBegun = 0;
};

}  // namespace engine
