import "lib/prelude.js";

show(JSON.stringify({a: 1, b: "x", c: [1, true, null], d: {e: 'say "hi"'}, f: show}));
//: {"a":1,"b":"x","c":[1,true,null],"d":{"e":'say "hi"'},"f":{"prototype":{}}}
show(JSON.stringify(5), JSON.stringify(null) == "", JSON.parse(""), JSON.stringify(JSON.parse("  ")));  //: {} True null {}
show(JSON.stringify({a: 1, b: [2]}, (key, value) => key == null ? value * 10 : value));  //: {"a":1,"b":[20]}
show(JSON.stringify(JSON.parse("{a: 1, b: {c: 2}}", (key, value) => key == "a" ? value * 2 : value)));  //: {"a":2,"b":{"c":2}}

// Whatever is written reads back, as a key or a value, at the top or further in.
var slash = String.fromCharCode(92);
var texts = ["", "it's " + '"both"', "C:" + slash, slash + "n", slash + slash + "t", "a\nb", slash + "u0022", "'", "刘备"];
var intact = 0;
for (var i in texts) {
    var inner = {};
    inner[texts[i]] = texts[i];
    var back = JSON.parse(JSON.stringify(inner + {inner: inner}));
    if (back[texts[i]] === texts[i] && back.inner[texts[i]] === texts[i]) intact++;
}
show(intact);                                                                //: 9
var numbers = JSON.parse(JSON.stringify({n: [0.00005, -1 / 0, 1 / 0, NaN, -1500000000000 * 100000000]})).n;
show(numbers, typeof numbers[2]);                                            //: [5E-05, -Infinity, Infinity, NaN, -1.5E+20] number
show(JSON.parse(JSON.stringify([1, ["a"]])), JSON.parse(JSON.stringify(new String("s"))));  //: [1, [a]] s

// The forms that scripts have always stored.
var old = JSON.parse('{, bare: 1 + 2, "dir":"C:' + slash + '", "tab":"a' + slash + 'tb",,} trailing');
show(old.bare, old.dir, old.tab == "a\tb");                                  //: 3 C:\ True

// Code is damage.
var secret = 1;
var read = JSON.parse("{a: secret, b: show(1), c: new Date(), d: secret = 2, e: () => 1, f: <Object/>, g: secret++, h: 7}");
show(JSON.stringify(read), secret);  //: {"a":null,"b":null,"c":null,"d":null,"e":null,"f":null,"g":null,"h":7} 1
show(JSON.stringify(JSON.parse("{a: 1, b}")), JSON.stringify(JSON.parse("{a: 1, b: 0x123456789, c: 2}")));  //: {"a":1} {"a":1}

// Plain data and everything near it read as they always have.
var quote = String.fromCharCode(34), cr = String.fromCharCode(13);
function reads(texts) {
    var line = "";
    for (var i in texts) line += (line == "" ? "" : " ") + JSON.stringify(JSON.parse(texts[i]));
    show(line);
}
reads(["[1,", "[1,,2]", "[,]", "[1,2,,]", "[1]x", "[1 2]", "{,a:1}", "{a:1,,b:2}", "{true: 1}", "{a: 1}}"]);
//: {} {} [] [1,2] {} {} {"a":1} {"a":1} {} {"a":1}
reads(["{a: -0, b: 007, c: 1234567890123456789, d: 1.5e3, e: 1e, f: .5}", "[1e400, -Infinity, -NaN, 1x, 0x10]"]);
//: {"a":0,"b":7,"c":1.23456789012346E+18,"d":1500,"e":1} {}
reads(["{'k': 1, " + quote + "a'b" + quote + ": 2, 'a" + quote + "b': 3, $: 4}", "{n: {'k': 1, " + quote + "k2" + quote + ": 2}}"]);
//: {"'k'":1,"a'b":2,"'ab'":3,"$":4} {"n":{"k":1,"k2":2}}
reads(["{a: 1" + cr + "b: 2}", "{a: 1" + cr + "\n, b: 2}", "{a: 1 /* note */, b: foo}", "{a: - 5, b: 'x' 'y', c: 3}"]);
//: {"a":1} {"a":1,"b":2} {"a":1,"b":null} {"a":-5,"b":null,"c":3}
function levels(depth) {
    var inner = JSON.parse("[".repeat(depth) + "]".repeat(depth));
    var level = 0;
    while (inner.length == 1) {
        inner = inner[0];
        level++;
    }
    return level;
}
show(levels(63), levels(64), levels(65), levels(100));  //: 62 63 64 99
// Records read back keep every key, however many there are and however they are written.
function manyKeys() {
    var one = {};
    for (var k = 0; k < 40; k++) one["k" + k] = k;
    var text = JSON.stringify([one, one, one]).split('"k7"').join("'k7'").split('"k9"').join("k9");
    var back = JSON.parse('[' + text + ', {"k7":"x", k7:"y", "a b":1, "a b":2, c:3}]');
    var sum = 0;
    for (var r = 0; r < 3; r++) for (var k = 0; k < 40; k++) sum += back[0][r]["k" + k];
    return [sum, back[0][2].k7, back[0][1].k9, JSON.stringify(back[1])].join(" ");
}
show(manyKeys());  //: 2340 7 9 {"k7":"y","a b":2,"c":3}
