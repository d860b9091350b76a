import "lib/prelude.js";

show(setTimeout(show), clearTimeout(1));                        //: 0 False
setTimeout((a, b) => show("late", a, b), 500, 1, 2);
setTimeout("show('text')", 0);
setTimeout(function () { show(this === script, __args__); }, 0);
var cancelled = setInterval(() => show("never"), 0);
show(cancelled, clearTimeout(cancelled), clearInterval(cancelled));  //: 4 True False

var ticks = 0;
var interval = setInterval(function () {
    show("tick", ++ticks);
    if (ticks == 2) clearInterval(interval);
}, 100);

var seen = "the global";
function setsAndWaits() {
    var seen = "the setter's call";
    function sees() { show("sees", seen); }
    setTimeout(sees, 0);
    for (var i = 0; i < 3; i++) wait();
}
function setsAndEnds() {
    var seen = "an ended call";
    function sees() { show("then sees", seen); }
    setTimeout(sees, 0);
}
setsAndWaits.call(null);
setsAndEnds();

//: text
//: True null
//: sees the setter's call
//: then sees the global
//: tick 1
//: tick 2
//: late 1 2
