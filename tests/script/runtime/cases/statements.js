import "lib/prelude.js";

if (1) show("then"); else show("else");
if (new Boolean(true)) show("then"); else show("else");

var trail = "";
for (var i = 0, j = 9; i < 9; i++, j--) {
    if (i == 1) continue;
    if (i == 4) break;
    trail += "" + i + j;
}
show(trail);                                      //: 092736
fails(function () { while (1) {} });              //: only boolean expression can be used as test condition.
while (new Boolean(false)) show("never");

function walk(collection) {
    var seen = [];
    for (var item in collection) seen.push(item);
    return seen;
}
show(walk(["a", "b"]), walk({x: 1, y: null}), walk("hi"), walk(5));  //: [0, 1] [x, y] [h, i] []
var growing = [0];
for (k in growing) if (k < 3) growing.push(k);
show(growing.length);                             //: 4
function withoutVar() { var k = "mine"; for (k in {theirs: 1}) {} return k; }
show(withoutVar(), k);                            //: mine theirs

function pick(value) {
    var log = "";
    switch (value) {
        case 1: log += "a";
        case "2": log += "b"; break;
        default: log += "d";
        case 3: { log += "c"; break; } log += "!"; if (true) return "lost";
        case 4: return log + "r";
    }
    return log;
}
show(pick(1), pick(2), pick(3), pick(9), pick(null) == "");  //: ab b c!r dc!r True

var e = "before";
try { throw {code: 5}; } catch (e) { show(e.code); }  //: 5
show(e);                                          //: null
try { throw null; } catch (e) { show(e, e.line, e.charIndex); }  //: [object Error] 44 6
try { missing(); } catch { show("caught"); }      //: caught
try { [].shift(); } catch (e) { show(e.message); }  //: An index or count is out of range.

function returnsThroughFinally() { try { return 1; } finally { show(walk("x")); } return 2; }
show(returnsThroughFinally());                    //: [x]
                                                  //: 2
function finallyReturns() { try { return 1; } finally { return 2; } }
show(finallyReturns());                           //: 2
var turns = 0; for (; turns < 2; turns++) { try { break; } finally {} } show(turns);  //: 2
try { throw new Error("dropped"); } finally { show("first"); } show("after");  //: first
                                                  //: after

function deep() { return missing(); }
try { deep(); } catch (e) { __stdout__(e.dumpStack()); }
//: Function is not defined: missing
//:     at deep(statements.js) (57:25)
//:     at __entry__(unknown) (58:6)
function started() { try { missing(); } catch (e) { __stdout__(e.dumpStack()); } }
function starts() { started.call(null); }
function startsDeeper() { starts(); }
startsDeeper();
//: Function is not defined: missing
//:     at started(statements.js) (62:27)
//:     at starts(statements.js) (0:0)
//:     at startsDeeper(statements.js) (64:26)
//:     at __entry__(unknown) (65:0)
function logs() { __stdoutln__("a", null, 1); }
logs();
//: [at __entry__(unknown) (72:0)]a
//: [at __entry__(unknown) (72:0)] undefined 1

debug.assert(3, "3");
fails(() => debug.assert(3, 4));                  //: expect '4' but '3'
fails(() => debug.assert(1));                     //: assertion failed.
fails(() => debug.assert(3, 4, "mine"));          //: mine
var made = debug.total_created_objects;
made = [made, {}];
show(debug.total_created_objects - made[0]);      //: 2
made = debug.total_created_objects;
var madeNow = function () {};
show(debug.total_created_objects - made);         //: 2
function Made() {}
made = debug.total_created_objects;
made = [made, new Made(), new Error("x"), new Date(), new Object(), <Object/>];
show(debug.total_created_objects - made[0]);      //: 6

// A loop that counts tests and steps its variable in place while it is a plain number, and the long way after.
function counted() {
    var out = "";
    for (var i = 0; i < 6; i++) { if (i == 2) i += 0.5; out += i + ","; }
    for (var n = 3; n > 0; n--) out += n;
    var limit = 3;
    for (var k = 0; k != limit; k++) if (k == 1) limit = 5;
    return out + ":" + k;
}
show(counted());                                  //: 0,1,2.5,3.5,4.5,5.5,321:5
show(function () { for (var i = 0; i <= 10; i++) if (i * i > 20) return i; }());  //: 5
fails(function () { for (var i = 0; i < 3; i++) if (i == 1) i = "one"; });
                                                  //: only number can be used as increment or decrement statement.
for (var counter = 0; counter < 2; counter++) {}
show(counter);                                    //: 2
// A switch may have nothing between its braces.
switch (e) {} show("after an empty switch");      //: after an empty switch
