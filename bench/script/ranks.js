// Officers of three ranks made with `new`, kept in an array, their members read and written through methods
// found on their own prototype and on those above it.
function Officer(name, might, wits) {
    this.name = name;
    this.might = might;
    this.wits = wits;
    this.merit = 0;
}

Officer.prototype.worth = function () { return this.might * 2 + this.wits; };
Officer.prototype.reward = function (amount) { this.merit += amount; return this.merit; };

function General(name, might, wits, troops) {
    this.name = name;
    this.might = might;
    this.wits = wits;
    this.merit = 0;
    this.troops = troops;
}

General.prototype.__proto__ = Officer.prototype;
General.prototype.command = function () { return this.worth() + this.troops / 100; };

function Marshal(name, might, wits, troops, armies) {
    this.name = name;
    this.might = might;
    this.wits = wits;
    this.merit = 0;
    this.troops = troops;
    this.armies = armies;
}

Marshal.prototype.__proto__ = General.prototype;
Marshal.prototype.lead = function () { return this.command() * this.armies; };

function main() {
    var staff = [];
    for (var i = 0; i < 300; i++) {
        if (i % 3 == 0) staff.push(new Officer("o" + i, i % 90, i % 70));
        else if (i % 3 == 1) staff.push(new General("g" + i, i % 80, i % 60, 1000 + i));
        else staff.push(new Marshal("m" + i, i % 70, i % 50, 2000 + i, 1 + i % 4));
    }
    var total = 0;
    for (var round = 0; round < 300; round++) {
        for (var k = 0; k < staff.length; k++) {
            var someone = staff[k];
            total += someone.worth() + someone.reward(round % 5);
            if (someone.troops != null) total += someone.command();
            if (someone.armies != null) total += someone.lead() + someone.armies;
        }
    }
    return Math.floor(total);
}

(typeof print == "function" ? print : __stdoutln__)(main());
