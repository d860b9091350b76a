// Every test program's entry: each test gets an empty data folder, default settings and seeded generators.
#include <gtest/gtest.h>

#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "support/temp_dir.h"

namespace {

class FreshProcessState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Platform::setDataDir(m_dataDir.emplace().path());
        Platform::setFacts({});
        // Must follow setDataDir, so that the preferences are read from the new, empty folder.
        Preference::Retrieve();
        Rng::seedAll(1);
        tasks::setVirtualTime(true);
    }

    // Runs after the fixture's TearDown. Tasks are closed first, while their data folder still
    // exists.
    void OnTestEnd(const testing::TestInfo&) override {
        tasks::closeAll();
        m_dataDir.reset();
    }

    std::optional<TempDir> m_dataDir;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes the listener itself, hence release().
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshProcessState>().release());
    return RUN_ALL_TESTS();
}
