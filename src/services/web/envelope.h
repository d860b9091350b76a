// The reply envelope of the game's web server and of the story service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class JsonFields;

struct RspCommonJson {
    static constexpr int kSuccess = 0;
    static constexpr int kNoConnection = -1;

    int rc = kNoConnection;  ///< an envelope without a result code is no success
    std::string info;
    std::string payload;  ///< what it holds depends on the request; often JSON, as text

    bool ok() const { return rc == kSuccess; }
    std::string ToString() const;
    void fields(JsonFields& field);
};

/// Nothing for a text that is not such an envelope.
std::optional<RspCommonJson> readEnvelope(std::string_view text);
