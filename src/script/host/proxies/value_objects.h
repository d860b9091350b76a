// Small value objects that scripts receive for tile coordinates and vectors, and the conversions that read
// coordinates back from whatever object a script hands in.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/object.h"
#include "state/map/grid_xy.h"

namespace KELO_STUB {

/// A tile coordinate: ordinary members `x` and `y`, which scripts may overwrite. Its text is {"x":3,"y":4}.
class ProxyGridXY final : public script::ObjectValue {
public:
    static constexpr std::string_view kConstructor = "GridXY";

    ProxyGridXY() : ProxyGridXY(0, 0) {}
    ProxyGridXY(int x, int y);
    explicit ProxyGridXY(GridXY xy) : ProxyGridXY(xy.x, xy.y) {}

    void FromGridXY(GridXY xy);
    /// Each member as an integer; fails as the conversion does.
    GridXY ToGridXY();
    std::u16string ToString() const override;
};

class ProxyVector2 final : public script::ObjectValue {
public:
    ProxyVector2(float x, float y);
    explicit ProxyVector2(engine::Vec2 xy) : ProxyVector2(xy.x, xy.y) {}

    void FromVector2(engine::Vec2 xy);
};

/// A position, scale or rotation: members `x`, `y`, `z`. Its text is {x:1.5,y:2,z:0}.
class ProxyVector3 final : public script::ObjectValue {
public:
    ProxyVector3(float x, float y, float z);
    explicit ProxyVector3(engine::Vec3 xyz) : ProxyVector3(xyz.x, xyz.y, xyz.z) {}

    void FromVector3(engine::Vec3 xyz);
    /// Each member as a float; fails as the conversion does.
    engine::Vec3 ToVector3();
    std::u16string ToString() const override;
};

namespace ProxyHelper {

/// Any object with `x` and `y` serves, a missing member counting as 0. Fails for what is not an object, or
/// for members that are not integers.
GridXY JsObj2Gridxy(const script::Value& value);
/// Fails for what is not an array.
std::vector<GridXY> JsArray2XYList(const script::Value& value);
script::Ref<script::ArrayObject> XYList2JsArray(const std::vector<GridXY>& list);
script::Ref<ProxyVector3> JsObj2Vector3(const script::Value& value);

}  // namespace ProxyHelper

}  // namespace KELO_STUB
