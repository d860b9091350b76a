// What the screens before the big map have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/scene.h"
#include "engine/widgets/widgets.h"
#include "ports/scenes.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

/// A backdrop, and over it a stage of 1280 x 720 that is scaled to fill the window.
class FrontScene : public engine::Scene {
protected:
    /// The stage bears the scene's name.
    FrontScene(std::string_view name, engine::SpriteRef backdrop);

    engine::Picture& backdrop() const { return m_backdrop; }
    engine::Widget& stage() const { return m_stage; }

private:
    engine::Canvas m_canvas;
    engine::Picture& m_backdrop;
    engine::Widget& m_stage;
    resRef m_panels{m_canvas};
};

/// A screen that is one dialog's frame, with "back" and "ok".
class BoardScene : public FrontScene {
protected:
    static constexpr engine::Vec2 kWholeStage{1250, 674};

    BoardScene(std::string_view name, std::string title, engine::Vec2 size = kWholeStage);

    engine::Widget& body() const;
    engine::Widget& footer() const;
    engine::Button& okButton() const;

    virtual void onOk() {}
    virtual void onBack() = 0;

private:
    class Frame;

    Frame& m_frame;
};

/// The title's picture for this release.
engine::SpriteRef titlePicture();

void goTo(std::string_view scene);
void goTo(std::string_view scene, EFFECT sound);
