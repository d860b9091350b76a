// Loops and arithmetic, on local and on global variables.
var total = 0;
for (var g = 0; g < 1000000; g++) total = (total + g * 3) % 1000003;

function main() {
    var sum = total;
    for (var i = 0; i < 3000; i++) {
        for (var j = 0; j < 2000; j++) {
            if (j % 3 == 0 && i > j) sum += i * j - j / 2;
            else sum -= (j & 7) + 1;
        }
        sum = sum % 1000003;
    }
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
