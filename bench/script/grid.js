// A map of tiles kept as an array of rows: filled, smoothed by the sum of each tile's neighbours, and walked.
function makeGrid(size) {
    var rows = [];
    for (var y = 0; y < size; y++) {
        var row = [];
        for (var x = 0; x < size; x++) row.push((x * 31 + y * 17) % 10);
        rows.push(row);
    }
    return rows;
}

function smooth(rows, size) {
    var next = [];
    for (var y = 0; y < size; y++) {
        var row = [];
        var above = rows[y == 0 ? size - 1 : y - 1];
        var here = rows[y];
        var below = rows[y == size - 1 ? 0 : y + 1];
        for (var x = 0; x < size; x++) {
            var left = x == 0 ? size - 1 : x - 1;
            var right = x == size - 1 ? 0 : x + 1;
            var sum = above[x] + below[x] + here[left] + here[right] + here[x] * 4;
            row.push(sum % 10);
        }
        next.push(row);
    }
    return next;
}

function main() {
    var size = 60;
    var total = 0;
    for (var round = 0; round < 6; round++) {
        var rows = makeGrid(size);
        for (var step = 0; step < 10; step++) rows = smooth(rows, size);
        for (var y = 0; y < size; y++) {
            var row = rows[y];
            for (var x = 0; x < size; x++) total += row[x] * (x + y);
        }
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
