// The persistent key-value store behind the settings: "settings.json" in the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace SettingsStore {

/// Reads the file again. A damaged one, or one far larger than any settings, is set aside, and every key
/// then has its default.
void reload();

// A key that is missing, or holds another kind of value, gives the fallback.
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::optional<std::string> getString(std::string_view key);

/// Writes at once. When that fails a warning is logged, and the value lasts until the program ends.
void set(std::string_view key, Json value);
void setAll(const Json::Object& changed);

/// Who tells the player, with the reason, when a write fails after the last one succeeded or was told of,
/// so that a full disk is reported once and not at every change.
void onWriteFailure(std::function<void(const std::string& reason)> tell);

}  // namespace SettingsStore
