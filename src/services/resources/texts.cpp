/*
 * Reads scenario scripts and screen descriptions through one helper that varies only in resource
 * type and decoder, and picks a hero's biography by falling back from the hero's own record to the
 * built-in table.
 */
#include "services/resources/texts.h"

#include "base/translate.h"
#include "services/resources/outside_data.h"
#include "services/resources/res_helper.h"
#include "state/records/hero.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"

namespace Datacenter {
namespace {

std::optional<std::string> readText(const std::string& filename, ResType type, const auto& decode) {
    const Res* res = getResByName(filename, type);
    return res ? OutsideData::decodeOrWarn(filename, [&] { return decode(res->data); }) : std::nullopt;
}

}  // namespace

std::optional<std::string> getResScript(const std::string& filename) {
    return readText(filename, ResType::SCRIPT, ResHelper::loadAsScript);
}

std::optional<std::string> getResUIScript(const std::string& filename) {
    return readText(filename, ResType::UI, ResHelper::loadAsUIScript);
}

std::string GetLegend(const DataHero& hero) {
    const std::string* own = hero.heroinfo->legends.find(Translate::Language());
    // An empty text counts as missing, so it does not hide the built-in biography.
    if (own && !own->empty()) return *own;
    const FixHeroLegends* builtIn = fixlegends ? fixlegends->legends.find(hero.id) : nullptr;
    // The fallback is the zh text whatever the current language is.
    return builtIn ? builtIn->zh : "";
}

}  // namespace Datacenter
