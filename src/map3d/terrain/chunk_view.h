// One square of the terrain, 16 tiles wide: its picture, the marks on its tiles, and its trees.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "map3d/terrain/trees.h"
#include "state/records/fwd.h"

class ViewMapChunk : public engine::Component {
public:
    ViewMapChunk(engine::IVec2 chunk, engine::MeshData ground);

    engine::IVec2 chunk() const { return m_chunk; }
    const engine::Bounds& bounds() const { return m_ground->bounds(); }
    const engine::Mesh& ground() const { return *m_ground; }

    /// The ground that its own picture covers: a little more than the chunk, so that filtering finds no edge.
    engine::Rect paintedArea() const;
    /// Shows a picture of this part of the world, which must hold the chunk.
    void setPicture(engine::TexturePtr picture, const engine::Rect& area);
    const engine::TexturePtr& picture() const { return m_picture; }
    /// A finer picture of `paintedArea`, shown until the chunk leaves the view or is painted again.
    void setCloseUp(engine::TexturePtr picture);
    bool wantsCloseUp() const {
        return m_visible && m_material->get<engine::TexturePtr>("_MainTex") == m_picture;
    }
    /// Paints with a material of its own in every frame instead.
    void setDirectMaterial(engine::MaterialPtr material);

    /// A texel for each tile, from the south-west. Red: the grid's force may enter. Blue: the indicator's
    /// level.
    const engine::Texture& statusTex() const { return *m_statusTex; }
    void RefreshGrid(const DataGroup* group);
    void RefreshIndicator(engine::Color color);
    void showGrid(bool shown);
    /// Whether fog may lie over any of its ground: until told that none does, it is drawn as if it might.
    void setFogNear(bool near);
    bool fogNear() const { return m_fogNear; }

    /// Groves stand only while the chunk is in view. Those under fog when it comes into view stay away until
    /// it comes into view again, and those that stand stay when fog falls over them.
    void plant(std::vector<TreeData> groves, engine::MaterialPtr material);
    void OnChunkVisible(bool visible);
    bool IsVisible() const { return m_visible; }
    int standingGroves() const { return m_standingGroves; }

    void draw(engine::RenderList& list) const override;

private:
    void refreshStatus(std::uint8_t engine::Color32::* channel,
                       const std::function<float(const TileData&)>& valueOf);
    void chooseShader();
    void ShowTrees();

    engine::IVec2 m_chunk;
    engine::MeshPtr m_ground;
    engine::MaterialPtr m_material;
    engine::TexturePtr m_picture;
    engine::TexturePtr m_statusTex;
    bool m_gridShown = false;
    bool m_indicated = false;
    bool m_fogNear = true;
    bool m_visible = false;

    std::vector<TreeData> m_groves;
    engine::MaterialPtr m_treeMaterial;
    std::vector<engine::MeshPtr> m_trees;
    int m_standingGroves = 0;
};
