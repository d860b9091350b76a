// Calls of three arguments, and functions that call each other in turn.
function tak(x, y, z) {
    if (y >= x) return z;
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y));
}

function isEven(n) { return n == 0 ? true : isOdd(n - 1); }
function isOdd(n) { return n == 0 ? false : isEven(n - 1); }

function clampedSum(a, b, low, high) {
    var sum = a + b;
    return sum < low ? low : (sum > high ? high : sum);
}

function main() {
    var total = tak(18, 12, 6);
    for (var i = 0; i < 3000; i++) {
        if (isEven(i % 40)) total += 1;
    }
    for (var j = 0; j < 200000; j++) total = clampedSum(total, j % 7 - 3, 0, 1000000);
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
