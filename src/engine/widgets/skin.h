// How controls look when nothing else is said: sprite names, colours and sizes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Skin {
    /// A desktop window of 1280 x 720 shows the canvas at two thirds, where this is 16 pixels.
    float fontSize = 24;
    float controlHeight = 52;
    float buttonWidth = 150;  ///< The least; a long text widens it.
    float fieldWidth = 260;
    float listRowHeight = 44;
    float toggleSize = 34;
    float knobSize = 34;
    float trackThickness = 14;
    float scrollbarThickness = 16;
    float gap = 10;

    Color darkInk = Color::rgb(0x241c18);
    Color lightInk = Color::rgb(0xf6ecd4);
    Color link = Color::rgb(0x417fff);
    Color selection = Color::rgb(0xc9a256).withAlpha(0.5f);

    std::string button = "button";
    std::string toggleOff = "toggle_off";
    std::string toggleOn = "toggle_on";
    std::string radioOff = "radio_off";
    std::string radioOn = "radio_on";
    std::string sliderTrack = "slider_track";
    std::string sliderFill = "slider_fill";
    std::string sliderKnob = "slider_knob";
    std::string scrollTrack = "scroll_track";
    std::string scrollThumb = "scroll_thumb";
    std::string field = "field";
    std::string fieldFocused = "field_focus";
    std::string dropDownArrow = "arrow_down";
    std::string listRow = "row";
    std::string listRowSelected = "row_selected";

    /// The sprites on which dark, and light, text is read. A trailing '*' stands for any ending.
    std::vector<std::string> lightGrounds = {"board",  "board_inset",   "row*",
                                             "field*", "tab_on",        "card",
                                             "bubble", "button_paper*", "pictures/paper"};
    std::vector<std::string> darkGrounds = {"board_dark",   "hud_*",       "button*", "tab",
                                            "title_plaque", "list_header", "banner",  "tooltip"};

    /// The readable text colour on this sprite, if it is known.
    std::optional<Color> inkOn(std::string_view sprite) const;
};

/// The skin in use. Change it before building the widgets that should wear it.
Skin& skin();

/// Makes a control lighter under the mouse and darker while it is pressed.
Color responseTint(bool hovered, bool pressed);

}  // namespace engine
