/*
 * Describes a target by its army or facility and its position; a bare tile gives just ",pos:" and
 * the cell.
 */
#include "state/records/target_info.h"

#include "state/records/army.h"
#include "state/records/sheshi.h"

std::string TargetInfo::ToString() const {
    std::string text;
    if (target.army()) text = target.army()->ToString();
    if (target.sheshi()) text = target.sheshi()->ToString();
    return text + ",pos:" + pos.ToString();
}
