// Brings saves of older versions up to the present form.
#pragma once

#include "base/files.h"
#include "base/json.h"

namespace DBUpgrade {

/// Applies the one upgrade that fits the version which wrote `save`, if there is one.
/// Throws JsonError for a document that does not name its version.
void check_and_upgrade_save(Json& save, const Files::Path& file);

}  // namespace DBUpgrade
