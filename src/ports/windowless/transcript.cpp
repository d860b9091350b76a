#include "ports/windowless/transcript.h"

#include <algorithm>
#include <iterator>

namespace ports {

void Transcript::add(Shown shown) {
    if (entries_.size() == kCapacity) entries_.pop_front();
    entries_.push_back(std::move(shown));
}

std::vector<Shown> Transcript::all(std::string_view what) const {
    std::vector<Shown> found;
    std::ranges::copy_if(entries_, std::back_inserter(found),
                         [what](const Shown& shown) { return shown.what == what; });
    return found;
}

std::vector<std::string> Transcript::texts(std::string_view what) const {
    std::vector<std::string> texts;
    for (Shown& shown : all(what)) texts.push_back(std::move(shown.text));
    return texts;
}

int Transcript::count(std::string_view what) const {
    return static_cast<int>(std::ranges::count(entries_, what, &Shown::what));
}

Transcript& transcript() {
    static Transcript transcript;
    return transcript;
}

}  // namespace ports
