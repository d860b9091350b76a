// The core of every scenario's scripts, run before the game adds anything to their world.

// Writes its arguments, separated by blanks, as one line of the script log.
console.log = function () {
    var line = "";
    var first = true;
    for (var value in __args__) {
        if (!first) line += " ";
        line += value === null ? "null" : value;
        first = false;
    }
    __stdoutln__(line);
};
