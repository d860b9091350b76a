/*
 * Yields one pair of heights from the first source that is present: the data file, then a scenario
 * resource whose very name holds the numbers. Both parsers hand back an optional, and an empty one
 * becomes the struct's defaults.
 */
#include "map3d/terrain/water_band.h"

#include "base/json_fields.h"
#include "base/strings.h"
#include "services/resources/outside_data.h"
#include "state/records/story.h"
#include "state/store/scenario_resources.h"

namespace {

constexpr const char* kFileName = "watercfg.txt";
constexpr std::size_t kExtensionLength = 4;

// Reads "watercfg_-0.2_-0.25.txt" by cutting the last four characters and splitting at the
// underscores, which gives high -0.2 and low -0.25; further parts are ignored.
std::optional<WaterBand> fromName(const std::string& name) {
    const auto parts = Strings::split(name.substr(0, name.size() - kExtensionLength), '_');
    if (parts.size() < 3) return std::nullopt;
    const auto high = Strings::parseDouble(parts[1]);
    const auto low = Strings::parseDouble(parts[2]);
    if (!high || !low) return std::nullopt;
    Log::warning("watercfg hack filename;{0}", name);
    Log::warning("load watercfg from res:high={0},low={1}", *high, *low);
    return WaterBand{static_cast<float>(*high), static_cast<float>(*low)};
}

std::optional<WaterBand> fromText(const std::string& text) {
    if (text.empty()) return WaterBand{};
    const auto band = fromJsonText<std::optional<WaterBand>>(text);
    if (band) Log::warning("load water cfg from file:{0}", kFileName);
    return band;
}

}  // namespace

WaterBand WaterBand::load() {
    using OutsideData::decodeOrWarn;
    // Once the file is there it decides alone: if its text fails to decode, the defaults apply and
    // no resource is tried.
    if (const auto text = OutsideData::readDataFile(kFileName)) {
        return decodeOrWarn(kFileName, [&] { return fromText(*text); }).value_or(WaterBand{});
    }
    const auto named =
        Datacenter::getReses([](const Res& res) { return res.filename.starts_with("watercfg"); });
    if (named.empty()) return {};
    const std::string& name = named.front()->filename;
    return decodeOrWarn(name, [&] { return fromName(name); }).value_or(WaterBand{});
}

void WaterBand::fields(JsonFields& field) {
    field("water_high", water_high);
    field("water_low", water_low);
}
