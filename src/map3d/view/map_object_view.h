// A piece of scenery, and the base of facilities' views. It has a model and a shadow only while on screen.
#pragma once

#include "map3d/effects/effect_pool.h"
#include "map3d/view/view_base.h"
#include "services/resources/model_meta.h"

class ViewMapObject : public ViewBase {
public:
    explicit ViewMapObject(std::optional<ModelMeta> meta = {}) : modelmeta(std::move(meta)) {}

    std::optional<ModelMeta> modelmeta;

    /// Null while off screen.
    engine::Node* model() const { return m_model; }
    /// Outlines the model, which must be shown.
    void SetFrameEdgeId(const std::string& modelName);

protected:
    /// The name under which the model is pooled, and how to make one.
    virtual std::string ModelName() const { return modelmeta ? modelmeta->model : std::string(); }
    virtual engine::NodePtr loadModel() const;

    void OnVisible(bool visible) override;
    void onDestroy() override { m_shadow.reset(); }
    void takeModel();
    void giveModel();

    Lent m_shadow;

private:
    void LoadShadow();

    engine::Node* m_model = nullptr;
};
