import "lib/counter.js";
var loads = loads + 1;
function imported() { return "imported"; }
