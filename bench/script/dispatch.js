// Events dispatched to handlers kept by name, each call handed on through helpers that call back what they
// are given, and methods that call one another through `this`.
function Dispatcher() {
    this.handled = 0;
    this.handlers = {};
}

Dispatcher.prototype.on = function (name, handler) { this.handlers[name] = handler; };
Dispatcher.prototype.emit = function (name, soldiers, bonus) {
    this.handled++;
    return this.handlers[name](soldiers, bonus);
};
Dispatcher.prototype.emitAll = function (names, soldiers) {
    var total = 0;
    for (var n = 0; n < names.length; n++) total += this.emit(names[n], soldiers, n);
    return total;
};

function each(list, visit) {
    var total = 0;
    for (var i = 0; i < list.length; i++) total += visit(list[i], i);
    return total;
}

function twice(step) {
    return function (value, index) { return step(step(value, index), index); };
}

function main() {
    var events = new Dispatcher();
    events.on("attack", function (soldiers, bonus) { return soldiers * 2 + bonus; });
    events.on("defend", function (soldiers, bonus) { return soldiers + bonus * 3; });
    events.on("retreat", function (soldiers) { return soldiers >> 1; });
    var names = ["attack", "defend", "retreat"];
    var list = [];
    for (var i = 0; i < 50; i++) list.push(i * 13 % 97);
    var total = 0;
    for (var round = 0; round < 1500; round++) {
        var name = names[round % 3];
        total += each(list, function (value, index) { return events.emit(name, value, index % 4); });
        total += each(list, twice(function (value, index) { return value + index; }));
        total += events.emitAll(names, round % 100);
        total = total % 1000003;
    }
    return total + events.handled;
}

(typeof print == "function" ? print : __stdoutln__)(main());
