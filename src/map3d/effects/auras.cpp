/*
 * Marks an army, the friends its aura reaches and the links between them. The marks are borrowed
 * effects kept in BigMapEffect's auraMarks; they add up over calls until closeBuf clears the list.
 */
#include "map3d/effects/auras.h"

#include <algorithm>

#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/playback.h"
#include "map3d/map_geometry.h"
#include "rules/formulas/auras.h"
#include "rules/formulas/map_objects.h"
#include "state/records/army.h"

using namespace engine;

namespace {

// The list owns the effect, so the returned node is good only until closeBuf.
Node& mark(POOLITEM kind, Vec3 place) {
    return *BigMapEffect::Inst->auraMarks().emplace_back(Fx::borrow(kind, place));
}

}  // namespace

void BuffHelper::showBuf(const DataArmy* army) {
    if (!army) return closeBuf();
    if (std::ranges::none_of(DataHelper::kAuraSkills, [&](auto skill) { return army->hasSkill(skill); }))
        return;
    using namespace GET_OBJ_OPTION;
    std::vector<GridXY> friends = DataHelper::getObjXyInRangeCross(
        army->cxy, army->groupid, DataHelper::kAuraRange, 0, MYSIDE | ALLIES | ARMY);
    // The army has its own mark, and a link to itself would have the length 0 - GridSize.
    std::erase(friends, army->cxy);
    showBuf(army->cxy, friends);
}

void BuffHelper::showBuf(GridXY source_xy, std::span<const GridXY> dest_xylist) {
    const Vec3 source = GridToGPos(source_xy);
    mark(POOLITEM::BUF_SOURCE, source);
    for (const GridXY xy : dest_xylist) {
        const Vec3 dest = GridToGPos(xy);
        mark(POOLITEM::BUF_DEST, dest);
        Node& link = mark(POOLITEM::BUF_LINK, (source + dest) / 2.f);
        link.setRotation({0.f, Fx::calcAngle(xy, source_xy), 0.f});
        // Leaves half a tile free at each end: over a distance of three tiles the link is two
        // long, centred midway.
        link.get<EfBufLink>()->setLenght(glm::distance(source, dest) - GridSize);
    }
}

void BuffHelper::closeBuf() { BigMapEffect::Inst->auraMarks().clear(); }
