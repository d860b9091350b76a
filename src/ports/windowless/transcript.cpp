/*
 * Stores what the ports note, oldest first, and finds entries by the name of the call. Searches
 * see only what has not yet been pushed out.
 */
#include "ports/windowless/transcript.h"

#include <algorithm>
#include <iterator>

namespace ports {

void Transcript::add(Shown shown) {
    // Entry 4097 pushes out the first, so the size never passes kCapacity.
    if (m_entries.size() == kCapacity) m_entries.pop_front();
    m_entries.push_back(std::move(shown));
}

std::vector<Shown> Transcript::all(std::string_view what) const {
    std::vector<Shown> found;
    std::ranges::copy_if(m_entries, std::back_inserter(found),
                         [what](const Shown& shown) { return shown.what == what; });
    return found;
}

std::vector<std::string> Transcript::texts(std::string_view what) const {
    std::vector<std::string> texts;
    // The text can be moved out because all() returned copies; m_entries keeps its own.
    for (Shown& shown : all(what)) texts.push_back(std::move(shown.text));
    return texts;
}

int Transcript::count(std::string_view what) const {
    return static_cast<int>(std::ranges::count(m_entries, what, &Shown::what));
}

Transcript& transcript() {
    static Transcript transcript;
    return transcript;
}

}  // namespace ports
