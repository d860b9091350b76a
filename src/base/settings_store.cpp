#include "base/settings_store.h"

#include <cstddef>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"

namespace SettingsStore {
namespace {

// A few dozen settings take a few kilobytes; a file much larger than that is no settings of the game's.
constexpr std::size_t kLargestFile = 1 << 20;

Files::Path g_loadedFrom;
Json g_values;

bool& failing() {
    static bool failed = false;
    return failed;
}

std::function<void(const std::string&)>& teller() {
    static std::function<void(const std::string&)> tell;
    return tell;
}

Files::Path file() { return Platform::dataDir() / "settings.json"; }

Json& values() {
    if (g_loadedFrom != file()) reload();
    return g_values;
}

}  // namespace

void reload() {
    g_loadedFrom = file();
    g_values = Json::Object{};
    try {
        if (const auto text = Files::read(file(), kLargestFile)) g_values = Json::parse(*text).members();
    } catch (const std::runtime_error& error) {
        Log::warning("the settings cannot be read and are set aside: {0}", error.what());
        Files::setAside(file());
    }
}

int getInt(std::string_view key, int fallback) {
    const Json& value = values()[key];
    return value.isInteger() ? toInt(value.asInt64()) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const Json& value = values()[key];
    return value.isNumber() ? static_cast<float>(value.asDouble()) : fallback;
}

std::optional<std::string> getString(std::string_view key) {
    const Json& value = values()[key];
    if (!value.isString()) return std::nullopt;
    return value.asString();
}

void set(std::string_view key, Json value) { setAll({{std::string(key), std::move(value)}}); }

void setAll(const Json::Object& changed) {
    for (const auto& [key, value] : changed) values().set(key, value);
    try {
        Files::write(file(), values().dump());
        failing() = false;
    } catch (const FileError& error) {
        Log::warning("the settings were not saved: {0}", error.what());
        // A failure that no one could hear of yet, as one while the game starts, must not silence the next.
        if (teller() && !std::exchange(failing(), true)) teller()(error.what());
    }
}

void onWriteFailure(std::function<void(const std::string& reason)> tell) { teller() = std::move(tell); }

}  // namespace SettingsStore
