// Stand-ins for the proxy base, until the common one is merged.
#pragma once

#include <string>

#include "base/dbg.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "script/runtime/values/object.h"
#include "state/map/grid_xy.h"

namespace KELO_STUB {

class ProxyData : public script::ObjectValue {
public:
    explicit ProxyData(const script::MemberTable& members, int id = 0, std::string type = {})
        : ObjectValue(members), id(id), type(std::move(type)) {}

    int id = 0;
    std::string type;
};

inline int asInteger(const script::Value& value) { return script::roundToInt32(value); }
inline float asFloat(const script::Value& value) { return script::roundToFloat(value); }
inline std::string asText(const script::Value& value) { return script::utf8Of(value); }
// Null is false and a number is true unless it is zero. Text must be one of the six spellings
// below: "1", "yes" or an empty text throws a format error, not false. Anything else, such as an
// object, is an invalid cast.
inline bool asBoolean(const script::Value& value) {
    if (value.isNull()) return false;
    if (value.isBoolean()) return value.isTrue();
    if (value.isNumber()) return value.number() != 0;
    if (value.isText()) {
        const std::string text = script::utf8Of(value);
        if (text == "true" || text == "True" || text == "TRUE") return true;
        if (text == "false" || text == "False" || text == "FALSE") return false;
        throw script::HostError::badFormat();
    }
    throw script::HostError::invalidCast();
}

// Holds the coordinates as ordinary x and y properties with no GridXY kept beside them, so what a
// script writes there is what JsObj2Gridxy reads back.
class ProxyGridXY : public script::ObjectValue {
public:
    explicit ProxyGridXY(GridXY xy = {}) { FromGridXY(xy); }
    // Overwrites both properties in place, so holders of this object see the new tile.
    void FromGridXY(GridXY xy) {
        SetOwnProperty(script::Name("x"), xy.x);
        SetOwnProperty(script::Name("y"), xy.y);
    }
};

struct ProxyHelper {
    // Accepts any object, not just a ProxyGridXY, and does not check that the tile lies on the
    // map; null or a plain value throws.
    static GridXY JsObj2Gridxy(const script::Value& value) {
        auto* object = value.as<script::ObjectValue>();
        if (!object) throw script::HostError::invalidCast();
        return {asInteger(object->GetOwnProperty(script::Name("x"))),
                asInteger(object->GetOwnProperty(script::Name("y")))};
    }
};

inline void scriptLog(const std::string& text) { Dbg::KsLog.write(text); }

}  // namespace KELO_STUB
