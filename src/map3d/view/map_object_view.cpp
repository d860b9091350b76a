/*
 * Borrows a model from the map's pool when the object comes on screen and returns it when it
 * leaves, along with the shadow. Both need the map view, and the shadow also the effect singleton,
 * to exist by then.
 */
#include "map3d/view/map_object_view.h"

#include "map3d/effects/big_map_effect.h"
#include "map3d/view/frame_edge.h"
#include "map3d/view/map_view.h"
#include "services/resources/model_helper.h"

using namespace engine;

NodePtr ViewMapObject::loadModel() const { return modelmeta ? ModelHelper::LoadModel(*modelmeta) : nullptr; }

void ViewMapObject::takeModel() {
    if (!m_model)
        m_model = MapView3D::Instance->models().take(ModelName(), node(), [this] { return loadModel(); });
}

void ViewMapObject::giveModel() {
    // The pointer is cleared as the model is handed back, so a second call does nothing.
    if (m_model) MapView3D::Instance->models().give(*std::exchange(m_model, nullptr));
}

void ViewMapObject::OnVisible(bool visible) {
    // The old shadow goes first in either case, since a new one is chosen below for the present
    // rotation.
    m_shadow.reset();
    if (auto* outline = node().get<ViewObjectFrameEdge>()) outline->setEnabled(visible);
    if (!visible) return giveModel();
    takeModel();
    LoadShadow();
}

void ViewMapObject::LoadShadow() {
    if (!modelmeta) return;
    // Brings any angle into 0 to 359, as % keeps the sign: -90 becomes 270 and 450 becomes 90.
    const int degrees = (static_cast<int>(node().rotation().y) % 360 + 360) % 360;
    const ModelShadow* shadow = modelmeta->shadows.find(degrees);
    // The model's general shadow steps in when this angle has no entry or one without a texture.
    if ((!shadow || shadow->texture.empty()) && modelmeta->shadow) shadow = &*modelmeta->shadow;
    if (shadow) m_shadow = BigMapEffect::Inst->pool().getSheshiCustomShadow(node(), *shadow);
}

void ViewMapObject::SetFrameEdgeId(const std::string& modelName) {
    node().getOrAdd<ViewObjectFrameEdge>().Init(modelName);
}
