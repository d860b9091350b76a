/*
 * Carries out a city's domestic commands. Each opens its dialog, which returns nothing when the
 * player cancels, and the city is changed only after that has been ruled out. Development and
 * research then start a task, while the others hand the dialog's answer to LogicHelper.
 * Development also needs a plot, drawn at random or picked on the map.
 */
#include "commands/building/domestic.h"

#include "base/random.h"
#include "commands/building/departure.h"
#include "ports/command_dialogs.h"
#include "ports/controls.h"
#include "ports/effects.h"
#include "ports/sound.h"
#include "rules/effects/city_orders.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/city_facilities.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "turn/tasks/domestic.h"

namespace BuildingCmd {
namespace {

constexpr float kPlotDarkness = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCameraSpeed = 100;

// The plan must name at least one officer, since the first of the list speaks before the task
// starts.
void breakGround(DataCity& city, GridXY plot, const KaifaRs& plan) {
    taskStartTalk(*plan.herolist.front());
    ports::sound().PlaySC(STRATEGY_COMMON::DEV);
    TaskHelper::startNeizhengSheshiTask(city, plot, plan.sheshiType, plan.herolist);
    ports::effects().playUpgrade(plot);
}

bool buildOnAnyPlot(DataCity& city, const std::vector<GridXY>& plots, const KaifaRs& plan) {
    // Saved before the camera moves, so that the view can return to it once the work has begun.
    const ports::CameraSpot view = ports::map().cameraSpot();
    const GridXY plot = DataHelper::randomOneInList(plots);
    ports::map().showIndicator(plots, INDICATORTYPE::SELECT, 0);
    ports::map().CamMoveTo(plot, true, kCameraSpeed);
    breakGround(city, plot, plan);
    ports::map().CamReturnTo(view, true, kCameraSpeed);
    ports::map().closeIndicator();
    // There is nothing to cancel on this path: the plot is drawn, not picked.
    return true;
}

bool buildOnPickedPlot(DataCity& city, const std::vector<GridXY>& plots, const KaifaRs& plan) {
    const auto plot = ports::controls().pickTile(plots, INDICATORTYPE::SELECT, ports::TilePick::Highlighted);
    // A cancelled pick starts no task, and the false result tells the menu that nothing was done.
    if (plot) breakGround(city, *plot, plan);
    return plot.has_value();
}

}  // namespace

bool cmdKaifa(DataCity& city) {
    // Asked before the dialog opens, so the player makes no plan without a plot, and the random
    // draw has something to draw from.
    const std::vector<GridXY> plots = DataHelper::getNeizhengXYList(city, PlotFilter::Unused);
    if (plots.empty()) return false;
    const auto plan = ports::commandDialogs().kaifa(city);
    if (!plan) return false;

    ports::map().setMapDark(0, kPlotDarkness, kFadeSeconds);
    // Kept in a variable because the map must be lit again on both outcomes before returning.
    const bool begun =
        plan->autoselectdev ? buildOnAnyPlot(city, plots, *plan) : buildOnPickedPlot(city, plots, *plan);
    ports::map().setMapDark(kPlotDarkness, 0, kFadeSeconds);
    return begun;
}

bool cmdZhengbing(DataCity& city) {
    const auto levy = ports::commandDialogs().zhengbing(city);
    if (!levy) return false;
    ports::sound().PlayEF(EFFECT::SUCESS);
    LogicHelper::doZhengbing(city, levy->soldier, levy->herolist);
    return true;
}

bool cmdShengchanbingzhuang(DataCity& city) {
    const auto order = ports::commandDialogs().bingzhuang(city, CONST::WEAPON::JIAN);
    if (!order) return false;
    taskStartTalk(*order->herolist.front());
    LogicHelper::doBingzhuang(city, order->wp, order->herolist);
    return true;
}

bool cmdXuncha(DataCity& city) {
    const auto patrol = ports::commandDialogs().xuncha(city);
    if (!patrol) return false;
    taskStartTalk(*patrol->front());
    LogicHelper::doXuncha(city, *patrol);
    ports::sound().PlayEF(EFFECT::SUCESS);
    return true;
}

bool cmdShangren(DataCity& city) {
    const auto deal = ports::commandDialogs().shangren(city);
    if (!deal) return false;
    ports::sound().PlayEF(EFFECT::SUCESS);
    // The deal holds the amounts that the city will have, not the change: with 1000 gold in the
    // city and 700 in the deal, the number shown is -300. Both differences must be taken before
    // doShangren settles the trade.
    ports::effects().playFlyNumber(city.sheshi->xy, deal->gold - city.gold, CONST::FLYNUMBERTYPE::GOLD, true);
    ports::effects().playFlyNumber(city.sheshi->xy, deal->food - city.food, CONST::FLYNUMBERTYPE::FOOD, true);
    LogicHelper::doShangren(city, deal->gold, deal->food, *deal->hero);
    return true;
}

// Does not test again whether any technology can be afforded; the menu greys the entry through
// checkYanjiujiqiao().
bool cmdYanjiujiqiao(DataCity& city) {
    const auto research = ports::commandDialogs().tech(city);
    if (!research) return false;
    taskStartTalk(*research->herolist.front());
    TaskHelper::startTechTask(city, research->tech, research->herolist);
    return true;
}

}  // namespace BuildingCmd
