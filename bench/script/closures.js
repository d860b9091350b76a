// Making closures and calling them, with state they share.
function counter(start) {
    var count = start;
    return {
        next: function () { count++; return count; },
        add: function (step) { count += step; return count; }
    };
}

function compose(f, g) {
    return function (x) { return f(g(x)); };
}

function main() {
    var sum = 0;
    for (var i = 0; i < 300000; i++) {
        var c = counter(i % 10);
        var twice = compose(function (x) { return x * 2; }, function (x) { return x + i % 3; });
        sum += c.next() + c.add(3) + twice(c.next());
    }
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
