// Whole numbers counted into the slots of an array, summed in place and turned end to end: tallies, running
// sums and swaps read and write elements by index, with the array's length as the bound.
function tally(values, slots) {
    var counts = [];
    for (var s = 0; s < slots; s++) counts.push(0);
    for (var i = 0; i < values.length; i++) {
        var slot = values[i] % slots;
        counts[slot] = counts[slot] + 1;
    }
    return counts;
}

function runningSums(list) {
    for (var i = 1; i < list.length; i++) list[i] += list[i - 1];
    return list;
}

function reverse(list) {
    for (var low = 0, high = list.length - 1; low < high; low++, high--) {
        var kept = list[low];
        list[low] = list[high];
        list[high] = kept;
    }
    return list;
}

function main() {
    var values = [];
    for (var v = 0; v < 20000; v++) values.push((v * 7919 + 13) % 100003);
    var total = 0;
    for (var round = 0; round < 30; round++) {
        var sums = reverse(runningSums(tally(values, 97 + round)));
        total = (total + sums[0] + sums[40] * 3 + sums.length) % 1000003;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
