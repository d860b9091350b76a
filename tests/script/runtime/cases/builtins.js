import "lib/prelude.js";

var s = "aXbXc";
show(s.indexOf("X"), s.lastIndexOf("X"), s.indexOf(), s.charAt(2), s.charCodeAt(0), s.charCodeAt(9));  //: 1 3 -1 b 97 NaN
// A long text is searched by skips: a part is found where it begins, over others that begin alike, and among
// code units that share a low byte.
var sh = String.fromCharCode(353);
var long = "ab".repeat(200) + "aab" + (sh + "b").repeat(100) + "xa" + sh + "b" + "-".repeat(10);
show(long.indexOf("aab"), long.indexOf("aaab"), long.indexOf("a" + sh + "b"), long.indexOf("xa" + sh), long.indexOf("b" + sh + "b"));  //: 400 -1 604 603 402
show(long.indexOf(sh + "bx"), long.indexOf("--"), long.indexOf("ba"), long.indexOf("-".repeat(10)), long.indexOf("-".repeat(11)));  //: 601 607 1 607 -1
show(s.startsWith("aX"), s.endsWith("b"), s.toUpperCase(), s.toLowerCase(), " a ".trim());  //: True False AXBXC axbxc a
show("a,,b,c".split(","), "a,b,c".split(",", 2), "abc".split(), "abc".split(""));  //: [a, b, c] [a, b] [abc] []
// A text ending in its separator has no empty piece at the end; a text's only escapes are \n, \t and \\.
show("a|b|".split("|"), "|a||b|".split("|").length, "\u0161".length, "a\tb".length, "\\n".length);  //: [a, b] 2 6 3 2
// A backslash before a quote stays in the text, and the next quote of the kind closes the text all the same.
show("a\" + 'b', 'it\\'.length, '\"');                                   //: a\b 3 \"
show("hello".substr(1, 3), "hello".substr(1), "hello".substr(5) == "", new String("ab").repeat(2));  //: ell ello True abab
fails(() => "hello".substr(3, 5));                                  //: An index or count is out of range.
show("刘备".length, "刘备"[1], String.fromCharCode(65, 0x42, "c"));  //: 2 备 ABc
fails(() => String.fromCharCode(65.5));                             //: The value cannot be converted to the kind required.
show(String(true), new String(true), new String(null).valueOf());   //: True true null
show(String.format("{0}-{1,3}|{2:F1}{{}}", 1, "x", 2.26));          //: 1-  x|2.3{}
function firstCode(t) { return t.charCodeAt(0); }
var charCodeAt = String.prototype.charCodeAt;
show(firstCode("a"), firstCode("b"));                               //: 97 98
String.prototype.charCodeAt = function (i) { return this + i; };
show(firstCode("c"));                                               //: c0
delete String.prototype.charCodeAt;
fails(() => firstCode("d"));                                        //: d has no method 'charCodeAt'
String.prototype.charCodeAt = charCodeAt;
show(firstCode("e"));                                               //: 101

show(Number("1,000.5"), Number("12e3"), Number("0x10"), Number(null), Number());  //: 1000.5 12000 NaN NaN 0
show((255).toString(16), (-1).toString(16), (3.7).toString(), (5).toString(2));   //: ff ffffffff 3 101
fails(() => (5).toString(36));                                      //: Number.toString radix argument must between 2 and 36.
show(parseInt(2.5), parseInt(3.5), parseInt(" 42 "), parseInt("42x"), parseInt("ff", 16), parseInt("z", 36));  //: 2 4 42 0 255 0
show(isNumber("1.5"), isNaN({}), isNumber(), Boolean(1), true.valueOf());  //: True True True False True
show(Math.round(2.5), Math.round(0.125, 2), Math.floor(-1.5), Math.pow(2, 10), Math.pow(2), Math.PI);  //: 2 0.12 -2 1024 NaN null
var draw = Math.random();
show(draw >= 0 && draw < 1, draw == Math.random());                 //: True False
var date = new Date();
show(date - date, date.subtract(1), date.getMonth() >= 1, date.getTime() - date < 60000);  //: 0 NaN True True

var a = [1, 2, 3];
show(a.slice(1), a.slice(1, 1), a.slice(5), a.slice(), a.concat([4, [5]], 6));  //: [2, 3] [2] [] False [1, 2, 3, 4, [5], 6]
show(a.splice(1, 1, 8, 9), a, a.splice(1), a.push(7), a.unshift(-1, 0));  //: True [-1, 0, 1, 8, 9, 3, 7] False null null
show(a.indexOf("abc".length), a.shift(), a["1"], a[-1], a[99]);     //: 5 -1 1 null null
a.remove("abc".length);
a[6] = 1;
show(a);                                                            //: [0, 1, 8, 9, 7, undefined, 1]
a.length = 2;
show(a, new Array(5), Array(1), ["", "a", null, "b"].join("-"));    //: [0, 1] [5] null a--b

function sorted(list, by) {
    if (__args__.length == 1) list.sort(); else list.sort(by);
    return list;
}
show(sorted([10, "abc".length, null, 2]), sorted(["b", "A", "a", "1"]));  //: [undefined, 2, 3, 10] [1, a, A, b]
show(sorted([3, 1, 2], (x, y) => y - x), sorted([1.4, 1], (x, y) => x - y));  //: [3, 2, 1] [1.4, 1]
var hostile = [5, 4, 3, 2, 1, 0];
hostile.sort(function (x, y) { hostile.length = 0; return Math.random() * 4 - 2; });
show(sorted(hostile));                                              //: [0, 1, 2, 3, 4, 5]
fails(() => [1, "a"].sort());  //: Failed to compare two elements in the array: The value cannot be converted to the kind required.
show(sorted([3, 1, 2], (x, y) => 0.5), sorted([3, 1, 2], (x, y) => 0.6), sorted([1, 3, 2], (x, y) => -2147483648));  //: [3, 1, 2] [2, 1, 3] [1, 3, 2]
show(sorted([1, 3, 2], (x, y) => x < y ? "1" : -1), sorted([1, 3, 2], (x, y) => x < y), sorted([3, 2], (x, y) => 2147483647));  //: [3, 2, 1] [3, 2, 1] [2, 3]
fails(() => [1, 2].sort((x, y) => 2147483648));  //: Failed to compare two elements in the array: The number is too large or too small.
fails(() => [1, 2].sort(Math.max));  //: Failed to compare two elements in the array:  is not a function

function sets(first, second) { seen = this.tag + first + second; return "lost"; }
show(sets.call({tag: "t"}, 1, 2), seen);                            //: [operation] t12
sets.apply({tag: "u"}, "xy");
show(seen);                                                         //: uxy
function evaluates(n) { eval("seen = n + __args__.length"); }
evaluates(5);
show(seen, eval(), __stdinln__());                                  //: 6 False null

// An array's push and length, and what a script puts in their place.
var pushed = [1];
pushed.push(2, 3);
pushed.push(pushed.length);
show(pushed, pushed.length, pushed.push());       //: [1, 2, 3, 3] 4 null
var own = [1];
own.push = function (x) { return "own " + x; };
show(own.push(5), own);                           //: own 5 [1]
var keptPush = Array.prototype.push;
Array.prototype.push = function (x) { return "replaced " + x; };
show([].push(6));                                 //: replaced 6
Array.prototype.push = keptPush;
var before = [];
var after = before;
after.push(after = 7);
show(before, after);                              //: [7] 7
var partly = [];
fails(function () { partly.push(1, missing()); });  //: Function is not defined: missing
show(partly.length);                              //: 0
var cut = [1, 2];
delete cut.length;
show(cut.length, cut);                            //: null [1, 2]
show({length: 3}.length, [1, 2].length + 0.5);    //: 3 2.5
function total(list) { var n = 0; for (var i = 0; i < list.length; i++) n += list[i]; return n; }
show(total([1, 2, 3]), total([]));                //: 6 0
