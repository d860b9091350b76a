// How far the stratagems reach, and their chances of success and of a critical effect.
#pragma once

#include <optional>

#include "state/map/grid_xy.h"
#include "state/map/map_object.h"
#include "state/records/fwd.h"

namespace DataHelper {

int calcHuojiRange(const DataArmy& army);
int calcMiehuoRange(const DataArmy& army);
int calcWeibaoRange(const DataArmy& army);
int calcRaoluanRange(const DataArmy& army);
int calcZhenjingRange(const DataArmy& army);
int calcFubingRange(const DataArmy& army);
int calcNeihongRange(const DataArmy& army);
int calcYaoshuRange(const DataArmy& army);
int calcLuoleiRange(const DataArmy& army);

/// The chance, when the skills of the two armies settle it. The target may be null.
std::optional<float> CalcJimouSuccCommon(const DataArmy& army, const DataArmy* target);
std::optional<float> CalcJimouCriticalCommon(const DataArmy& army, const DataArmy* target);
/// No skill adjusts a chance once it is worked out.
constexpr bool updateJimouSkillSucc(const DataArmy&, const DataArmy&, float& /*chance*/) { return true; }

float CalcHuojiSucc(const DataArmy& army, GridXY target);
float CalcMiehuoSucc(const DataArmy& army);
float CalcWeibaoSucc(const DataArmy& army, const DataArmy& target);
float CalcRaoluanSucc(const DataArmy& army, const DataArmy& target);
float CalcZhenjingSucc(const DataArmy& army, const DataArmy& target);
float CalcFubingSucc(const DataArmy& army, const DataArmy& target);
float CalcNeihongSucc(const DataArmy& army, const DataArmy& target);
float CalcYaoshuSucc(const DataArmy& army, const DataArmy& target);
float CalcLuoleiSucc(const DataArmy& army, MapObject target);

// These may lie below 0 or above 1.
float CalcHuojiCritical(const DataArmy& army, GridXY target);
float CalcWeibaoCritical(const DataArmy& army, const DataArmy& target);
float CalcRaoluanCritical(const DataArmy& army, const DataArmy& target);
float CalcZhenjingCritical(const DataArmy& army);
float CalcFubingCritical(const DataArmy& army, const DataArmy& target);
float CalcNeihongCritical(const DataArmy& army, const DataArmy& target);
float CalcYaoshuCritical(const DataArmy& army);
float CalcLuoleiCritical(const DataArmy& army);

}  // namespace DataHelper
