// Run after the game has set up its objects and before the scenario's own scripts: the array and object
// functions of ECMAScript that the language itself lacks. As the language has no truthiness, a test function
// counts as passed only when it returns true.

Array.prototype.forEach = function (action) {
    for (var i = 0; i < this.length; i++) action(this[i], i, this);
};

Array.prototype.map = function (convert) {
    var result = [];
    for (var i = 0; i < this.length; i++) result.push(convert(this[i], i, this));
    return result;
};

Array.prototype.filter = function (test) {
    var result = [];
    for (var i = 0; i < this.length; i++) {
        if (test(this[i], i, this) === true) result.push(this[i]);
    }
    return result;
};

Array.prototype.some = function (test) {
    for (var i = 0; i < this.length; i++) {
        if (test(this[i], i, this) === true) return true;
    }
    return false;
};

Array.prototype.every = function (test) {
    for (var i = 0; i < this.length; i++) {
        if (test(this[i], i, this) !== true) return false;
    }
    return true;
};

Array.prototype.find = function (test) {
    for (var i = 0; i < this.length; i++) {
        if (test(this[i], i, this) === true) return this[i];
    }
    return null;
};

Array.prototype.reduce = function (combine, initial) {
    var i = 0;
    var total = initial;
    if (__args__.length < 2) {
        total = this[0];
        i = 1;
    }
    for (; i < this.length; i++) total = combine(total, this[i], i, this);
    return total;
};

Array.prototype.includes = function (value) {
    return this.indexOf(value) >= 0;
};

Array.isArray = function (value) {
    return value instanceof Array;
};

Object.keys = function (object) {
    var names = [];
    for (var name in object) names.push(name);
    return names;
};
