#include "map3d/view/view_base.h"

#include "engine/scene/node.h"
#include "map3d/camera/camera3d.h"

namespace {

constexpr float kReach = 4.f;  // of the largest model, which must not pop up at the edge of the screen

}  // namespace

void ViewBase::lateUpdate(float /*seconds*/) {
    const Camera3D* rig = Camera3D::Instance;
    const bool inCamera =
        rig && rig->zoom() <= Camera3D::kSummaryZoom && rig->Contain(node().worldPosition(), kReach);
    if (std::exchange(m_inCamera, inCamera) != inCamera) OnVisible(inCamera);
}
