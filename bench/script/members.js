// Making objects, and reading, writing and calling their members.
function Army(soldiers) {
    this.soldiers = soldiers;
    this.food = 0;
    this.place = {x: 0, y: 0};
}

Army.prototype.march = function (dx, dy) {
    this.place.x += dx;
    this.place.y += dy;
    this.food -= this.soldiers / 1000;
};

function main() {
    var sum = 0;
    for (var i = 0; i < 200000; i++) {
        var army = new Army(i % 10 * 1000);
        for (var day = 0; day < 8; day++) army.march(1, day % 2);
        sum += army.place.x + army.place.y + army["food"];
    }
    return sum;
}

(typeof print == "function" ? print : __stdoutln__)(main());
