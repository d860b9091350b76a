// What is made of the sculptures: the model files, the soldiers' sprites, and a sheet to look them over.
#pragma once

#include <filesystem>

#include "art/products/atlas.h"

namespace art {

/// Writes "model a/b" as prefabs/a/b.mdl, and for a facility also the description that the rules name.
void writeModels(const Studio& studio, const std::filesystem::path& out);

/// Every arm marching in six directions, and the porters. Magenta stands for the colour of the force.
Atlas drawSoldiers(const Studio& studio);

/// The models whose names start with `prefix`, as the map's camera sees them, `span` units to a cell.
Canvas modelSheet(const Studio& studio, const std::string& prefix, double span);

}  // namespace art
