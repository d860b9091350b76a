// The test cases of the big-map harness: each reshapes the running game into a situation to be played through
// by hand. They are written against scenario 2, the league against Dong Zhuo, whose ids and tiles they use.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace test2 {

struct TestCase {
    std::string_view name;
    std::string_view what;
    std::function<void()> run;
    /// It starts work that goes on after it returns, or waits itself.
    bool waits = false;
};

std::span<const TestCase> testCases();
/// Null for an unknown name.
const TestCase* findCase(std::string_view name);

/// The case that the start-up hook runs when the developer names none.
inline constexpr std::string_view kDefaultCase = "tc_test_pk";

}  // namespace test2
