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
    /// The one material of all flags, so that they are drawn together: a flag's renderer gives the force's
    /// colour as its tint, and the layer of its character (`flagCharacter`) as the first of its detail.
    const engine::MaterialPtr& flagMaterial() const { return m_flags; }
    /// The layer that holds the first character of the name among the flag material's characters, or a
    /// soldier's sign when the name is empty.
    float flagCharacter(std::string_view firstName);
    /// For any soldier's picture: its magenta takes the colour of the vertices.
    const engine::Material& figureMaterial() const { return *m_figures; }

    /// Recolours a built-in model. A dark one keeps its owner secret.
    void dress(engine::Node& model, const DataGroup* group, bool dark = false);

private:
    std::map<std::uint32_t, engine::MaterialPtr> m_models;
    engine::MaterialPtr m_figures;
    engine::MaterialPtr m_flags;
    std::vector<char32_t> m_characters;  // by layer
    std::vector<engine::Image> m_characterPictures;
};
