// Each case says what it prints in comments that begin with "//:". `meridox-script --async` runs one by hand.

// Prints its arguments on one line.
function show() {
    var line = "";
    for (var value in __args__) {
        if (line != "") line += " ";
        line += value === null ? "null" : value;
    }
    __stdout__(line + "\n");
}

// Prints the message of the error with which a function fails.
function fails(action) {
    try {
        action();
        show("no error");
    } catch (e) {
        show(e.message);
    }
}
