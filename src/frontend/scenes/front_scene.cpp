/*
 * Lays out the screens before the map: a picture that fills the canvas and a stage of fixed size
 * over it. BoardScene puts a single dialog on the stage and takes its "back" and "ok" as its own
 * virtual calls, and goTo() leads to the next screen.
 */
#include "frontend/scenes/front_scene.h"

#include "services/release/release_version.h"
#include "services/scene_changes.h"
#include "ui/framework/dialog.h"

using namespace engine;

namespace {

constexpr Vec2 kStageSize{1280, 720};
// At this limit the stage measures 5120 x 2880.
constexpr float kGreatestScale = 4;

}  // namespace

FrontScene::FrontScene(std::string_view name, SpriteRef backdrop)
    : m_backdrop(m_canvas.add<Picture>("backdrop", std::move(backdrop)).fill().cover()),
      m_stage(m_canvas.add(std::string(name)).size(kStageSize.x, kStageSize.y).fitParent(kGreatestScale)) {}

class BoardScene::Frame : public Dialog {
public:
    Frame(BoardScene& scene, std::string title, Vec2 size)
        : Dialog("frame", std::move(title), {size.x, size.y, /*modal=*/false}), m_scene(scene) {
        // An empty sprite in place of the dialog's background leaves the backdrop in view.
        background(SpriteRef{});
        board().fitParent();
    }

    using Dialog::body, Dialog::footer, Dialog::okButton;

private:
    void onOk() override { m_scene.onOk(); }
    void onBack() override { m_scene.onBack(); }

    // Bound while the scene is still being constructed, so the constructor may store it but must
    // not call onOk() or onBack() through it.
    BoardScene& m_scene;
};

BoardScene::BoardScene(std::string_view name, std::string title, Vec2 size)
    : FrontScene(name, "pictures/menu"), m_frame(stage().add<Frame>(*this, std::move(title), size)) {
    m_frame.show();
}

Widget& BoardScene::body() const { return m_frame.body(); }

Widget& BoardScene::footer() const { return m_frame.footer(); }

Button& BoardScene::okButton() const { return m_frame.okButton(); }

SpriteRef titlePicture() { return isStoreChannel() ? "pictures/title_quvo" : "pictures/title_default"; }

void goTo(std::string_view scene) { Misc::LoadScene(std::string(scene)); }

void goTo(std::string_view scene, EFFECT sound) {
    playSound(sound);
    goTo(scene);
}
