// Formatting reports: padding, cases, trimming and splitting texts.
function pad(text, width) {
    while (text.length < width) text = " " + text;
    return text;
}

function main() {
    var total = 0;
    for (var round = 0; round < 30000; round++) {
        var line = "";
        for (var i = 0; i < 10; i++) {
            var name = "Officer_" + (round * 10 + i) % 97;
            line += pad(name.toUpperCase(), 12) + "|" + pad("" + (i * round) % 1000, 5) + ";";
        }
        var fields = line.split("|");
        total += line.length + fields.length + line.indexOf("OFFICER_5") + fields[5].trim().charCodeAt(2)
               + "-".repeat(round % 7).length
               + fields[3].toLowerCase().lastIndexOf("o");
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
