// The engine as its host sees it: running, calling, importing, and native members.
#include <limits>

#include "base/files.h"
#include "base/log.h"
#include "script/runtime/compiler/compiler.h"
#include "script/runtime/context.h"
#include "script/runtime/engine_fixture.h"
#include "script/runtime/values/member_table.h"
#include "support/temp_dir.h"

namespace script {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Machine = EngineTest;

// Drives one engine through its host interface and checks the values, errors and output that come
// back. Each test starts with a fresh engine from the fixture, but the runs within a test share
// its globals, so later lines often read what earlier ones left, as `x * 2` does here. Most
// results are compared as text, with a failure turned into "error: " and its message.
TEST_F(Machine, GivesTheValueOfTheLastStatement) {
    EXPECT_EQ(run("x = f() + 1; function f() { return 1; } x;"), "2");
    EXPECT_EQ(run("return 3; 4;"), "3");
    // The number 1 does not pass as a true condition: the result is False, neither 6 nor the
    // earlier 5.
    EXPECT_EQ(run("5; if (1) 6;"), "False");
    // A loop that never runs still replaces the 7 before it, with an empty value.
    EXPECT_EQ(run("7; while (false) {}"), "");
    EXPECT_TRUE(engine->Run("new String('a');").isText());
    EXPECT_EQ(utf8Of(engine->CalcExpression("x * 2")), "4");
}

TEST_F(Machine, RunsNothingAfterASyntaxErrorUnlessTheHandlerReturns) {
    EXPECT_THROW(engine->Run("a = 1; b = ;"), KeloScriptCompilingException);
    // `a = 1` comes before the mistake, yet `a` is unset: the whole text is parsed before any of
    // it runs.
    EXPECT_EQ(run("a;"), "");

    std::vector<int> columns;
    engine->Run("a = 1; b = ; c = ; d = 2;", "",
                [&](ErrorObject& error) { columns.push_back(error.CharIndex); });
    // Positions count from 0: the semicolons standing where a value should be are characters 11
    // and 17. Parsing goes on after each, so both are reported and `a` and `d` are still set,
    // giving 1 + 2.
    EXPECT_THAT(columns, ElementsAre(11, 17));
    EXPECT_EQ(run("x = a + d;"), "3");
}

// Such a function has no body of its own to run.
TEST_F(Machine, CallsAFunctionWhoseBodyLacksItsBraceWhenTheHandlerReturns) {
    std::vector<int> columns;
    const auto keep = [&](ErrorObject& error) { columns.push_back(error.CharIndex); };
    // `g`, with a complete function inside it, stands between the two broken ones to show that the
    // parser finds its place again: only characters 13 and 61 are reported.
    engine->Run("function f() ; function g() { function h() {} } function k() ; a = 1;", "", keep);
    EXPECT_THAT(columns, ElementsAre(13, 61));
    EXPECT_EQ(run("f(); k(); a;"), "1");
}

TEST_F(Machine, WarnsWhereAScriptEndsEarly) {
    // The capture must be in place before the run whose warning it is to hold.
    const Log::Capture log;
    EXPECT_EQ(run("1;; 2;"), "1");
    EXPECT_THAT(log.warnings,
                ElementsAre(StartsWith("script test.js: no statement begins with ';' at char 2 on line 1")));
}

TEST_F(Machine, ReportsErrorsWithTheirCallStack) {
    try {
        engine->Run("var f = () => {\n  throw 'boom'; };\nf();", "dir/test.js");
        FAIL();
    } catch (const KeloScriptException& failure) {
        EXPECT_EQ(failure.GetFullErrorInfo(),
                  "boom\n    at <anonymous>(test.js) (2:2)\n    at __entry__(unknown) (3:0)\n");
    }
    EXPECT_EQ(run("\nnobody.x;"), "error: Attempt to access property of null or undefined object: nobody");
    EXPECT_EQ(runAsync("\n[][0].x;"),
              "error: Attempt to access property of null or undefined object.,line:2");
    // Outside any call, `try` lets a host error pass.
    EXPECT_EQ(run("try { [][-1] = 0; } catch {}"), "error: An index or count is out of range.");
}

TEST_F(Machine, CallsFunctionsForTheHost) {
    run("function add(a, b) { return this.base + a + b; } var base = 10, five = 5;");

    // With no owner given, `this.base` finds the global `base`: 10 + 1 + 2.5. With the owner below
    // it finds "x", and the same additions join text.
    EXPECT_EQ(utf8Of(engine->InvokeFunctionIfExisted("add", {1, 2.5})), "13.5");
    // A global that exists but is no function gives null here, while `InvokeFunction` raises an
    // error for one.
    EXPECT_TRUE(engine->InvokeFunctionIfExisted("five").isNull());
    const Value owner = engine->CreateNewObject({{"base", "x"}});
    EXPECT_EQ(utf8Of(engine->InvokeFunction(owner, engine->GetGlobalVariable("add"), {"y", true})), "xyTrue");
    EXPECT_EQ(outcomeOf([&] { return engine->InvokeFunction({}, 5); }), "error: 5 is not a function");
}

TEST_F(Machine, KeepsTheCallsThatAnErrorListsWhileLaterChainsRun) {
    run("function fail(n) {\n  if (n > 0) throw 'deep';\n  return n;\n}");
    std::string kept;
    try {
        engine->Run("fail(1);");
        FAIL();
    } catch (const KeloScriptException& failure) {
        const KeloScriptException copy = failure;
        EXPECT_EQ(utf8Of(engine->InvokeFunctionIfExisted("fail", {0})), "0");
        EXPECT_EQ(run("\n\nvar x = fail(0) + fail(2);"), "error: deep");
        kept = copy.GetFullErrorInfo();
    }
    EXPECT_EQ(kept, "deep\n    at fail(test.js) (2:13)\n    at __entry__(unknown) (1:0)\n");
}

TEST_F(Machine, KeepsTheKindsOfTheHostsNumbers) {
    engine->SetGlobalVariable("rate", 0.1f);
    // 2 to the 60th must keep all 19 digits when printed, unlike `rate * 1`, which shows only 15
    // significant ones.
    engine->SetGlobalVariable("id", std::int64_t{1} << 60);

    // A single-precision number has no opposite; a 64-bit integer has.
    EXPECT_EQ(run("[rate, rate == 0.1, rate * 1, -rate, id, -id];"),
              "[0.1, True, 0.100000001490116, undefined, 1152921504606846976, -1152921504606846976]");
    EXPECT_EQ(run("x = rate > 'many';"), "error: The text is not in the correct format.");
    // Outer spaces and the thousands separator are accepted and the fraction is dropped. Next, a
    // number beyond the range stops at the greatest int, and a boolean gives the default.
    EXPECT_EQ(GetIntValue(" 1,000.9 "), 1000);
    EXPECT_EQ(GetIntValue(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(GetIntValue(true, -1), -1);
}

TEST_F(Machine, ResetKeepsOnlyClassesAndTheDebugger) {
    run("var a = 1; template <Array> <List/>");
    // Set before the reset, so that the globals listed below are those of the new features.
    engine->Features = CoreFeatures::JSON;
    engine->Reset();

    // `a` is gone; `names` is there only because this script declares it.
    EXPECT_EQ(run("var names = []; for (var name in script) names.push(name); names.join(' ');"),
              "__stdin__ __stdinln__ __stdout__ __stdoutln__ parseInt isNumber isNaN Object Function Error "
              "String Number "
              "Date Array Boolean Math JSON debug names");
    // `List` came from the template run before the reset, and it still makes an array of the given
    // length.
    EXPECT_EQ(run("x = <List length=1/>;"), "[undefined]");
}

TEST_F(Machine, AClassIsFoundBeforeAGlobalAndOnlyFunctionsAreClasses) {
    run("function Camp() {} function Tent() {} var Fort = 1; var Gate = {};");
    // The global `Tent` keeps the function alive while the test holds only a plain reference.
    AbstractFunctionObject& tent = *asFunction(engine->GetGlobalVariable("Tent"));
    // Registering under another name also renames the function, and the class then hides the
    // script's own `Camp`.
    engine->RegisterClass(tent, "Camp");
    EXPECT_EQ(engine->GetClass("Camp").get(), &tent);
    EXPECT_EQ(tent.FunName, "Camp");
    EXPECT_EQ(engine->GetClass("Tent").get(), &tent);  // not registered under that name: the global
    for (const char* notAClass : {"Fort", "Gate", "Nowhere"}) EXPECT_EQ(engine->GetClass(notAClass), nullptr);

    AbstractFunctionObject& camp = *asFunction(engine->GetGlobalVariable("Camp"));
    try {
        // With no name given, the function's own is used. `Camp` is already taken, so this throws
        // and leaves the earlier class in place.
        engine->RegisterClass(camp);
        ADD_FAILURE() << "a second Camp was registered";
    } catch (const KeloScriptException& failure) {
        EXPECT_STREQ(failure.what(), "Class named 'Camp' has been defined.");
    }
    EXPECT_EQ(engine->GetClass("Camp").get(), &tent);
}

// The count goes on from where it was, and a script cannot set it.
TEST_F(Machine, TheDebugObjectComesBackWithItsCountAfterAReset) {
    // Had the assignment taken effect, the difference would be 0 minus `made` rather than 0.
    EXPECT_EQ(run("var made = debug.total_created_objects; debug.total_created_objects = 0;"
                  "x = debug.total_created_objects - made;"),
              "0");
    const int counted = GetIntValue(run("debug.total_created_objects;"));
    engine->Reset();
    EXPECT_GT(GetIntValue(run("debug.total_created_objects;")), counted);
    EXPECT_EQ(run("debug.assert(1, 2, 3, 4); debug.assert();"), "error: assertion failed.");
}

TEST_F(Machine, OnlyAChangedWorkModeIsAnnounced) {
    int announced = 0;
    engine->WorkModeChanged.subscribe([&] { ++announced; });
    using enum MachineWorkMode;
    const MachineWorkMode games = Default | AllowHostEventBind | AllowImportTypeInScript;
    engine->SetWorkMode(games);
    engine->SetWorkMode(games);
    engine->Allow(AllowDirectAccess);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(engine->Allows(AllowDirectAccess));
}

TEST_F(Machine, SharesNothingWithAnotherEngine) {
    // The marks are put on built-in functions, so they would show up in the second engine if the
    // two shared those objects.
    run("parseInt.mark = 1; eval.mark = 1;");
    EXPECT_TRUE(ScriptRunningMachine().Run("x = parseInt.mark + eval.mark;").isNull());
}

TEST_F(Machine, ForceStopWindsAScriptDown) {
    addFunction(engine->GlobalObject(), "stop",
                [](const NativeCall& call) { call.context.Srm().ForceStop(); });

    // Only the first `n++` runs: the stop ends the loop before the second, and `n = 9` is not
    // reached either. The next run works again and reads 1.
    run("var n = 0; for (;;) { n++; stop(); n++; } n = 9;");
    EXPECT_EQ(engine->AsyncCall("n", 0, false, {}), 0);
    EXPECT_EQ(run("n;"), "1");
    // Unlike `for (;;)`, this loop has a condition to evaluate after the stop; it no longer yields
    // a boolean, so the run ends in an error.
    EXPECT_EQ(run("while (true) stop();"), "error: only boolean expression can be used as test condition.");
}

TEST_F(Machine, ImportsOnlyFromItsWorkPath) {
    const TempDir folder;
    engine->WorkPath = folder.path() / "scripts";
    // The file does exist, one folder above the work path, so the two failures below come from
    // where it lies, not from its absence.
    Files::write(folder.path() / "secret.js", "leaked = true;");

    EXPECT_EQ(run("import '../secret.js';"),
              "error: File not found: " + (folder.path() / "secret.js").string());
    EXPECT_THAT(run("import '" + (folder.path() / "secret.js").string() + "';"),
                StartsWith("error: File not found: "));
    // This import fails before the file is written, and the same import succeeds afterwards: a
    // failure is not remembered.
    EXPECT_THAT(run("import 'late.js';"), StartsWith("error: File not found: "));

    // The mistake at character 9 goes to the unhandled-error handler under the file's own name,
    // and the rest of the file still runs. Its `wait` needs a frame, hence `runAsync`.
    Files::write(engine->WorkPath / "late.js", "broken = ; late = wait('here');");
    EXPECT_EQ(runAsync("import 'late.js'; late;"), "here");
    EXPECT_THAT(unhandled, ElementsAre("late.js: syntax error at char 9 on line 1, unexpected token ;"));

    ScriptRunningMachine other;
    other.WorkPath = engine->WorkPath;
    other.UnhandledErrorHandler = engine->UnhandledErrorHandler;
    // This engine was not set up by the fixture and has no `wait`, so the script defines one that
    // returns at once.
    EXPECT_EQ(utf8Of(other.Run("wait = x => x; import 'late.js'; late;")), "here");
}

TEST_F(Machine, WritesToEachListenerOncePerEntry) {
    // The fixture has already added this listener, so it now has two entries and each argument is
    // written twice: "a", "a", then " undefined" two times. Removing it takes away one entry, so
    // the last call writes its "0" once.
    engine->AddStdOutputListener(output);
    run("__stdout__('a', null);");
    engine->RemoveStdOutputListener(output);
    run("__stdout__();");

    EXPECT_EQ(output->text, "aa undefined undefined0");
}

TEST_F(Machine, TheHostMayReplaceTheListenersOrHaveNone) {
    engine->OutputListeners.reset();
    EXPECT_FALSE(engine->HasStdOutputListener(output));
    run("__stdout__('unheard');");
    // Adding works even after the list was dropped. "b" is written once, then "c" twice, because
    // the new list names the listener twice.
    engine->AddStdOutputListener(output);
    run("__stdout__('b');");
    engine->OutputListeners = {{output, output}};
    run("__stdout__('c');");

    EXPECT_EQ(output->text, "bcc");
}

TEST_F(Machine, DumpsAnObjectsOwnMembers) {
    // Names are padded to 20 places: 6 letters and 14 spaces for `length`. A member set to null is
    // listed too.
    EXPECT_EQ(engine->Run("var a = [1]; a.note = null; a;").as<ObjectValue>()->DumpObject(),
              "[object Array: [1]]\n  length              : 1\n  note                : null\n");
    // Names are padded by their count of text units, whatever their width in print.
    EXPECT_EQ(engine->Run("var o = {}; o['名字'] = 2; o;").as<ObjectValue>()->DumpObject(),
              "[object Object]\n  名字                  : 2\n");
}

// A native object whose members come from a table: a writable number, a fixed text, a plain method
// and one that waits a frame. Names beginning with "sack" are computed on demand.
class Granary final : public ObjectValue {
public:
    Granary() : ObjectValue(members()) {}

    int grain = 100;

private:
    static const MemberTable& members() {
        using Member = MembersOf<Granary>;
        // Built once and shared by every Granary, so each entry is handed the object it works on
        // as `self`.
        static const MemberTable table{
            Member::property("grain", &Granary::grain,
                             [](Granary& self, const Value& value) { self.grain = GetIntValue(value); }),
            Member::property("city", [](Granary&) { return "Xuchang"; }),
            Member::method("Take", [](Granary& self,
                                      const NativeCall& call) { self.grain -= call.args.GetIntParam(0, 1); }),
            Member::waitingMethod("Count",
                                  [](Granary& self, const NativeCall&) {
                                      tasks::nextFrame();
                                      return self.grain;
                                  }),
        };
        return table;
    }

    // Returning nothing lets the lookup go on, which is how `kind` is still found on the
    // prototype.
    std::optional<Value> readComputed(const Name& name) override {
        return name.text().starts_with(u"sack") ? std::optional(Value(name)) : std::nullopt;
    }
};

TEST_F(Machine, ShowsAClassesMembersAsTheObjectsOwn) {
    const auto constructor = make<TypedNativeFunctionObject>("Granary");
    engine->SetGlobalVariable("Granary", constructor);
    // Adopting ties the object to the constructor: members later put on `Granary.prototype` are
    // seen through `g`, and `instanceof` holds.
    const Ref<Granary> granary = engine->Adopt(make<Granary>(), *constructor);
    engine->SetGlobalVariable("g", granary);

    // 100 + 20 - 5 - 1 leaves 114. `take`, called without its object, still works on `g`, and
    // `Take()` with no argument takes the default of 1. Writing `city` changes nothing.
    run("g.grain += 20; g.city = 'Ye'; var take = g.Take; take(5); g.Take(); Granary.prototype.kind = "
        "'store';");
    EXPECT_EQ(granary->grain, 114);
    // `Count` waits a frame, so a plain run sees undefined where `runAsync` below gets 114.
    EXPECT_EQ(run("[g, g.city, g.kind, g.sack7, g.Count(), take === g.Take, g instanceof Granary];"),
              "[[object Granary], Xuchang, store, sack7, undefined, True, True]");
    EXPECT_EQ(runAsync("g.Count();"), "114");
    // Class members can be replaced or deleted like the object's own. They come first, in table
    // order, and computed names such as `sack7` are not listed.
    EXPECT_EQ(run("g.own = 1; g.Count = 2; delete g.city; JSON.stringify(g);"),
              R"({"grain":114,"Take":{},"Count":2,"own":1})");
}

TEST_F(Machine, RunsTheGetterAndSetterOfAGlobal) {
    int width = 640;
    engine->SetGlobalVariable(
        "width", make<ExternalProperty>([&] { return Value(width); },
                                        [&](const Value& value) { width = GetIntValue(value); }));
    // Each operation reads through the getter and stores through the setter: 640 becomes 1280,
    // then 1281.
    run("width *= 2; width++;");
    EXPECT_EQ(width, 1281);
}

TEST_F(Machine, ReadsBackTheGreatestNumberAndWhatFollowsIt) {
    engine->SetGlobalVariable("most", std::numeric_limits<double>::max());
    // The number must come back exactly, and `b` shows that reading resumes at the right place
    // after so long a number.
    EXPECT_EQ(run("o = JSON.parse(JSON.stringify({a: -most, b: 1})); [o.a == -most, o.b];"), "[True, 1]");
}

TEST_F(Machine, OffersCompiledCodeItsOperationsButCompilesNothing) {
    run("function note(a) { this.noted = a; }");
    ScriptContext context(*engine, false);
    const Value object = engine->CreateNewObject();
    // The first argument after the context becomes `this`, so `note` stores the joined text "n1"
    // on `object`.
    KSRuntimeInterface::CallFunction(context, object, engine->GetGlobalVariable("note"),
                                     {KSRuntimeInterface::Plus(context, "n", 1)});
    EXPECT_EQ(utf8Of(KSRuntimeInterface::GetProperty(context, object, "noted")), "n1");
    // The object is passed where the function belongs, and being none it raises a runtime error.
    EXPECT_THROW(KSRuntimeInterface::CallFunction(context, {}, object, {}), KeloScriptRuntimeException);
    EXPECT_FALSE(KeloScriptCompiler::Compile("x = 1;"));
}

}  // namespace
}  // namespace script
