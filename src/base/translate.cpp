/*
 * Looks up texts by key in one process-wide table, falling back to Chinese and then to the key
 * itself.
 */
#include "base/translate.h"

#include "base/json.h"
#include "base/random.h"
#include "base/resources.h"
#include "base/strings.h"

namespace Translate {
namespace {

std::string g_language = LANG::ZHS;
Json g_table;

std::string textIn(const Json& entry, std::string_view language) {
    const Json& value = entry[language];
    return value.isArray() || value.isObject() ? value.dump() : value.asString();
}

}  // namespace

const std::string& Language() { return g_language; }
void setLanguage(std::string language) { g_language = std::move(language); }

void LoadLanguage() {
    setTable(Resources::read("database/language").value_or(""));
    // Has to follow `setTable`, which replaces the whole table and would drop the phrases again.
    if (const auto phrases = Resources::read("database/phrases")) {
        Json table = Json::parse(*phrases);
        for (auto& [chinese, texts] : table.members()) g_table.set(chinese, std::move(texts));
    }
}

void setTable(std::string_view json) { g_table = Json::tryParse(json).value_or(Json()); }

std::string Str(std::string_view id) {
    const Json& entry = g_table[id];
    std::string text = textIn(entry, g_language);
    if (text.empty()) {
        // A Chinese text that exists but is empty gives an empty string, not the key.
        if (!entry.find(LANG::ZHS)) return std::string(id);
        text = textIn(entry, LANG::ZHS);
    }
    // A text "a|b" gives "a" or "b", drawn anew at each call, so two lookups of one key can
    // differ.
    if (text.find('|') != text.npos) text = Rng::cosmetic().pick(Strings::split(text, '|'));
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace Translate
