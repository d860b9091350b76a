// Functions that make functions: adders curried two deep, filters built from a rule, and a list of closures
// each keeping its own step, made afresh each round and dropped at its end.
function adder(a) {
    return function (b) {
        return function (c) { return a + b + c; };
    };
}

function rule(least, most) {
    return function (value) { return value >= least && value <= most; };
}

function main() {
    var total = 0;
    for (var round = 0; round < 40000; round++) {
        total += adder(round % 7)(3)(round % 5);
        var inRange = rule(round % 50, round % 50 + 20);
        var steps = [];
        for (var k = 0; k < 4; k++) {
            var step = k + 1;
            steps.push(function (value) { return value * step; });
        }
        for (var s = 0; s < steps.length; s++) {
            var value = steps[s](round % 13);
            if (inRange(value)) total += value;
        }
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
