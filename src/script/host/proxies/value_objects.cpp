#include "script/host/proxies/value_objects.h"

#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace KELO_STUB {
namespace {

const script::Name kX = "x";
const script::Name kY = "y";
const script::Name kZ = "z";

std::u16string numberText(script::ObjectValue& object, const script::Name& name) {
    return script::hostText(object.GetOwnProperty(name));
}

script::ObjectValue& objectOrFail(const script::Value& value) {
    auto* object = value.as<script::ObjectValue>();
    if (!object) throw script::HostError("a coordinate must be an object with x and y");
    return *object;
}

}  // namespace

ProxyGridXY::ProxyGridXY(int x, int y) { FromGridXY({x, y}); }

void ProxyGridXY::FromGridXY(GridXY xy) {
    SetOwnProperty(kX, xy.x);
    SetOwnProperty(kY, xy.y);
}

GridXY ProxyGridXY::ToGridXY() { return {toInteger(GetOwnProperty(kX)), toInteger(GetOwnProperty(kY))}; }

std::u16string ProxyGridXY::ToString() const {
    auto& self = const_cast<ProxyGridXY&>(*this);  // reading a member runs no code here
    return u"{\"x\":" + numberText(self, kX) + u",\"y\":" + numberText(self, kY) + u"}";
}

ProxyVector2::ProxyVector2(float x, float y) { FromVector2({x, y}); }

void ProxyVector2::FromVector2(engine::Vec2 xy) {
    SetOwnProperty(kX, xy.x);
    SetOwnProperty(kY, xy.y);
}

ProxyVector3::ProxyVector3(float x, float y, float z) { FromVector3({x, y, z}); }

void ProxyVector3::FromVector3(engine::Vec3 xyz) {
    SetOwnProperty(kX, xyz.x);
    SetOwnProperty(kY, xyz.y);
    SetOwnProperty(kZ, xyz.z);
}

engine::Vec3 ProxyVector3::ToVector3() {
    return {toFloat(GetOwnProperty(kX)), toFloat(GetOwnProperty(kY)), toFloat(GetOwnProperty(kZ))};
}

std::u16string ProxyVector3::ToString() const {
    auto& self = const_cast<ProxyVector3&>(*this);
    return u"{x:" + numberText(self, kX) + u",y:" + numberText(self, kY) + u",z:" + numberText(self, kZ) +
           u"}";
}

namespace ProxyHelper {

GridXY JsObj2Gridxy(const script::Value& value) {
    script::ObjectValue& object = objectOrFail(value);
    return {toInteger(object.GetOwnProperty(kX)), toInteger(object.GetOwnProperty(kY))};
}

std::vector<GridXY> JsArray2XYList(const script::Value& value) {
    const script::ArrayObject* array = script::asArray(value);
    if (!array) throw script::HostError("a list of coordinates must be an array");
    std::vector<GridXY> list;
    for (const script::Value& element : array->List()) list.push_back(JsObj2Gridxy(element));
    return list;
}

script::Ref<script::ArrayObject> XYList2JsArray(const std::vector<GridXY>& list) {
    script::Ref<script::ArrayObject> array = KeloStub::newArray();
    for (const GridXY xy : list) array->Add(script::make<ProxyGridXY>(xy));
    return array;
}

script::Ref<ProxyVector3> JsObj2Vector3(const script::Value& value) {
    script::ObjectValue& object = objectOrFail(value);
    return script::make<ProxyVector3>(toFloat(object.GetOwnProperty(kX)), toFloat(object.GetOwnProperty(kY)),
                                      toFloat(object.GetOwnProperty(kZ)));
}

}  // namespace ProxyHelper

}  // namespace KELO_STUB
