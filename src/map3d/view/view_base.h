// The base of everything that stands on the map: it learns when it comes on screen and when it leaves.
#pragma once

#include "engine/scene/component.h"

class ViewBase : public engine::Component {
public:
    /// On screen or about to be, and not in summary mode.
    bool IsInCamera() const { return m_inCamera; }

    void lateUpdate(float seconds) override;

protected:
    virtual void OnVisible(bool /*visible*/) {}

private:
    bool m_inCamera = false;
};
