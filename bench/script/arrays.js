// Filling, indexing and sorting arrays.
function countPrimes(limit) {
    var crossed = [];
    for (var i = 0; i < limit; i++) crossed.push(false);
    var count = 0;
    for (i = 2; i < crossed.length; i++) {
        if (crossed[i]) continue;
        count++;
        for (var j = i * i; j < limit; j += i) crossed[j] = true;
    }
    return count;
}

function median(count) {
    var numbers = [];
    for (var i = 0; i < count; i++) numbers[i] = i * 7919 % 10007;
    numbers.sort(function (a, b) { return a - b; });
    return numbers[count / 2];
}

function main() {
    var sum = 0;
    for (var round = 0; round < 10; round++) sum += countPrimes(200000) + median(5000);
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
