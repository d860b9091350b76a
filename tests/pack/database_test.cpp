#include "pack/database.h"

#include <gtest/gtest.h>

#include "base/resources.h"
#include "pack/content_copy.h"

namespace pack {
namespace {

TEST(PackedDatabase, TheSameSourcesGiveTheSameBytes) {
    const PackedFiles files = packDatabase(ContentCopy().path(), Resources::root() / "pictures");

    ASSERT_FALSE(files.empty());
    for (const auto& [name, bytes] : files) EXPECT_TRUE(Resources::read("database/" + name) == bytes) << name;
}

}  // namespace
}  // namespace pack
