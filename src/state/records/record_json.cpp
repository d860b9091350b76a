/*
 * Gives map positions and loosely typed values their JSON form. A position goes through a small
 * adapter, so that GridXY itself needs no fields().
 */
#include "state/records/record_json.h"

namespace {

struct StoredPosition {
    // A reference, so that reading fills the caller's position directly.
    GridXY& xy;

    void fields(JsonFields& field) {
        field("x", xy.x);
        field("y", xy.y);
    }
};

}  // namespace

void JsonCodec<GridXY>::write(JsonWriter& out, GridXY xy) { JsonCodec<StoredPosition>::write(out, {xy}); }

void JsonCodec<GridXY>::read(const Json& json, GridXY& xy) {
    StoredPosition stored{xy};
    readJson(json, stored);
}

void JsonCodec<LooseValue>::write(JsonWriter& out, const LooseValue& value) {
    if (value.number()) out.integer(*value.number());
    else if (value.text()) out.string(*value.text());
    else out.null();
}

// Null clears the value. A boolean, array or object is kept as its JSON text, and so is written
// back as a string.
void JsonCodec<LooseValue>::read(const Json& json, LooseValue& value) {
    if (json.isNull()) value = {};
    else if (json.isNumber()) value = json.asInt64();
    else value = json.isString() ? json.asString() : json.dump();
}
