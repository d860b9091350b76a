// Host types, which a host may register for scripts to import.
#include "script/runtime/engine_fixture.h"
#include "script/runtime/interop/host_interop.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

using enum MachineWorkMode;

// Registers a small host type, Drum, and has scripts import, construct and use it under different
// permissions. The type's table turns script reads, writes and calls into the C++ functions below,
// and the fixture registers it before a test runs a script. This declaration comes first because
// Drum's constructor needs the type, while the type's own constructor entry makes a Drum.
const HostType& drumType();

struct Drum final : HostObject {
    Drum() : HostObject(&drumType()) {}

    // Starts at 0, so a Drum whose size was never set still reads as a number.
    Value size = 0;
};

// The cast is unchecked: only a Drum may be passed.
Value& sizeOf(HostObject& drum) { return static_cast<Drum&>(drum).size; }

const HostType& drumType() {
    // `Echo` takes the address of `type` while `type` is still being built, which works because
    // only the address is needed then. The two `Beat` entries are told apart by their arguments:
    // `beat(true)` returns its text, `beat()` throws.
    static const HostType type{
        .nameSpace = "Camp",
        .name = "Drum",
        .constructors = {{{}, [](Arguments) { return Value(make<Drum>()); }}},
        .properties = {{"Size", &kHostInt32, sizeOf,
                        [](HostObject& drum, const Value& size) { sizeOf(drum) = size; }}},
        .methods = {{"Beat", {&kHostText}, [](HostObject&, Arguments args) { return args[0]; }},
                    {"Beat", {}, [](HostObject&, Arguments) -> Value { throw std::runtime_error("torn"); }},
                    {"Echo", {&type}, [](HostObject&, Arguments args) { return args[0]; }}},
        .events = {{"Struck"}},
    };
    return type;
}

class Interop : public EngineTest {
protected:
    Interop() {
        engine->Interop().RegisterModule({"Camp, Version=1", {&drumType()}});
        // Direct access is left out, so the tests that need it add it themselves.
        engine->SetWorkMode(Default | AllowHostEventBind | AllowImportTypeInScript);
    }
};

// A script's member names reach the host with their first letter upper-cased, whatever its alphabet.
TEST(NativeIdentifier, UpperCasesTheFirstLetterOnly) {
    // The capital of `ß` is the two letters `SS`, so it stays as it is. The byte `\xff` can begin
    // no UTF-8 character and also passes through unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"name", "Name"},
        {"Name", "Name"},
        {"1st", "1st"},
        {"éclair", "Éclair"},
        {"ωmega", "Ωmega"},
        {"яблоко", "Яблоко"},
        {"ßig", "ßig"},
        {"军师", "军师"},
        {"aBc", "ABc"},
        {"\xffxy", "\xffxy"},
    };
    for (const auto& [name, native] : cases) EXPECT_EQ(GetNativeIdentifier(name), native) << name;
}

TEST_F(Interop, InTheGamesModeHostObjectsAreOpaque) {
    // Importing the unregistered `Nowhere.Drum` raises no error. In brackets, a write is dropped
    // and a read or call gives undefined, whereas the dot form below is an error.
    EXPECT_EQ(run("import Nowhere.Drum; import Camp.Drum; var d = new Drum(); d['size'] = 3; [d, typeof d, "
                  "d['size'], d['beat']()];"),
              "[Camp.Drum, unknown, undefined, undefined]");
    EXPECT_THAT(
        run("d.size;"),
        testing::StartsWith("error: Attempt to access an object 'Camp.Drum' that is not of Object type. "));

    // `Drum` is still a global from the first run, so it is deleted before showing that the import
    // no longer brings it in.
    engine->Allow(AllowImportTypeInScript, false);
    EXPECT_EQ(run("delete Drum; import Camp.Drum; kind = typeof Drum;"), "null");
}

TEST_F(Interop, DirectAccessReachesMembersAndConvertsValues) {
    engine->Allow(AllowDirectAccess);

    // 3.9 is cut to 3 by the Int32 property, `beat()` gives undefined because its exception is
    // swallowed, and the plain object is converted for `echo`'s Drum parameter. JSON shows the
    // host's spelling, `Size`.
    EXPECT_EQ(run("import Camp.*; var d = new Drum(); d.size = 3.9;"
                  "[d.size, d.beat(true), d.beat(), d.echo({size: '7'}).size, d instanceof Drum, "
                  "JSON.stringify(d)];"),
              R"([3, True, undefined, 7, True, {"Size":3}])");
    EXPECT_THAT(run("new Drum(1);"), testing::HasSubstr("incorrect parameters"));
    engine->Allow(IgnoreHostExceptions, false);
    EXPECT_EQ(run("d.beat();"), "error: torn");
}

// A value that cannot become a host object fails in the host's words, and takes its place in the script only
// from the call that met it: caught where it happened, it is null.
TEST_F(Interop, AFailedConversionIsPlacedAtTheCallThatMetIt) {
    engine->Allow(AllowDirectAccess);
    engine->Allow(IgnoreHostExceptions, false);
    run("import Camp.*; var d = new Drum();");

    EXPECT_EQ(
        run("var caught = 0; try { d.echo(new Number(5)); } catch (e) { caught = e; }\n[caught == null];"),
        "[True]");
    EXPECT_EQ(run("function echo() { return d.echo(new Number(5)); }\n"
                  "try { echo(); } catch (e) { [e.message, e.line]; }"),
              "[Cannot convert to a host object: 5, 2]");
    EXPECT_EQ(run("d.echo(new Number(5));"), "error: Cannot convert to a host object: 5");
}

TEST_F(Interop, AnEventCarriesTheLastFunctionBoundToIt) {
    engine->Allow(AllowDirectAccess);
    // The test and the script hold the same Drum, so an event raised here reaches the function the
    // script bound.
    const Ref<Drum> drum = make<Drum>();
    engine->SetGlobalVariable("d", drum);

    // The second assignment replaces the first, and `this` is the drum: "size " and its size of 0
    // make "size 0". After null is assigned, "again" reaches nobody.
    run("d.struck = x => __stdout__('first'); d.struck = x => __stdout__(x + this.size);");
    drum->event("Struck").raise("size ");
    run("d.struck = null;");
    drum->event("Struck").raise("again");

    EXPECT_EQ(output->text, "size 0");
}

}  // namespace
}  // namespace script
