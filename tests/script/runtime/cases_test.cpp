// Runs every script of cases/ in both forms, and compares what it prints with its "//:" comments.
#include "base/files.h"
#include "base/strings.h"
#include "script/runtime/engine_fixture.h"

namespace script {
namespace {

using ScriptCase = std::tuple<Files::Path, bool>;

// Takes the rest of each line after its first mark and ends it with a line break, so "f(); //: 1"
// expects "1\n". A line without the mark adds nothing, and the mark includes its trailing space.
std::string expectedOutputOf(const std::string& source) {
    constexpr std::string_view kMark = "//: ";
    std::string expected;
    for (const std::string& line : Strings::split(source, '\n')) {
        if (const auto mark = line.find(kMark); mark != line.npos)
            expected += line.substr(mark + kMark.size()) + "\n";
    }
    return expected;
}

class ScriptCases : public EngineTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCases, PrintWhatTheySay) {
    const Files::Path path = std::get<Files::Path>(GetParam());
    const std::string source = Files::read(path).value();
    engine->WorkPath = path.parent_path();

    try {
        if (std::get<bool>(GetParam())) tasks::run([&] { engine->RunAsync(source, path); });
        else engine->Run(source, path);
    } catch (const KeloScriptException& failure) {
        ADD_FAILURE() << failure.GetFullErrorInfo();
    }
    // Frames are run before the comparison, so output that a script produces in these later frames
    // counts too.
    runFrames(30);

    EXPECT_EQ(output->text, expectedOutputOf(source));
    EXPECT_THAT(unhandled, testing::IsEmpty());
    // The engine has to go first, since objects it still holds would be counted. Anything left
    // after that has leaked.
    engine.reset();
    EXPECT_EQ(ObjectValue::js_obj_count, 0);
}

INSTANTIATE_TEST_SUITE_P(, ScriptCases,
                         testing::Combine(testing::ValuesIn(Files::list(MERIDOX_SCRIPT_CASES, "", ".js")),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             // Each script runs twice, and the suffix keeps the two test names
                             // distinct, as GoogleTest requires.
                             return std::get<Files::Path>(info.param).stem().string() +
                                    (std::get<bool>(info.param) ? "_waiting" : "_plain");
                         });

}  // namespace
}  // namespace script
