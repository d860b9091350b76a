// A force's division into legions: handing places to a legion, and founding, changing and dismissing one.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// Its serving officers, whether or not its holdings are stale.
HeroList officersOf(const DataSubGroup& legion);

/// The buildings, officers and armies that the legion's force has there join the legion.
void AddArea2SubGroup(const DataCity& city, DataSubGroup& legion);
void AddBuilding2SubGroup(DataBuilding& building, DataSubGroup& legion);
/// The ruler has moved into another legion's building. Its area passes to legion 1, and if that legion's
/// leader lives there too, the whole legion.
void claimForLegion1(DataBuilding& building);

/// Founds or changes the legion of the draft's number, with its cities and policies. A draft without cities
/// dismisses it. Legion 1 cannot be edited.
void doApplySubGroup(DataGroup& group, const DataSubGroup& draft);

/// Hands all that it has to legion 1, without a word.
void dismissLegion(DataSubGroup& legion);
/// The same, after waiting for a message.
void announceAndDismissLegion(DataSubGroup& legion);

/// Dismisses the legions that have no serving officer or no building left, and replaces lost leaders. Waits.
void refreshGroupSubgroups(DataGroup& group);
/// Dismisses the legions that no hero of any state belongs to. Waits.
void checkAndRemoveSubgroup(DataGroup& group);
/// The legion falls and merges with legion 1. When that falls itself, the next one takes its place. Waits.
void subGroupDead(DataSubGroup& legion);

}  // namespace LogicHelper
