// Small experiments of the harness, each run by hand from a debugger or a case of one's own; nothing calls
// them.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace test1 {

/// Closes the passing panels of the big map and moves the camera to the corner tile. Waits.
void start();
/// Encodes and decodes texts in the storage encoding and logs what comes back.
void tc_testDBEncode();

}  // namespace test1

namespace test2 {

/// Shows the big map's speech bubble with texts of several lengths, one after another. Waits.
void test_bubbletalk();
/// Smooths the splat picture and writes it as "test_out.png" into the data folder. Gives the replacements.
int test_smooth(const engine::Image& m_test_tex);
void test_event();
/// Composes a sample portrait from the built-in parts, at the whole canvas's size. Gives the pictures, which
/// the experiment itself drops; none without parts.
std::optional<std::vector<engine::TexturePtr>> test_facemaking();
/// Warns of every character of the heroes' Chinese names that no font draws.
void test_story_charactors();
/// Warns of each character of the text that no font draws.
void checkString(std::string_view text);
bool inFont(char32_t character);
/// Puts the model "battleship.obj" at the origin of the map.
void test_obj_import();

}  // namespace test2

namespace SceneCombineTests {

/// Splits marked-up texts into tags and characters; gives how many symbols were tags, text by text.
std::vector<int> test_richtext_split();
/// The same for the last of them, then waits a frame.
void test_typer();
/// Opens the scene's list panel titled "test" with twenty empty forces.
void test_listv3();

}  // namespace SceneCombineTests
