// A sieve over an array of flags, read and written by index in plain loops.
function sieve(limit) {
    var composite = [];
    for (var i = 0; i <= limit; i++) composite[i] = false;
    for (var p = 2; p * p <= limit; p++) {
        if (!composite[p]) {
            for (var k = p * p; k <= limit; k += p) composite[k] = true;
        }
    }
    var count = 0;
    var last = 0;
    for (var n = 2; n <= limit; n++) {
        if (!composite[n]) {
            count++;
            last = n;
        }
    }
    return count * 1000 + last % 1000;
}

function main() {
    var sum = 0;
    for (var round = 0; round < 12; round++) sum += sieve(100000 + round);
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
