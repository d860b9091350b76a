// The 3D map of the running game, in an application of its own:
//
//     World world;                  // or: startBuiltInStory(3);
//     world.addTwoRealms();
//     world.start();
//     MapScreen screen;             // MapScreen screen(engine::Display::Offscreen) to take pictures
//     screen.lookAt({14, 6});
//     screen.click({14, 6});
//     screen.run([] { ...anything that waits... });
//
// It has a canvas and a panel registry, so messages and questions appear as real dialogs.
#pragma once

#include "engine/app/app.h"
#include "engine/widgets/widget.h"
#include "map3d/view/map_view.h"
#include "services/device/device_helper.h"
#include "support/built_in_story.h"

class MapScreen {
public:
    /// The camera starts over the middle of the map, at the closest zoom.
    explicit MapScreen(engine::Display display = engine::Display::None);

    MapView3D& view() const { return *MapView3D::Instance; }

    void lookAt(GridXY xy, float zoom = 0.f);
    engine::Vec2 pixelOf(GridXY xy) const;
    void click(GridXY xy);

    /// Steps frames until `body` has ended. Throws std::runtime_error when it has not after `limitSeconds`.
    void run(const std::function<void()>& body, float limitSeconds = 60.f);

    /// Finishes painting the ground, then saves the frame.
    void savePicture(const std::filesystem::path& pngFile);

    engine::App app;

private:
    DeviceHelper::Watcher m_watcher;
};

/// Whether `over` is painted after `under` on the current canvas, and so over it where they meet.
bool drawnOver(const engine::Widget& over, const engine::Widget& under);
