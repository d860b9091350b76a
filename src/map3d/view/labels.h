// Keeps a label at the foot of every army and building that is in view and meant to have one.
// It needs the scene's panel registry, and shows nothing without one.
#pragma once

#include <map>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/handle.h"

class MapView3D;
class ui_armyhud;
class ui_buildinghud;

class MapLabels : public engine::Component {
public:
    explicit MapLabels(MapView3D& view);

    void lateUpdate(float seconds) override;

private:
    template <class Hud>
    struct Label {
        engine::Handle<Hud> hud;
        const void* record = nullptr;  // ids are reused
        bool stale = true;
    };
    template <class Hud>
    using Labels = std::map<int, Label<Hud>>;

    void labelArmies();
    void labelBuildings();

    const MapView3D& m_view;
    Labels<ui_armyhud> m_armies;
    Labels<ui_buildinghud> m_buildings;
    std::vector<engine::Connection> m_connections;
};
