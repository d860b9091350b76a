// Scripts that wait, side by side and past the end of their engine.
#include <cstdio>

#include "base/local_time.h"
#include "base/log.h"
#include "base/scoped.h"
#include "script/runtime/engine_fixture.h"
#include "script/runtime/timers.h"

namespace script {
namespace {

using testing::ElementsAre;

using Waiting = EngineTest;

// Only a script run by runAsync is held at a wait, and even there not inside a constructor or a
// JSON.parse reviver: in those places wait gives undefined at once.
TEST_F(Waiting, AWaitingNativeGivesNullWhereScriptsCannotWait) {
    run("function Thing() { this.x = wait(1); }");
    const std::string source =
        "[wait(1) + wait(2), new Thing().x, JSON.parse('{a: 1}', (k, v) => wait(v)).a];";

    EXPECT_EQ(run(source), "[undefined, undefined, undefined]");
    EXPECT_EQ(runAsync(source), "[3, undefined, undefined]");
}

// A wait must resume inside its catch or finally block with the half-evaluated += intact: 'a'
// comes from the catch, 'f' from the finally.
TEST_F(Waiting, HandlersAndCleanUpsMayWait) {
    EXPECT_EQ(runAsync("var log = '';"
                       "try { throw 'a'; } catch (e) { log += wait(e); } try { throw 'b'; } finally { log += "
                       "wait('f'); }"
                       "log;"),
              "af");
}

TEST_F(Waiting, ChainsKeepTheirOwnStacksWhateverOrderTheyEndIn) {
    // Started through call, apply or eval, a job runs to its first wait and then lets the caller
    // go on, so 'caller' is logged first. quick waits once, eval twice (for its argument, then in
    // the loop) and slow three times. The number logged is each chain's own i.
    run("var log = [];"
        "function job(name, frames) { for (var i = 0; i < frames; i++) wait(); log.push(name + i); }"
        "job.call(null, 'slow', 3); job.apply(null, ['quick', 1]); eval('job(wait(\"eval\"), 1)'); "
        "log.push('caller');");
    runFrames(3);

    EXPECT_EQ(run("log;"), "[caller, quick1, eval1, slow3]");
}

// Those of `eval` only fail the operation that it gives back, be they of its syntax or of its running.
TEST_F(Waiting, ErrorsThatNobodyWaitsForAreReportedButNotThoseOfEval) {
    EXPECT_EQ(run("function f(x) { wait(); throw x; } f.call(null, 'call'); eval('1 +'); eval('f(\"eval\")');"
                  "setTimeout(f, 0, 'timer'); 'on';"),
              "on");
    runFrames(2);

    EXPECT_THAT(unhandled, ElementsAre("call", "timer"));
}

TEST_F(Waiting, AStartedChainsErrorListsWhatIsLeftOfItsStartersCalls) {
    // The line breaks matter, as the traces below count lines from 1 and columns from 0: missing()
    // stands at 2:29, the call of g at 4:15 and the appended h(); at 5:0.
    const std::string starts =
        "var stacks = [];\n"
        "function f() { wait(); try { missing(); } catch (e) { stacks.push(e.dumpStack()); } }\n"
        "function g() { f.call(null); }\n"
        "function h() { g(); wait(); wait(); }\n";
    const std::string ending =
        "    at f(test.js) (2:29)\n"
        "    at g(test.js) (0:0)\n";

    // The starter has ended, and only the started chain's own scopes are left.
    run(starts + "h();");
    runFrames(2);
    EXPECT_EQ(run("stacks[0];"),
              "Function is not defined: missing\n" + ending + "    at __entry__(unknown) (0:0)\n");

    // The starter has left the call that started the chain, and waits.
    run("stacks = [];");
    // Here h really waits twice, which outlasts f's single wait, so no further frames are run. h
    // is listed at its call of g, not at the wait it has reached.
    runAsync(starts + "h();");
    EXPECT_EQ(run("stacks[0];"), "Function is not defined: missing\n" + ending +
                                     "    at h(test.js) (4:15)\n    at __entry__(unknown) (5:0)\n");
}

TEST_F(Waiting, ATimerThatRearmsAtOnceFiresOnceAFrame) {
    // The direct call makes n 1 and each of the five frames adds one. Even a delay of -1 puts a
    // timer off to the next frame; if it could fire in the frame that armed it, that frame would
    // never end.
    run("var n = 0, m = 0; function again() { n++; setTimeout(again, -1); } again(); setInterval(() => m++, "
        "0);");
    runFrames(5);

    EXPECT_EQ(run("[n, m];"), "[6, 5]");
}

// In real time, as when the game was paused: the timers' clock goes on while no frame runs.
TEST_F(Waiting, AfterAPauseTheFirstFrameFiresEveryTimerDueMeanwhileOnce) {
    tasks::setVirtualTime(false);
    double clock = 100;
    const ScopedValue fake(KeloTimerHost::RealClock, [&clock] { return clock; });
    run("var log = [];"
        "setTimeout(() => log.push('a'), 1000); setInterval(() => log.push('tick'), 2000);"
        "setTimeout(() => log.push('b'), 9000); setTimeout(() => log.push('later'), 60000);");

    // The clock is in seconds and the delays in milliseconds: ten seconds cover 1000, 2000 and
    // 9000, but not 60000.
    clock += 10;
    runFrames(1);
    EXPECT_EQ(run("log;"), "[a, tick, b]");

    // The interval's period begins again at the frame that fired it.
    clock += 1.9;
    runFrames(1);
    EXPECT_EQ(run("log.length;"), "3");
    clock += 0.2;
    runFrames(2);
    EXPECT_EQ(run("log;"), "[a, tick, b, tick]");
}

// The log tells a timer's times on the local calendar, in milliseconds since the start of the year 1.
TEST_F(Waiting, ATimerIsLoggedInLocalTime) {
    const Log::Capture log;
    const std::int64_t before = LocalTime::now().ticks / 10'000;
    run("setTimeout('', 2500);");
    const std::int64_t after = LocalTime::now().ticks / 10'000;

    ASSERT_EQ(log.infos.size(), 1u);
    long long id = 0, time = 0, next = 0, now = 0;
    // Seven characters and the terminating zero, to match the width in %7[^,]; the two must change
    // together.
    char forever[8] = {};
    ASSERT_EQ(std::sscanf(log.infos[0].c_str(), "id:%lld,forever:%7[^,],time:%lld,next:%lld,now:%lld", &id,
                          forever, &time, &next, &now),
              5)
        << log.infos[0];
    EXPECT_EQ(std::string(forever), "False");
    EXPECT_EQ(time, 2500);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_EQ(next, now + 2500);
}

TEST_F(Waiting, TimerIdsOutliveAClearButNotTheScene) {
    // Clear drops timer 1 but keeps the count, so the next is 2; closing the scene drops that one
    // and restarts the count. The last frame would fire either, had it survived.
    run("var fired = false; setTimeout('fired = true', 0);");
    KeloTimerHost::Inst->Clear();
    EXPECT_EQ(run("setTimeout('fired = true', 0);"), "2");
    tasks::scene().close();
    EXPECT_EQ(run("setTimeout('', 0);"), "1");
    runFrames(1);
    EXPECT_EQ(run("fired;"), "False");
}

TEST_F(Waiting, TheEngineMayBeDestroyedMeanwhile) {
    int reached = 0;
    addFunction(engine->GlobalObject(), "reach", [&](const NativeCall&) { ++reached; });
    // self refers to itself through its closure, a cycle that reference counting alone would not
    // free, so the object count below covers that case too.
    run("function job() { var self = () => self; try { wait(self); } finally { reach(); } }"
        "job.call(null); setInterval(reach, 0); setTimeout(job, 0);");
    // This has no value until RunAsync returns, so the check below also shows that its waiting
    // caller was let go.
    std::optional<std::string> outcome;
    tasks::start([&] { outcome = utf8Of(engine->RunAsync("job(); reach(); 'finished';")); });

    engine.reset();
    runFrames(3);

    EXPECT_EQ(outcome, "");
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(ObjectValue::js_obj_count, 0);
}

TEST_F(Waiting, AScriptMayDestroyItsOwnEngine) {
    // The engine goes while the timer's function, the sort and its comparator are still running,
    // and nothing after that point may reach the output.
    addFunction(engine->GlobalObject(), "quit", [&](const NativeCall&) { engine.reset(); });
    run("setTimeout(function () { [2, 1].sort(() => quit.call(null)); __stdout__('still here'); }, 0);"
        "quit.__proto__ = Function.prototype;");
    runFrames(2);

    EXPECT_EQ(engine, nullptr);
    EXPECT_EQ(output->text, "");
    EXPECT_EQ(ObjectValue::js_obj_count, 0);
}

}  // namespace
}  // namespace script
