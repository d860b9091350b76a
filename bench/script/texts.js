// Building, joining and searching texts.
function main() {
    var total = 0;
    for (var round = 0; round < 1000; round++) {
        var report = "";
        var lines = [];
        for (var i = 0; i < 400; i++) {
            var line = "army " + i + " has " + (i * round) + " men";
            lines.push(line.substr(5, 6));
            report += line + "\n";
        }
        total += report.length + report.indexOf("army 399") + lines.join(",").split(",").length;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
