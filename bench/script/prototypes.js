// Objects made with `new`, with methods found one and two prototypes up.
function Unit(name, strength) {
    this.name = name;
    this.strength = strength;
    this.morale = 50;
}

Unit.prototype.power = function () { return this.strength * this.morale / 100; };
Unit.prototype.rally = function (amount) {
    this.morale += amount;
    if (this.morale > 100) this.morale = 100;
    return this.morale;
};

function Cavalry(name, strength, horses) {
    this.name = name;
    this.strength = strength;
    this.morale = 60;
    this.horses = horses;
}

Cavalry.prototype.__proto__ = Unit.prototype;
Cavalry.prototype.charge = function () { return this.power() + this.horses / 10; };

function main() {
    var sum = 0;
    for (var i = 0; i < 60000; i++) {
        var foot = new Unit("foot", 1000 + i % 500);
        var horse = new Cavalry("horse", 800 + i % 300, 200 + i % 50);
        foot.rally(i % 7);
        horse.rally(i % 11);
        sum += foot.power() + horse.charge() + horse.power() + foot.name.length + horse.name.length;
    }
    return Math.floor(sum);
}

(typeof print == "function" ? print : __stdoutln__)(main());
