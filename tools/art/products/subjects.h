// The officers and treasures of the content tables, described by the tags that casting rules speak of.
#pragma once

#include "art/products/casting.h"

namespace art {

/// One subject for each row of officers.csv, followed by the spare faces for custom heroes and children.
std::vector<Subject> readSitters(const std::filesystem::path& officersFile);

/// One subject for each row of items.csv, tagged with its type and its key.
std::vector<Subject> readTreasures(const std::filesystem::path& itemsFile);

}  // namespace art
