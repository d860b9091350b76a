/*
 * Loads the game data and the scenario, then reopens the panel on one city for ever, so that start
 * never returns.
 */
#include "devtools/domestic_old_scene.h"

#include "base/translate.h"
#include "devtools/domestic_old.h"
#include "devtools/harness/fixtures.h"
#include "devtools/harness/harness.h"
#include "setup/new_game.h"
#include "setup/startup.h"
#include "state/records/building.h"
#include "state/records/group.h"

void OldDomesticScene::start() {
    Translate::LoadLanguage();
    Datacenter::initOnce();
    Datacenter::loadStory(test2::load_sid, false);
    // The chosen force must hold a city.
    DataCity& city = *test2::force(test2::select_group).getCitys().at(0);
    for (;;) panel<ui_kaifa>().open(city);
}
