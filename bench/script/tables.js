// Small tables keyed by name, as each officer's ties to others: objects that gain different members first.
function main() {
    var ties = [];
    for (var i = 0; i < 20000; i++) {
        var table = {};
        table["officer" + i] = i % 7;
        table["officer" + (i * 31 % 20000)] = i % 5;
        ties.push(table);
    }
    var total = 0;
    for (var k = 0; k < ties.length; k++) total += ties[k]["officer" + k];
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
