// A ledger of cities written as text: columns padded with repeated spaces, names in capitals, lines joined
// and split again, and searched.
function column(text, width) {
    return text.length < width ? " ".repeat(width - text.length) + text : text;
}

function line(index, round) {
    var city = "city" + index % 37;
    var gold = (index * 7919 + round) % 10000;
    var food = (index * 104729 + round * 3) % 100000;
    return city.toUpperCase() + ":" + column("" + gold, 6) + "|" + column("" + food, 7);
}

function main() {
    var total = 0;
    for (var round = 0; round < 3000; round++) {
        var lines = [];
        for (var i = 0; i < 20; i++) lines.push(line(i, round));
        var page = lines.join("\n");
        var parts = page.split("|");
        total += page.length + parts.length + page.indexOf("CITY7:") + page.lastIndexOf("CITY1")
               + parts[round % 20].trim().charCodeAt(0) + parts[3].substr(1, 4).length;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
