// Sorting records with a comparer of several keys.
function main() {
    var sum = 0;
    for (var round = 0; round < 100; round++) {
        var armies = [];
        for (var i = 0; i < 3000; i++) armies.push({soldiers: (i * 7919 + round) % 1000, id: i});
        armies.sort(function (a, b) {
            if (a.soldiers != b.soldiers) return b.soldiers - a.soldiers;
            return a.id - b.id;
        });
        sum += armies[0].id + armies[1500].soldiers + armies[2999].id;
    }
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
