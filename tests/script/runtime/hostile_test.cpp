// Scripts come from strangers: the worst of them ends as a script error, and leaves nothing behind.
#include "script/runtime/engine_fixture.h"
#include "script/runtime/timers.h"

namespace script {
namespace {

using testing::HasSubstr;

std::string times(const std::string& piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

class Hostile : public EngineTest {
protected:
    Hostile() { heap::setLimit(16 << 20); }
    ~Hostile() override { heap::setLimit(m_usualLimit); }

private:
    std::size_t m_usualLimit = heap::limit();
};

TEST_F(Hostile, ScriptsEndAsErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"x = " + times("(", 20000) + "1;", "nested too deeply"},
        {times("{", 20000), "nested too deeply"},
        {"x = " + times("- ", 20000) + "1;", "nested too deeply"},
        {"x = 1" + times(" + 1", 20000) + ";", "nested too deeply"},
        {"x" + times(".a()", 20000) + ";", "nested too deeply"},
        {"x = " + times("<a>", 20000), "nested too deeply"},
        {"x = 0b" + times("1", 33) + ";", "too large"},
        {"function r(k, v) { return JSON.parse('{a: 1}', r); } r();", "Call stack overflow."},
        {"function B() { this.appendChild = () => (<B><B/></B>); } x = <B><B/></B>;", "Call stack overflow."},
        {"template <Object> <T a=(<T/>)/> x = <T/>;", "Call stack overflow."},
        {"function c() { [1, 2].sort(c); } c();", "Call stack overflow."},
        {"var a = []; a.push(a); String(a);", "contains itself"},
        {"var o = {}; o.o = o; JSON.stringify(o);", "contains itself"},
        {"var p = {}; p.__proto__ = p; p.missing;", "leads back to itself"},
        {"x = p instanceof Array;", "leads back to itself"},
        {"[][2000000000] = 1;", "array is too long"},
        {"[].length = 2000000000;", "array is too long"},
        // The room left by a longer array, shortened, holds no more elements than the limit.
        {"function fill(a) { for (var i = 0; i < 150000; i++) a[i] = i; } a = []; a.length = 100000;"
         " a.length = 0; fill(a);",
         "array is too long"},
        {"function fill(a) { for (var i = 0; i < 150000; i++) a.push(i); } a = []; a.length = 100000;"
         " a.length = 0; fill(a);",
         "array is too long"},
        {"'ab'.repeat(2000000000);", "text is too long"},
        {"for (var s = 'x';;) s += s;", "text is too long"},
        {"for (var t = [1], i = 0; i < 60; i++) t = [t, t]; t.join();", "text is too long"},
        {"function errors(e) { for (;;) e = [e, new Error(s)]; } errors(null);", "out of memory"},
        {"function hoard() { for (var list = null;;) list = {next: list}; } hoard();", "out of memory"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT(runAsync(source), testing::AllOf(testing::StartsWith("error: "), HasSubstr(message)))
            << source.substr(0, 80);
    }
    engine.reset();
    EXPECT_EQ(ObjectValue::js_obj_count, 0);
}

TEST_F(Hostile, AnArgumentThatFailsLeavesNothingBehind) {
    // Parsing goes on past a syntax error, as for a scenario's pack, and what the parser could build is run.
    const std::pair<const char*, bool> cases[] = {
        {"show(Math,d.;", true},
        {"show(Math, d.x);", false},
        {"show(1, 2, 3, 4, Math, d.x);", false},
        {"try { show(Math, [1], d.x); } catch (e) {} show({}, JSON, d.;", true},
    };
    addFunction(engine->GlobalObject(), "show", [](const NativeCall&) {});
    for (const auto& [source, hasSyntaxErrors] : cases) {
        int errors = 0;
        tasks::run([&] {
            try {
                engine->RunAsync(source, "dir/test.js", [&](ErrorObject&) { ++errors; });
                ADD_FAILURE() << source;
            } catch (const KeloScriptException& failure) {
                EXPECT_THAT(failure.what(), HasSubstr("property of null or undefined object: d")) << source;
            }
        });
        EXPECT_EQ(errors > 0, hasSyntaxErrors) << source;
    }
    engine.reset();
    EXPECT_EQ(ObjectValue::js_obj_count, 0);
}

TEST_F(Hostile, ATextOfMillionsOfTokensIsRefusedRatherThanReadAsEmpty) {
    heap::setLimit(256 << 20);
    EXPECT_THAT(run("JSON.parse('{a: [' + ','.repeat(2000000) + ']}');"), HasSubstr("the text is too long"));
}

TEST_F(Hostile, RecursionThroughNewChainsIsCutOff) {
    // That of `eval` fails only its operation, and is told to nobody.
    run("var s = 'eval(s)'; eval(s); function f() { f.call(null); } f();");
    EXPECT_THAT(unhandled, testing::ElementsAre("Call stack overflow."));

    // The start that is refused fails alone: the function that asked for it goes on and cannot catch it.
    unhandled.clear();
    EXPECT_EQ(
        run("var seen = 'nothing'; function g() { try { g.call(null); } catch (e) { seen += ' call'; } }"
            "function h() { try { eval('h()'); } catch (e) { seen += ' eval'; } } g(); h(); seen;"),
        "nothing");
    EXPECT_THAT(unhandled, testing::ElementsAre("Call stack overflow."));

    // Chains that wait in calls keep their calls on the stack of the one that started them; those that wait
    // outside any call are stopped by their number.
    unhandled.clear();
    run("function w() { wait(); } for (var i = 0; i < 60; i++) w.call(null);");
    EXPECT_EQ(unhandled, std::vector<std::string>(11, "Call stack overflow."));
    EXPECT_EQ(run("for (;;) eval('wait()');"), "error: Call stack overflow.");
}

TEST_F(Hostile, AChainStartedInsideCallsCountsTheirScopesToo) {
    // Calls nest `nested` deep and then start a recursion; what each level reaches is kept in `deepest`. With
    // the entry scope and the calls, the recursion's first level is the (nested + 2)th scope of 50.
    run("var deepest = 0;"
        "function byCall(d) { deepest = d; byCall.call(null, d + 1); }"
        "function byApply(d) { deepest = d; byApply.apply(null, [d + 1]); }"
        "function byEval(d) { deepest = d; eval('byEval(' + (d + 1) + ')'); }"
        "function plain(d) { deepest = d; plain(d + 1); }"
        "function waiting(d) { if (d == 1) wait(0); deepest = d; waiting(d + 1); }");
    const std::string starts[] = {"byCall.call(null, 1)", "byApply.apply(null, [1])",
                                  "eval('byEval(1)')",    "plain.call(null, 1)",
                                  "eval('plain(1)')",     "waiting.call(null, 1)"};
    // A chain that waits gets back the room of the calls that end meanwhile, unless it could not begin.
    const auto reached = [](const std::string& start, int nested) {
        return start.starts_with("waiting") && nested < 49 ? 49 : 49 - nested;
    };
    for (const std::string& start : starts) {
        for (const int nested : {0, 1, 41, 48, 49}) {
            unhandled.clear();
            const std::string calls =
                "function down(n) { if (n > 1) down(n - 1); else " + start + "; went++; }";
            EXPECT_EQ(runAsync("deepest = 0; var went = 0;" + calls +
                               (nested == 0 ? start + "; went++;" : "down(" + std::to_string(nested) + ");") +
                               "wait(0); wait(0); x = deepest + \" \" + went;"),
                      std::to_string(reached(start, nested)) + " " + std::to_string(std::max(nested, 1)))
                << start << " after " << nested;
            // An eval's overflow fails only its own operation.
            const bool told = !start.starts_with("eval");
            EXPECT_EQ(unhandled, std::vector<std::string>(told ? 1 : 0, "Call stack overflow."))
                << start << " after " << nested;
        }
    }

    // While a started chain waits, its calls stand under those of its starter too.
    unhandled.clear();
    EXPECT_EQ(runAsync("function hold(d) { if (d < 5) hold(d + 1); else wait(0); }"
                       "hold.call(null, 1); try { plain(1); } catch (e) {} var first = deepest;"
                       "wait(0); wait(0); try { plain(1); } catch (e) {} x = first + ' ' + deepest;"),
              "44 49");
    EXPECT_THAT(unhandled, testing::IsEmpty());

    // A timer's function runs on the stack of the chain that set it, as that stack is when it fires: with the
    // setter's calls ended, from none; with five of them waiting, under those.
    unhandled.clear();
    EXPECT_EQ(runAsync("function late(n) { if (n > 1) late(n - 1); else setTimeout(() => plain(1), 0); }"
                       "late(45); wait(0); wait(0); deepest;"),
              "48");
    EXPECT_EQ(runAsync("function held(d) { if (d < 5) return held(d + 1);"
                       "  setTimeout(() => plain(1), 0); wait(0); wait(0); }"
                       "held(1); deepest;"),
              "43");
    EXPECT_THAT(unhandled, testing::ElementsAre("Call stack overflow.", "Call stack overflow."));
}

TEST_F(Hostile, ACallThatNeverEndsIsStoppedAndNoTryOrFinallyKeepsItGoing) {
    engine->LimitSteps(5000);
    const std::string stopped =
        "error: The script was stopped: it ran for more than 5000 steps without waiting.";
    const std::string cases[] = {
        "while (true) {}",
        "for (;;) {}",
        "for (;;) try { try { for (;;) {} } catch (e) {} } finally { for (;;) {} }",
        "function r() { try { r(); } catch (e) { r(); } } r();",
        "function f() { [3, 1, 2].sort(function (a, b) { for (;;) {} }); } f();",
        "wait(1); for (;;) {}",
        // Past the room on the stack each start fails at once, so no number of waiting chains stops this.
        "function w() { wait(); } for (;;) w.call(null);",
    };
    for (const std::string& source : cases) EXPECT_EQ(runAsync(source), stopped) << source;
    unhandled.clear();

    run("function spin() { for (;;) {} } setTimeout(spin, 0); setInterval(spin, 0);");
    runFrames(2);
    EXPECT_THAT(unhandled, testing::Each(testing::StartsWith("The script was stopped")));
    EXPECT_EQ(unhandled.size(), 3u);  // the interval fired twice
    KeloTimerHost::Inst->Clear();
}

TEST_F(Hostile, TheLimitIsOnEachCallAndOnEachStretchBetweenWaits) {
    engine->LimitSteps(5000);
    EXPECT_EQ(run("function count(n) { var i = 0; while (i < n) i++; return i; } count(4000);"), "4000");
    for (int call = 0; call < 10; ++call) EXPECT_EQ(run("count(4000);"), "4000");
    EXPECT_EQ(runAsync("var total = 0; for (var k = 0; k < 10; k++) total += wait(count(4000)); total;"),
              "40000");
    EXPECT_GE(engine->largestCall(), 4000);
    EXPECT_LT(engine->largestCall(), 5000);
}

TEST_F(Hostile, AFloodOfTimersIsHeldToAThousand) {
    run("var live = 1; function flood() { live--; for (;;) { setTimeout(flood, 0); live++; } }"
        "setTimeout(flood, 0);");
    runFrames(20);
    EXPECT_EQ(run("live;"), "999");  // the thousandth was the one that fired, and it is gone
    EXPECT_THAT(unhandled, testing::Contains("There are too many timers."));
    KeloTimerHost::Inst->Clear();
}

TEST_F(Hostile, LongButHonestScriptsRun) {
    EXPECT_EQ(runAsync("x = 0" + times(" + 1", 1000) + ";"), "1000");
    EXPECT_EQ(runAsync(times("if (false) 1; else ", 500) + "2;"), "2");
    EXPECT_EQ(runAsync("for (var o = 1, i = 0; i < 128; i++) o = {a: o};"
                       "x = JSON.stringify(JSON.parse(JSON.stringify(o))) == JSON.stringify(o);"),
              "True");
}

TEST_F(Hostile, NestedCompoundTargetsDoNotMultiply) {
    EXPECT_EQ(run("var a = {};" + times("a[function () { ", 60) + times("}] += 1;", 60)), "1");
}

TEST_F(Hostile, CyclesAreReclaimedWhileTheScriptRuns) {
    EXPECT_EQ(run("function cycle() { var a = {}, b = [a]; a.b = b; a.f = () => a; return a; }"
                  "var kept = cycle(); for (var i = 0; i < 30000; i++) cycle(); x = kept.f().b[0] === kept;"),
              "True");
    EXPECT_LT(ObjectValue::js_obj_count, 30000);
}

TEST_F(Hostile, ALongListIsFreedWithoutRecursion) {
    heap::setLimit(256 << 20);
    const int before = ObjectValue::js_obj_count;
    runAsync("var list = null; for (var i = 0; i < 100000; i++) list = [list]; list = null;");
    EXPECT_EQ(ObjectValue::js_obj_count, before);
}

}  // namespace
}  // namespace script
