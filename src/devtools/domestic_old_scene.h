// The developers' scene of the older development panel: a new game of the harness's scenario, and the panel
// opened on the first city of the player's force, again after every answer.
#pragma once

#include "engine/app/scene.h"
#include "engine/widgets/canvas.h"
#include "ui/panels/registry.h"

class OldDomesticScene : public engine::Scene {
public:
    void start() override;

private:
    engine::Canvas m_canvas;
    resRef m_panels{m_canvas};
};
