// A scenario's source: its JSON, and the means to turn the names in it into ids or to refuse them.
#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/json.h"
#include "pack/scenarios/chronicle.h"

namespace pack {

class ScenarioFile {
public:
    // `name` is only what errors call the file.
    ScenarioFile(std::string name, std::string text, const Chronicle& chronicle, Phrasebook& phrases);

    const Json& root() const { return root_; }
    const Chronicle& chronicle() const { return chronicle_; }

    // Blames the first line that holds `word`.
    [[noreturn]] void fail(std::string_view word, const std::string& reason) const;

    const Officer& officer(const Json& name) const;
    int house(const Json& key) const;
    int place(const Json& key) const;
    // The id of the officer, house, place or treasure of that name.
    int anyId(const std::string& name) const;

    // A member of `object` that must be there.
    int integer(const Json& object, std::string_view key, int lowest, int highest) const;
    // A text written as ["Chinese", "English", "Japanese", "Korean"], starting at element `first`, each
    // with the same placeholders. The Chinese is returned, and the others go into the phrasebook.
    std::string wording(const Json& list, std::size_t first = 0) const;
    // Refuses a member that is not among `known`, which is most likely a slip of the pen.
    void allowOnly(const Json& object, std::initializer_list<std::string_view> known) const;

    template <class Enum>
    Enum enumerator(const Json& name) const {
        const auto value = enumFromName<Enum>(name.asString());
        if (!value) fail(name.dump(), "unknown name " + name.dump());
        return *value;
    }

private:
    std::string name_;
    std::string text_;
    Json root_;
    const Chronicle& chronicle_;
    Phrasebook& phrases_;
};

// The elements of a list that may be left out.
const Json::Array& itemsOf(const Json& list);

}  // namespace pack
