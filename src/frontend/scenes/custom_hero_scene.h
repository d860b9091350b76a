// The player's own heroes: a list of them, and new, edit and delete, each written to disk at once.
#pragma once

#include "frontend/scenes/front_scene.h"
#include "state/records/fwd.h"

class PickedTable;

class SceneCustomHero : public BoardScene {
public:
    SceneCustomHero();

private:
    void onBack() override;

    void LoadCustomHeros();
    void NewHero();
    void Editero();
    void DeleteHero();
    DataHero* selectedHero() const;
    void refreshButtons();

    HeroList m_customherolist;  // in the list's order
    PickedTable* m_ui_herolist;
    engine::Button* m_btn_newhero;
    engine::Button* m_btn_edithero;
    engine::Button* m_btn_deletehero;
};
