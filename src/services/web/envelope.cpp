/*
 * Reads a reply through the one list in `fields`, and turns text that is not a JSON object, or
 * whose fields cannot be read, into nothing instead of a `JsonError`.
 */
#include "services/web/envelope.h"

#include "base/format.h"
#include "base/json_fields.h"

std::string RspCommonJson::ToString() const { return strFormat("RSP:{0},{1}", rc, info); }

void RspCommonJson::fields(JsonFields& field) {
    field("rc", rc);
    field("info", info);
    field("payload", payload);
}

std::optional<RspCommonJson> readEnvelope(std::string_view text) {
    const std::optional<Json> json = Json::tryParse(text);
    if (!json || !json->isObject()) return std::nullopt;
    RspCommonJson envelope;
    try {
        readJson(*json, envelope);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    return envelope;
}
