import "lib/prelude.js";

var o = {a: 1, b: 2, c: 3};
delete o.b;
o.d = 4;
o[1] = "one";
show(JSON.stringify(o), o["1"]);                 //: {"a":1,"d":4,"c":3,"1":"one"} one
function elements() {
    var a = [], i = 2, h = 1.5, n = -1;
    a[i] = i;
    a[h] = h;
    return [a.length, a[1], a[i], a[n]];
}
show(elements());                                //: [3, 1.5, 2, undefined]

// Large enough to be hashed.
var large = {};
for (var i = 0; i < 100; i++) large["k" + i] = i;
for (i = 2; i < 98; i++) large.removeOwnProperty("k" + i);
large.x = large.k50;
large.k50 = "back";
show(JSON.stringify(large));                     //: {"k0":0,"k1":1,"k50":"back","x":null,"k98":98,"k99":99}

function Point(x, y) { this.x = x; this.y = y; return "dropped"; }
Point.prototype.sum = function () { return this.x + this.y; };
Point.prototype.color = "red";
var p = new Point(1, 2) { z: 3 };
show(p, p.z, new Point(3, 4).sum(), p instanceof Point);  //: [object Point] 3 7 True
function Unit() { this.n = 1; }
Unit.prototype.who = function () { return "unit"; };
function Horse() { this.n = 2; }
Horse.prototype.__proto__ = Unit.prototype;
function shadowing() {
    var u = new Horse(), seen = [];
    for (var step = 0; step < 7; step++) {
        if (step == 1) u.who = function () { return "own"; };
        if (step == 2) u.who = null;
        if (step == 3) delete u.who;
        if (step == 4) Horse.prototype.who = function () { return "horse"; };
        if (step == 5) Unit.prototype.who = function () { return "changed"; };
        if (step == 6) u.__proto__ = {who: function () { return "other"; }};
        seen.push(u.who() + (u.who == null));
    }
    return seen.join(",");
}
show(shadowing());  //: unitFalse,ownFalse,unitFalse,unitFalse,horseFalse,horseFalse,otherFalse
// A name that nothing on the chain has reads null, till something on the chain takes it; a null on the way
// is passed over, and a chain that reaches a text goes on to the text's own.
function absent() {
    var u = new Horse(), seen = [];
    for (var step = 0; step < 6; step++) {
        if (step == 1) Unit.prototype.rank = "unit";
        if (step == 2) Horse.prototype.rank = null;
        if (step == 3) u.__proto__ = "text";
        if (step == 4) u.__proto__ = null;
        if (step == 5) u.rank = 7;
        seen.push((u.rank == null ? "none" : u.rank) + "/" + (u.length == null ? "none" : u.length));
    }
    return seen.join(",");
}
show(absent());  //: none/none,unit/none,unit/none,none/4,none/none,7/none
// Objects that got the same members in the same order share their layout; one that loses a member, or has
// many, keeps the others' as they were.
var first = {a: 1, b: 2, c: 3}, second = {a: 4, b: 5, c: 6};
delete first.b;
first.d = 7;
second.e = 8;
show(JSON.stringify(first), JSON.stringify(second), second.b, first.b);  //: {"a":1,"d":7,"c":3} {"a":4,"b":5,"c":6,"e":8} 5 null
var wide = {}, alike = {};
for (var i = 0; i < 40; i++) {
    wide["k" + i] = i;
    alike["k" + i] = -i;
}
delete wide.k3;
wide.z = "z";
var wideText = JSON.stringify(wide);
show(wide.k39, alike.k39, alike.k3, wide.k3, wideText.indexOf('"z"') < wideText.indexOf('"k4"'));  //: 39 -39 -3 null True

// A literal lays out each object that it makes as it did the first; one that holds a name twice, or names
// its prototype, or whose values make objects of their own or fail, keeps the literal's meaning each time.
function made(i) {
    var twice = {a: i, b: 1, a: -i}, proto = {__proto__: {k: "up"}, n: i};
    var inner = {x: i, y: {x: -i, y: [i]}, z: "z" + i};
    delete inner.x;
    inner.w = i;
    return JSON.stringify([twice, inner]) + proto.k + proto.n + inner.y.y[0] + inner.toString();
}
var seenMade = [];
for (var i = 0; i < 3; i++) seenMade.push(made(i));
show(seenMade.join(" "));  //: [{"a":0,"b":1},{"w":0,"y":{"x":0,"y":[0]},"z":"z0"}]up00[object Object] [{"a":-1,"b":1},{"w":1,"y":{"x":-1,"y":[1]},"z":"z1"}]up11[object Object] [{"a":-2,"b":1},{"w":2,"y":{"x":-2,"y":[2]},"z":"z2"}]up22[object Object]
function failing(i) { return {a: i, b: i > 0 ? nothing.here : i, c: 3}; }
var failures = "";
for (var i = 0; i < 3; i++) {
    try { failures += JSON.stringify(failing(i)); } catch (e) { failures += "!"; }
}
show(failures);  //: {"a":0,"b":0,"c":3}!!

// A write that adds a member puts it where it put it on the last object of the same shape, on objects of any
// shape and kind.
function Tagged(flag) {
    if (flag) this.first = 1;
    this.a = "a";
    this.b = "b";
}
function tag(target) {
    target.a = "A";
    target.c = "C";
    return target;
}
var tagged = [];
for (var i = 0; i < 4; i++) tagged.push(new Tagged(i % 2 == 0));
var lost = new Tagged(false);
delete lost.a;
var wrapped = tag(new String("xy"));
show(JSON.stringify(tagged), JSON.stringify(tag(lost)), JSON.stringify(tag({})), wrapped.c, wrapped.length);
//: [{"first":1,"a":"a","b":"b"},{"a":"a","b":"b"},{"first":1,"a":"a","b":"b"},{"a":"a","b":"b"}] {"a":"A","b":"b","c":"C"} {"a":"A","c":"C"} C 2

// A member updated by an operator is read before the operand is evaluated, and written to the object itself;
// its owner is evaluated twice, as the target stands twice in "t = t + v".
function Counter() { this.n = 2; this.t = "a"; }
Counter.prototype.up = 10;
function bump(c) { c.n = 100; return 1; }
function updates() {
    var c = new Counter(), k = 3, seen = [];
    for (var i = 0; i < 3; i++) {
        c.n += k; c.n -= 1; c.n *= k; c.n /= 2;
        c.t += k;
        c.up += 1;
        seen.push(c.n + "/" + c.t + "/" + c.up);
    }
    c.n += bump(c);
    c.missing += 1;
    var calls = 0, holder = {v: 1};
    function get() { calls++; return holder; }
    get().v += 2;
    seen.push(c.n, c.missing, Counter.prototype.up, holder.v, calls);
    return seen.join(" ");
}
show(updates());  //: 6/a3/11 12/a33/12 21/a333/13 22 1 10 3 2
function more() {
    var c = {n: 2, m: 5}, other = {v: 4};
    c.n += c.m; c.n *= other.v; c.m -= c.n; c.n /= other.missing;
    var seen = [c.n, c.m];
    c.m += "x"; c.m -= 0;
    other.v += 0x10;
    seen.push(c.m, other.v);
    return seen.join(" ");
}
show(more());  //: Infinity -23 NaN 20

// Objects that each gain a different member first read what they hold, also after others like them have gone
// and been made again.
var tables = [];
for (var i = 0; i < 20; i++) { var t = {}; t["t" + i] = i; t.then = -i; tables.push(t); }
tables[3] = null; tables[12] = null; tables[19] = null;
tables[3] = {t3: "again"}; tables[3].then = "later";
var held = "";
for (var i = 0; i < 19; i++) if (tables[i] != null) held += tables[i]["t" + i] + "" + tables[i].then + ",";
show(held);  //: 00,1-1,2-2,againlater,4-4,5-5,6-6,7-7,8-8,9-9,10-10,11-11,13-13,14-14,15-15,16-16,17-17,18-18,
p.color = "blue";
show(p.color, Point.prototype.color);            //: blue red
p.color = null;
show(p.color, JSON.stringify(p));                //: red {"x":1,"y":2,"z":3,"color":null}

function Pixel() {}
Pixel.prototype = p;
show(new Pixel instanceof Point);                //: True
show(o.hasOwnProperty("a"), o.hasOwnProperty("toString"), "".hasOwnProperty("length"));  //: True False True

// A function's prototype is one of its members from the start, before anything reads it.
var f = function () {};
f.tag = 1;
show(JSON.stringify(f), f.hasOwnProperty("prototype"));  //: {"prototype":{},"tag":1} True
var g = function () {};
g.prototype = 5;
show(g.prototype, JSON.stringify(g));            //: 5 {"prototype":5}
var h = function () {};
delete h.prototype;
h.x = 2;
show(h.hasOwnProperty("prototype"), JSON.stringify(h));  //: False {"x":2}
var parent = h.__proto__;
h = function () {};
h.__proto__ = {};
show(h.prototype.__proto__ == parent);           //: True
// The same, whatever looks first: a listing, a question, a removal, or a read of the parent.
var names = [];
for (var k in function () {}) names.push(k);
var fresh = function () {};
show(names.join(","), (function () {}).hasOwnProperty("prototype"));  //: prototype True
show(fresh.removeOwnProperty("prototype"), fresh.prototype);  //: True null
var other = function () {};
show(fresh.__proto__ == other.__proto__, other.__proto__ == Function.prototype);  //: True True
show(Point, () => 1, Math.abs);                  //: function Point() {...} function() {...} function abs() { [native code] }

fails(() => new Missing());                      //: Constructor not found: Missing
fails(() => new i());                            //: Constructor is not of function: i
fails(() => new o.C());                          //: Constructor not found: undefined
fails(function () { delete nobody.x; });         //: Attmpt to delete property from null or undefined object: nobody
fails(() => Function("return 1;")());            //: The function has no body to run.

function Box() { this.children = []; }
Box.prototype.appendChild = function (child) { this.children.push(child); };
var box = <box w=10 h=(2 * 10)> this.area = this.w * this.h; <Box id="a"/> return; <Box id="b"/> </box>;
show(box.area, box.children[1].id);              //: 200 b
fails(() => (<Nope/>));                          //: Class not found: Nope

template <Object>(title) <Card a=1 b=size> this.heading = title; </Card>
function card() { var size = 2; return <Card title="T"> this.inner = title; </Card>; }
show(JSON.stringify(card()));                    //: {"title":"T","a":1,"b":2,"heading":"T","inner":null}
show(JSON.stringify(<Card b=5/>));               //: {"b":5,"a":1,"heading":null}
// An instance that gives attributes opens the template's scope even when the template has no body, so it
// takes one more level of the call stack than a plain tag, just as a template with a body does.
template <Object> <Bare/>
template <Object> <Bodied> this.k = 1; </Bodied>
function dive(n, make) { return n == 0 ? make() : dive(n - 1, make); }
function deepest(make) {
    for (var n = 0; n < 100; n++) {
        try { dive(n, make); } catch (e) { return n; }
    }
    return n;
}
var bare = deepest(() => (<Bare a=1/>));
show(bare == deepest(() => (<Bodied a=1/>)), bare == deepest(() => (<Object a=1/>)) - 1);  //: True True
show(deepest(() => (<Bare/>)) == deepest(() => (<Object/>)));  //: True
fails(function () { template <Object> <Card/> });  //: Class named 'Card' has been defined.
fails(function () { template <Box> <Crate/> });  //: Class not found: Box
