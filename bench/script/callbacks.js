// Functions handed to other functions, kept, and called later: folds, handlers and a queue of work.
function fold(list, start, step) {
    var result = start;
    for (var i = 0; i < list.length; i++) result = step(result, list[i], i);
    return result;
}

function handlers() {
    var seen = 0;
    var table = {};
    table.attack = function (soldiers, bonus) { seen++; return soldiers * 2 + bonus; };
    table.defend = function (soldiers, bonus) { seen++; return soldiers + bonus * 3; };
    table.count = function () { return seen; };
    return table;
}

function main() {
    var list = [];
    for (var i = 0; i < 200; i++) list.push(i * 7 % 101);
    var table = handlers();
    var total = 0;
    for (var round = 0; round < 400; round++) {
        var weight = round % 9;
        total += fold(list, 0, function (sum, value, index) { return sum + value * weight - index; });
        var queue = [];
        for (var k = 0; k < 20; k++) {
            var soldiers = k * 10 + round;
            queue.push(k % 2 == 0 ? function () { return table.attack(soldiers, 1); }
                                  : function () { return table.defend(soldiers, 2); });
        }
        for (var q = 0; q < queue.length; q++) total += queue[q]();
    }
    return total + table.count();
}

(typeof print == "function" ? print : __stdoutln__)(main());
