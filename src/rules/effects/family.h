// Sworn brothers, spouses and children. All of these wait.
#pragma once

#include "state/records/fwd.h"

namespace LogicHelper {

/// The heroes swear brotherhood, the eldest first. The force pays; the caller has checked that it can.
void doJieyi(DataGroup& group, const HeroList& heroes);
/// A marriage, likewise.
void doJieyin(DataGroup& group, DataHero& husband, DataHero& wife);

/// Once in an army's life a sworn brother nearby may restore its morale, and a spouse heal its commander.
void checkBrotherQiliUp(DataArmy& army);
void checkWifeHpUp(DataArmy& army);

/// A hero who has just appeared, or a child come of age, enters service at another's side.
void heroFollow(DataHero& follower, const DataHero& patron);
void babyHeroFollow(DataHero& child, const DataHero& father);

}  // namespace LogicHelper
