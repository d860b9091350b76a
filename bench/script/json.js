// Writing records as text and reading them back.
function record(i) {
    return {id: i, name: "officer " + i, city: "city" + i % 37, stats: [i % 100, i * 7 % 100, i * 13 % 100],
            alive: i % 3 != 0, home: {x: i % 50, y: i * 3 % 50}, titles: ["general", "governor"]};
}

function main() {
    var records = [];
    for (var i = 0; i < 200; i++) records.push(record(i));
    var total = 0;
    for (var round = 0; round < 150; round++) {
        var text = JSON.stringify({turn: round, records: records});
        var back = JSON.parse(text);
        total += text.length + back.records.length + back.records[round % 200].stats[1] + back.turn;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
