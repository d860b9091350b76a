// A waving banner on a pole: the force's colour, and the family name of whoever it flies for.
#pragma once

#include "engine/scene/mesh_renderer.h"
#include "state/records/fwd.h"

class ViewFlag : public engine::MeshRenderer {
public:
    ViewFlag();

    /// Cheap when nothing has changed.
    void SetFlagInfo(const DataGroup* group, const DataHero* hero);

private:
    const DataHero* m_hero = nullptr;
};
