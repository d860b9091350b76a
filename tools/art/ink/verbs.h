// What the painter and the sculptor share: looking up each step's verb, and handing roles down to a part.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "art/ink/sketchbook.h"

namespace art {

template <class Artist>
using Verbs = std::map<std::string, void (Artist::*)(const Step&), std::less<>>;

/// An error that already says where it happened.
struct PlacedError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class Artist>
void runSteps(Artist& artist, const Verbs<Artist>& verbs, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        try {
            const auto verb = verbs.find(step.verb);
            if (verb == verbs.end()) throw std::runtime_error("no such verb: " + step.verb);
            (artist.*verb->second)(step);
        } catch (const PlacedError&) {
            throw;
        } catch (const std::exception& error) {
            throw PlacedError(step.place + ": " + error.what());
        }
    }
}

/// A value that starts with one of the caller's roles ("cloth-30") takes that role's value in its place.
inline std::string inherited(const std::string& value, const Roles& outer) {
    const size_t nameEnd = std::min(value.find_first_of("+-/"), value.size());
    const auto role = outer.find(value.substr(0, nameEnd));
    return role == outer.end() ? value : role->second + value.substr(nameEnd);
}

}  // namespace art
