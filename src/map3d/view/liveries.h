// The materials that dress models, soldiers and flags in a force's colour.
// They are shared by colour, so that all that wears one is drawn together.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "state/records/fwd.h"

class Liveries {
public:
    Liveries();

    const engine::MaterialPtr& modelMaterial(const DataGroup* group);
    /// A material of the flag's own, with the character that it bears.
    engine::MaterialPtr GetFlagMaterialByGroup(const DataGroup* group, std::string_view firstName) const;
    /// For any soldier's picture: its magenta takes the colour of the vertices.
    const engine::Material& figureMaterial() const { return *m_figures; }

    /// Recolours a built-in model. A dark one keeps its owner secret.
    void dress(engine::Node& model, const DataGroup* group, bool dark = false);

private:
    std::map<std::uint32_t, engine::MaterialPtr> m_models;
    engine::MaterialPtr m_figures;
    engine::TexturePtr m_cloth;
};
