/*
 * Keeps the source both as text and as parsed JSON. Lookups work on the JSON and turn names into
 * ids through the chronicle, while fail searches the text to find the line to blame. Since fail
 * throws, a lookup that returns has found its target, and callers need no check of their own.
 * Texts for the player also pass through here, into the phrasebook.
 */
#include "pack/scenarios/scenario_file.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "base/translate.h"

namespace pack {
namespace {

// Gives the order of the texts in the source: element first + i belongs to language i.
constexpr const char* kTextLanguages[] = {LANG::ZHS, LANG::EN, LANG::JPN, LANG::KOR};

// The {$name} variables of a text, which every language must fill alike.
std::set<std::string> placeholdersOf(const std::string& text) {
    // A set, so order and repetition do not matter: "{$a} met {$b}, and {$a} left" gives {$a} and
    // {$b}. A brace that is never closed ends the search.
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        found.insert(text.substr(open, close + 1 - open));
    }
    return found;
}

}  // namespace

ScenarioFile::ScenarioFile(std::string name, std::string text, const Chronicle& chronicle,
                           Phrasebook& phrases)
    : name_(std::move(name)), text_(std::move(text)), chronicle_(chronicle), phrases_(phrases) {
    // Parsing happens in the body because fail needs name_ and text_, which are set by then.
    try {
        root_ = Json::parse(text_);
    } catch (const JsonError& error) {
        fail({}, error.what());
    }
}

void ScenarioFile::fail(std::string_view word, const std::string& reason) const {
    const std::size_t position = word.empty() ? std::string::npos : text_.find(word);
    int line = 0;
    if (position != std::string::npos)
        line = 1 + static_cast<int>(std::ranges::count(text_.substr(0, position), '\n'));
    SourceLine{name_, line}.fail(reason);
}

const Officer& ScenarioFile::officer(const Json& name) const {
    const Officer* found = chronicle_.roster.find(name.asString());
    if (!found) fail(name.asString(), "unknown officer " + name.dump());
    return *found;
}

int ScenarioFile::house(const Json& key) const {
    const House* found = chronicle_.houses.find(key.asString());
    if (!found) fail(key.dump(), "unknown house " + key.dump());
    return found->id;
}

int ScenarioFile::place(const Json& key) const {
    const Place* found = chronicle_.places.find(key.asString());
    if (!found) fail(key.dump(), "unknown place " + key.dump());
    return found->id;
}

// The kinds are tried in a fixed order, so a name shared by an officer and a place gives the
// officer.
int ScenarioFile::anyId(const std::string& name) const {
    if (const Officer* officer = chronicle_.roster.find(name)) return officer->id();
    if (const House* house = chronicle_.houses.find(name)) return house->id;
    if (const Place* place = chronicle_.places.find(name)) return place->id;
    for (const Treasure& treasure : chronicle_.treasures)
        if (treasure.key == name) return treasure.rule.id;
    fail(name, fmt::format("no officer, house, place or item is called \"{}\"", name));
}

int ScenarioFile::integer(const Json& object, std::string_view key, int lowest, int highest) const {
    const Json& value = object[key];
    // The type is tested before the value is read, and the range is tested in 64 bits, so that a
    // huge number is refused before asInt narrows it.
    if (!value.isInteger() || value.asInt64() < lowest || value.asInt64() > highest)
        fail(fmt::format("\"{}\": {}", key, value.dump()),
             fmt::format("\"{}\" must be a number from {} to {}", key, lowest, highest));
    return value.asInt();
}

std::string ScenarioFile::wording(const Json& list, std::size_t first) const {
    constexpr const char* kEveryLanguage = "a text is needed in Chinese, English, Japanese and Korean";
    if (!list.isNull() && !list.isArray()) fail(list.dump(), kEveryLanguage);
    const Json::Array& items = itemsOf(list);
    // Blames the first text wanted, or the last one present if the list ends before it: with first
    // = 4 and four elements, that is the fourth. An empty or absent list leaves nothing to search
    // for, so the file as a whole is blamed.
    const std::string blamed = items.size() > first ? items[first].dump()
                               : items.empty()      ? ""
                                                    : items.back().dump();
    LanguageTexts texts;
    for (std::size_t i = 0; i < std::size(kTextLanguages); ++i) {
        const std::size_t at = first + i;
        if (items.size() <= at || !items[at].isString() || items[at].asString().empty())
            fail(blamed, kEveryLanguage);
        texts.set(kTextLanguages[i], items[at].asString());
    }
    const auto chinese = placeholdersOf(texts.at(LANG::ZHS));
    for (const char* language : kTextLanguages)
        if (placeholdersOf(texts.at(language)) != chinese)
            fail(blamed, fmt::format("the {} text has other placeholders than the Chinese", language));
    // Reached only when all four texts are there and agree in their placeholders, so no partial
    // entry is added.
    return phrases_.add(texts);
}

void ScenarioFile::allowOnly(const Json& object, std::initializer_list<std::string_view> known) const {
    // The key is dumped as JSON to get its quotes back, which is how it stands in the text that
    // fail searches.
    for (const auto& [key, value] : object.members())
        if (std::ranges::find(known, key) == known.end())
            fail(Json(key).dump(), "unknown member " + Json(key).dump());
}

const Json::Array& itemsOf(const Json& list) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json::Array kNone;
    return list.isNull() ? kNone : list.items();
}

}  // namespace pack
