// Records read by script code and handed to native functions.
function officer(i) {
    return {id: i, name: "officer" + i % 61, might: i * 37 % 100, wits: i * 53 % 100, x: i % 40, y: i * 7 % 40};
}

function distance(a, b) {
    return Math.sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

function main() {
    var officers = [];
    for (var i = 0; i < 500; i++) officers.push(officer(i));
    var total = 0;
    for (var round = 0; round < 100; round++) {
        var best = officers[round];
        for (var k = 0; k < officers.length; k++) {
            var o = officers[k];
            total += Math.abs(o.might - o.wits) + Math.round(Math.pow(o.wits, 0.5)) + Math.floor(distance(o, best));
            total += Math.abs(o.x - best.y) + o.name.charCodeAt(7) + o.name.indexOf("r");
        }
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
