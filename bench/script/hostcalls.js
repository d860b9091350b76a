// Records whose fields are handed to native functions: Math with one and two arguments, texts made from codes,
// arrays pushed and joined.
function city(i) {
    return {id: i, gold: i * 7919 % 5000, food: i * 104729 % 9000, troops: i * 31 % 700, code: 65 + i % 26};
}

function apart(a, b) {
    return Math.abs(a.troops - b.troops) + Math.round(Math.pow(a.gold - b.gold, 2) / 1000);
}

function main() {
    var cities = [];
    for (var i = 0; i < 400; i++) cities.push(city(i));
    var total = 0;
    for (var round = 0; round < 60; round++) {
        var codes = [];
        for (var k = 1; k < cities.length; k++) {
            var here = cities[k];
            var there = cities[k - 1];
            total += apart(here, there) + Math.ceil(here.food / 7) + Math.floor(there.gold / 3);
            total += Math.floor(Math.sqrt(here.food)) + Math.abs(here.gold - there.gold);
            codes.push(String.fromCharCode(here.code));
        }
        total += codes.join("").length + codes.length;
    }
    return total;
}

(typeof print == "function" ? print : __stdoutln__)(main());
