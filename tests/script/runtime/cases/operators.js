import "lib/prelude.js";

show(null + 5, "a" + null, null - 5, 1 + "2", "v" + true, [1] + [2, null]);  //: 5 a 5 12 vTrue [1][2, undefined]
show("n" + -12 + 0 + "|" + 7, -2147483648 + "x", 1.5 + "y", "z" + 2147483647, 10000000000 + "w");  //: n-120|7 -2147483648x 1.5y z2147483647 10000000000w
show("6" * 2, "6" - 2, 1 / 0, -7 % 3, 5.5 % 2, 7 % 3);                       //: 0 NaN Infinity -1 1.5 1
show(0.1 + 0.2, 2 / 3, 0.00001, 0.00012, 1000000 * 1000000000, -0);          //: 0.3 0.666666666666667 1E-05 0.00012 1E+15 0
// A literal beyond the greatest number is infinity, in a script as in stored data.
eval("huge = " + "9".repeat(400) + ";");
show(huge, -huge, JSON.parse("{a: 1" + "0".repeat(400) + "}").a);            //: Infinity -Infinity Infinity
show(0 / 0 == 0 / 0, 5 % 0 == 5 % 0, NaN + 1 === NaN, NaN + "x");            //: True False True NaNx
show(new Number(1) + 2, new Number(1) + new Number(2));                      //: 3 12

show(6 & 3, 2.5 & 3, true & 1, 4 | 1, ~5, ~true);                            //: 2 2 NaN 5 -6 -2
// Only the 64-bit integers that "&" and "|" give take an exclusive or.
show(5 ^ 3, (5 & 7) ^ 3, (5 & 7) ^ (3 & 3), (-1 | 0) ^ (8 | 0));              //: NaN NaN 6 -9
show((6 & 3) + 0.5, (5 | 0) / 2, 4294967301 % 10, 7 % 2.5, 2147483648 & 1, -3 & 7);  //: 2.5 2.5 1 2 0 5
show(1 << 33, -8 >> 1, "x" << 1, "3" << 1);                                  //: 2 -4 0 6
// Only a double or a 64-bit integer can be negated.
show(-(1 << 2), -(1 << 31), -(6 & 3), -(0 - 1.5), -true);                     //: null null -2 1.5 null
show(!1, !null, -"a", +"a", !false);                                         //: null null null a True
fails(() => (1 / 0) & 1);                                                    //: The number is too large or too small.

show(JSON.stringify({a: 1, b: 2} + {b: 3, c: 4}));                           //: {"a":1,"b":3,"c":4}
show(JSON.stringify({a: 1, b: 2} ^ {b: 0}));                                 //: {"b":2}

show(null == undefined, null == 0, 1 == "1", 1 === "1", true == "True");     //: True False True False True
show({} == {}, "ab".length === 2, new Number(2) == new Number(2));           //: False True True
show(new Boolean(true) == true, 1 == true, "a"[0] == "a", "a"[0] === "a");   //: True False True False
show("10" < 90, 10 > "5", "5" <= 10, "a" < "B", "B" < "b", null < 1);        //: True False False True False False

show(true && 1, 1 && true, null || true, false || true, true || missing());  //: False False False True True
fails(() => 1 ? 2 : 3);  //: only boolean expression can be used for conditional expression.

show(typeof null, typeof NaN, typeof "", typeof new String(""), typeof show);  //: null number string object function
show("a" instanceof String, 5 instanceof Number, [] instanceof Array, null instanceof Array);  //: True True True False

var calls = 0;
var cells = [10, 20];
function next() { return calls++; }
cells[next()] += 1;
show(calls, cells);                                                          //: 2 [21, 20]

var o = {};
show(o.k++, ++o.k, o.k--, o.k);                                              //: 0 2 2 1
(calls == 2 ? o.left : o.right) = "chosen";
show(o.left);                                                                //: chosen
fails(() => undeclared++);  //: only number can be used as increment or decrement statement.
fails(() => next()++);      //: only property, indexer, and variable can be used as increment or decrement statement.

// Texts that grew from one another share memory, and must not show it.
var stem = "0123456789".repeat(4) + "-";
var left = stem + "L";
var right = stem + "R";
show(stem.length, left.substr(40), right.substr(40), (left + left).length);  //: 41 -L -R 84
show("" + 100 + "," + 1005 + "," + 10 + "," + 0 + "," + -10 + "," + 65536 + "," + 9);  //: 100,1005,10,0,-10,65536,9
// The name of a member, joined to more, stays the name that it was.
var named = {ab: 1};
var longer = "";
for (var key in named) longer = key + "c";
show(longer, key, named.ab, named[key], JSON.stringify(named));              //: abc ab 1 1 {"ab":1}
function leftFirst() { var k = 1; var a = k + (k = 10); var b = k < (k = 0); var c = (k = 3) * k; return [a, b, c, k & (k = 6), k]; }
show(leftFirst());                                                           //: [11, False, 9, 2, 6]

// "!" as a condition: a boolean turned over, anything else neither true nor false.
show(!!true, !(1 < 2), !new Boolean(true), !(1 < 2 && 3 > 4));  //: True False null True
if (!1) show("then"); else show("else");
var flags = [false, true];
for (var f = 0; f < 2; f++) if (!flags[f]) show(f); else show(-f);  //: 0
                                                  //: -1
fails(function () { for (var i = 0; !i; i++) {} });  //: only boolean expression can be used as test condition.

// Elements stepped where they are: an element that is null or beyond the end counts as 0, a text fails.
var counts = [5, null, "x"];
var k = 0;
show(counts[k]++, ++counts[k], counts[1]++, counts[1], --counts[4], counts);  //: 5 7 0 1 -1 [7, 1, x, undefined, -1]
fails(function () { counts[2]++; });              //: only number can be used as increment or decrement statement.

// Arithmetic on members read where they are stored: own and inherited, absent, texts, nulls, and an operand that
// changes the other.
function Post(x) { this.x = x; }
Post.prototype.y = 4;
function onMembers() {
    var a = new Post(10), b = {x: 3, name: "b", n: null}, n = null, list = [1, 2, 3];
    show(a.x - b.x, a.y * b.x, b.x / a.y, a.x % b.x, a.x + b.name, b.name + a.y, b.n + a.x, a.z - 1);  //: 7 12 0.75 1 10b b4 10 1
    show(a.x - (a.x = 5), a.x, list.length * b.x);                               //: 5 5 9
    // The waiting form adds the line to the message.
    var failing = [() => n.x - a.x, () => a.x - n.x];
    for (var i = 0; i < failing.length; i++) {
        try { failing[i](); } catch (e) { show(e.message.split(",")[0]); }
    }
    //: Attempt to access property of null or undefined object: n
    //: Attempt to access property of null or undefined object: n
}
onMembers();
