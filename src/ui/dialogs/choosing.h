// The choices that a dialog hands to the list, the keypad or a grid of cards. Each waits, and leaves what it
// was given as it is when the player goes back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/sprite_ref.h"
#include "state/records/fwd.h"
#include "ui/framework/lists/list_panel.h"

inline constexpr int kCrewSize = 3;
inline constexpr int kFirstTab = 0;

/// True when the player has chosen.
template <class Record>
bool chooseOne(Record& choice, const std::vector<Record>& candidates, std::string title, listv3_celllist rows,
               int tab = kFirstTab) {
    ListV3Param list{.default_tab_idx = tab};
    list.title = std::move(title);
    list.celllist = std::move(rows);
    const auto picked = pickOneFrom(candidates, std::move(list));
    if (picked) choice = *picked;
    return picked.has_value();
}

template <class Record>
bool chooseMany(std::vector<Record>& choice, const std::vector<Record>& candidates, ListV3Param list) {
    const auto picked = pickFrom(candidates, std::move(list));
    if (picked) choice = *picked;
    return picked.has_value();
}

using HeroRows = listv3_celllist (*)(const DataBuilding&, const HeroList&);
enum class Preselect { Nobody, Crew };

/// Up to three of the building's free officers.
bool chooseCrew(HeroList& crew, const DataBuilding& building, std::string title, HeroRows rows,
                Preselect preselect = Preselect::Nobody);
/// One of them, from the table of a command, or from the plain one.
bool chooseFreeHero(DataHero*& hero, const DataBuilding& building, std::string title, HeroRows rows);
bool chooseEnvoy(DataHero*& hero, const DataBuilding& building);
bool chooseHero(DataHero*& hero, const HeroList& candidates, std::string title);

/// The keypad starts at `min`.
void chooseNumber(int& number, int min, int max, std::string title);

/// A facility or a weapon. One that is not enabled can be looked at, but not chosen.
struct Card {
    struct Fact {
        const char* caption;  // a text key
        std::string text;
        bool below = false;  // under its caption, with the whole width, as a list of names needs
    };

    std::string title;
    engine::SpriteRef icon;
    std::string note;
    bool enabled = true;
    std::vector<Fact> facts;
    std::string description;
};

struct CardChoice {
    bool silent = false;          // OK and Back make no sound
    std::optional<Card> nothing;  // what is described while no card is selected
};

/// The index of a card. None is selected at first when `selected` is -1.
std::optional<int> chooseCard(std::string name, std::string title, const std::vector<Card>& cards,
                              int selected, CardChoice how = {});
