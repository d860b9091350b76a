// Opening and sorting the list of 700 heroes: rows, widgets, layout and the frame's triangles, without GL.
#include <benchmark/benchmark.h>

#include "engine/widgets/atlas.h"
#include "engine/widgets/flat_batches.h"
#include "state/store/lookups.h"
#include "support/screen/map_screen.h"
#include "support/screen/panel_screen.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"

namespace {

constexpr int kEveryoneStory = 8;
constexpr std::size_t kHeroes = 700;

struct HeroListScreen {
    HeroListScreen() {
        startBuiltInStory(kEveryoneStory);
        heroes = Datacenter::getHerosEx();
        heroes.resize(kHeroes);
        open();  // the first panel of a run also loads the fonts and the sheet of sprites
        paint();
    }

    void open() { panel<ui_listv3>().open({.celllist = ui_listv3_helper::FromHerolist(heroes)}); }
    void paint() {
        engine::FlatBatches batches;
        screen.canvas().paintInto(batches, atlas);
    }

    PanelScreen screen{LANG::EN};
    HeroList heroes;
    engine::Atlas atlas;
};

void openList(benchmark::State& state) {
    HeroListScreen list;
    for (auto _ : state) {
        list.open();
        list.paint();
    }
}

void sortList(benchmark::State& state) {
    HeroListScreen list;
    for (int click = 0; auto _ : state) {
        list.screen.click(++click % 2 ? "list/head1" : "list/head8");  // by force, then by merit
        list.paint();
    }
}

BENCHMARK(openList)->Unit(benchmark::kMillisecond);
BENCHMARK(sortList)->Unit(benchmark::kMillisecond);

}  // namespace
