import "lib/prelude.js";

var x = "global";
function notHoisted() {
    var before = x;
    x = "written";
    var x = "local";
    return before + " " + x;
}
show(notHoisted(), x);                          //: global local written

function missingArgument(x) { return x; }
show(missingArgument(), missingArgument(null)); //: written null

function rest() { return __args__.length + ":" + __args__[1] + ":" + __args__[9] + typeof __args__; }
show(rest(1, 2, 3, 4, 5, 6));                   //: 6:2:unknown

function counter() {
    var n = 0;
    return () => ++n;
}
var first = counter(), second = counter();
first();
show(first(), second());                        //: 2 1

// Each call starts with nothing declared, also in a scope that an earlier call has left; a scope that a closure
// keeps is never used again.
function declaresLate(declare) {
    var seen = x;
    if (declare) { var x = "local"; }
    return seen;
}
show(declaresLate(true), declaresLate(false));  //: written written
function keepsOrNot(keep, n) {
    var mine = n;
    if (keep) return () => mine;
    if (n == 0) throw new Error("none");
    return null;
}
var one = keepsOrNot(true, 1);
keepsOrNot(false, 2);
fails(() => keepsOrNot(false, 0));              //: none
var three = keepsOrNot(true, 3);
keepsOrNot(false, 4);
show(one(), three());                           //: 1 3

// The same for a recursion, which keeps several spent scopes for the calls after it.
function lateDeep(n, declare) {
    var seen = x;
    if (declare) { var x = n; }
    return n == 0 ? seen : seen + "," + lateDeep(n - 1, !declare);
}
lateDeep(11, false);
show(lateDeep(11, true) == lateDeep(11, false), lateDeep(2, true));  //: True written,written,written
function nest(n, keep) {
    if (n == 0) return [];
    var list = nest(n - 1, keep);
    var mine = n;
    if (keep) list.push(() => mine);
    return list;
}
nest(12, false);
var kept = nest(12, true);
nest(12, false);
show(kept[0](), kept[11]());                    //: 1 12

// Arguments are evaluated in order, also those without a parameter, and one may call the same function.
function tagged(n, tag) { return tag + n; }
var order = "";
function note(s) { order += s; return s; }
show(tagged(tagged(1, "a"), "b"), tagged(note("1"), note("2"), note("3")), order);  //: ba1 21 123
function returnsNothing(n) { return; }
show(returnsNothing(1), (n => n + 1)(1), (function (n) { return n * 2; })(2));  //: null 2 4

// A named inner function sees the variables of whoever calls it.
function callIt(f) { var where = "caller"; return f(); }
function outer() {
    var where = "outer";
    return inner() + " " + callIt(inner);
    function inner() { return where; }
}
show(outer());                                  //: outer caller

function parity(n) {
    var yes = "even", no = "odd";
    function even(k) { return k == 0 ? yes : odd(k - 1); }
    function odd(k) { return k == 0 ? no : even(k - 1); }
    return even(n);
}
show(parity(10), parity(7), typeof even);       //: even odd null

function hiddenByNull() {
    var helper = () => "found";
    return (() => { var helper = null; return helper(); })();
}
show(hiddenByNull());                           //: found

function depth(n) { return n == 1 ? 1 : 1 + depth(n - 1); }
show(depth(49));                                //: 49
try { depth(50); } catch (e) { show(e.message); }  //: Call stack overflow.

function whoAmI() { return this.name; }
var hero = {name: "Zhao Yun", ask: function () { return whoAmI(); }};
show(hero.ask(), this === script);              //: Zhao Yun True

// An element of an array, and a function that a call gives, are called with the caller's `this`.
function maker() { return whoAmI; }
var roster = {name: "roster", run: function (i) { var steps = [whoAmI]; return steps[i]() + " " + maker()(); }};
show(roster.run(0));                            //: roster roster
fails(() => roster.run(1));                     //: Function is not defined: ARRAY_ACCESS

// A function that nothing holds any more leaves nothing of itself to those made after it.
function withInner() { function inner() { return 1; } return inner; }
var dropped = withInner(), marked = withInner();
marked.mark = 1;
dropped = null;
marked = null;
var lambda = () => 2, other = () => 3;
show("" + lambda, lambda.mark, other.mark, "" + withInner(), withInner() == withInner());
                                                //: function() {...} null null function inner() {...} False

// A scope that a closure kept serves a later call, once the closure is gone, as a fresh one.
var lastSeen = "global";
function keeper(n) { if (n > 0) { var lastSeen = n; } return () => lastSeen; }
var kept = keeper(5);
kept = null;
show(keeper(0)(), keeper(7)(), keeper(0)());     //: global 7 global

// Functions and the scopes that they keep, holding each other, are freed together by the collector, and what
// they leave serves the functions and calls made after them.
function cyclic(n) { var self = function () { return n + (self != null ? 1 : 0); }; return self(); }
var cycles = 0;
for (var c = 0; c < 20000; c++) cycles += cyclic(c);
show(cycles, cyclic(1), keeper(0)());           //: 200010000 2 global

function shadowsScript() { var script = 1; delete x; return script.x; }
show(shadowsScript());                          //: null

fails(() => nothing(show("not run")));          //: Function is not defined: nothing
fails(() => hero.name());                       //: Object is not a function: Zhao Yun
fails(() => hero.fly());                        //: [object Object] has no method 'fly'
fails(() => [][0]());                           //: Function is not defined: ARRAY_ACCESS
fails(() => nothing[0]);                        //: Attempt to access an array or object that is null or undefined.
fails(() => NaN.x);                             //: Attempt to access an object 'NaN' that is not of Object type.

function importsInside() { var loads = 10; import "lib/../lib/counter.js"; return loads; }
show(importsInside());                          //: 10
import "lib/counter.js";
show(loads, imported());                        //: 1 imported
