// The wrapping in which the game's servers send every answer: a result code, words for the player, and the
// payload as a text.
#pragma once

#include <string>

#include "base/json.h"

/// An answer with the code `rc`; 0 is success.
inline std::string envelope(std::string payload, int rc = 0) {
    Json reply = Json::Object{};
    reply.set("rc", rc);
    reply.set("info", "");
    reply.set("payload", std::move(payload));
    return reply.dump();
}
