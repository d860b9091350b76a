// Recursion, closures and native functions.
function fibonacci(n) { return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2); }

function adder(step) {
    return function (x) { return x + step; };
}

function main() {
    var sum = fibonacci(30);
    for (var i = 0; i < 100000; i++) {
        var add = adder(i % 5);
        for (var j = 0; j < 10; j++) sum = add(sum) + Math.floor(j / 4);
    }
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
