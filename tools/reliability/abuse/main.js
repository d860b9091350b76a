// A scenario script that abuses the whole scripting API when the game starts: every member of every object
// that it can reach is called with wrong arguments and written with wrong values, on live records and on
// records that it made and removed. Then it adds HEROES heroes, and looks its records over every turn.
// abused_game.py sets HEROES, EVERY_TURN, FEW, KIN and API_EVERY_TURN in a line before this one. With FEW,
// only the functions of Story, MAP and Control are called, each a few times with each wrong value, and with
// ids that are negative or ±2^63. With KIN, the heroes name each other (a father and a patron added after
// them, a mother before them, likes and hates both ways), and every other field of theirs is wrong at once.
// With API_EVERY_TURN, every turn calls every method and writes every property of a few objects of each
// kind with each wrong value once, and logs each result as JSON.

var fn = function() { return true; };
var all = function(x) { return true; };
var big = "x";
for (var i = 0; i < 17; i++) { big = big + big; }  // 131,072 characters
var gone = [];  // ids of records that were made and removed
var counts = {};
var calls = 0;
// Leaving the game, the web and waiting are not what this is about: a script may wait as long as it asks.
var skip = {ExitStory: true, GetAsync: true, PostAsync: true, Sleep: true};

function wrongValues() {
  var list = ["x", {}, [], fn, null, undefined, true, false, NaN, Infinity, -Infinity,
              9223372036854775807, -9223372036854775808, 2147483648, -2147483649, -1, 0, big, 99999, 1.5];
  for (var i = 0; i < gone.length; i++) { list.push(gone[i]); }
  return list;
}

function attempt(label, f) {
  if (counts[label] == null) { counts[label] = 0; }
  counts[label] = counts[label] + 1;
  calls = calls + 1;
  try { f(); } catch (e) { }
}

function callWith(o, k, label, real) {
  var values = wrongValues();
  for (var i = 0; i < values.length; i++) {
    var v = values[i];
    attempt(label, function() { o[k](v); });
    attempt(label, function() { o[k](v, v); });
    attempt(label, function() { o[k](v, v, v, v); });
    attempt(label, function() { o[k](real, v); });
    attempt(label, function() { o[k](real, real, v); });
    attempt(label, function() { o[k](v, real); });
  }
  attempt(label, function() { o[k](); });
}

function writeWith(o, k, label) {
  var values = wrongValues();
  for (var i = 0; i < values.length; i++) {
    var v = values[i];
    attempt(label, function() { var was = o[k]; o[k] = v; });
  }
}

// Every member that the object lists, a function or a property.
function abuse(o, kind, real) {
  if (o == null) { return; }
  var names = [];
  for (var k in o) { names.push(k); }
  for (var i = 0; i < names.length; i++) {
    var k = names[i];
    if (skip[k] == true) { continue; }
    var member = null;
    try { member = o[k]; } catch (e) { }
    if (typeof member == "function") { callWith(o, k, kind + "." + k, real); }
    else { writeWith(o, k, kind + "." + k); }
  }
}

function firstOf(list, n) {
  var r = [];
  for (var i = 0; i < list.length && i < n; i++) { r.push(list[i]); }
  return r;
}

function makeAndRemove() {
  var cities = Story.GetBuildings(all);
  attempt("make.AddHero", function() {
    var id = Story.AddHero({name_f: "Gone", name_l: "One", buildingid: cities[0].id});
    Story.DoHeroDie(id);
    gone.push(id);
  });
  attempt("make.AddFacility", function() {
    var f = Story.AddFacility(5, cities[0].groupid, MAP.GetRandomFreeXY(cities[0].xy, 3));
    if (f != null) { gone.push(f.id); Story.DelFacility(f.id); }
  });
  for (var c = 0; c < cities.length && c < 6; c++) {
    var city = cities[c];
    var officers = Story.GetHeros(function(h) { return h.buildingid == city.id && h.state == 3 && h.taskid == 0; });
    if (officers.length < 2) { continue; }
    attempt("make.DoAddArmy", function() {
      var id = Story.DoAddArmy({buildingid: city.id, heroids: [officers[0].id], xy: MAP.GetRandomFreeXY(city.xy, 3),
                                type: 0, weapon_land: 2, weapon_water: 10});
      if (id > 0) { Story.GetArmy(id).soldier = 1000; }
      if (c % 2 == 0 && id > 0) { Story.DoArmyDie(id); gone.push(id); }
    });
  }
  attempt("make.AddMapObject", function() { MAP.DelMapObject(MAP.AddMapObject({xy: cities[1].xy})); });
}

// A few calls of each function with each wrong value, and wrong ids beside real ones.
function callFew(o, kind) {
  var names = [];
  for (var k in o) { names.push(k); }
  var values = wrongValues();
  var ids = [-1, -5, -2147483648, 9223372036854775807, -9223372036854775808];
  for (var i = 0; i < names.length; i++) {
    var k = names[i];
    if (skip[k] == true) { continue; }
    var member = null;
    try { member = o[k]; } catch (e) { }
    if (typeof member != "function") { continue; }
    for (var j = 0; j < values.length; j++) {
      var v = values[j];
      attempt(kind + "." + k, function() { o[k](v); });
      attempt(kind + "." + k, function() { o[k](1, v, v); });
    }
    for (var j = 0; j < ids.length; j++) {
      var id = ids[j];
      attempt(kind + "." + k, function() { o[k](id, id); });
    }
  }
}

function abuseFew() {
  makeAndRemove();
  callFew(Story, "Story");
  callFew(MAP, "MAP");
  callFew(Control, "Control");
}

function abuseAll() {
  makeAndRemove();
  var cities = Story.GetBuildings(all);
  abuse(Story, "Story", 1);
  abuse(MAP, "MAP", cities[0].id);
  abuse(Control, "Control", 1);
  abuse(UI, "UI", 1);
  abuse(Misc, "Misc", 1);
  abuse(Ads, "Ads", 1);
  var heroes = firstOf(Story.GetHeros(all), 30);
  for (var i = 0; i < heroes.length; i++) { abuse(heroes[i], "Hero", heroes[i].id); }
  for (var i = 0; i < gone.length; i++) { abuse(Story.GetHero(gone[i]), "GoneHero", gone[i]); }
  var armies = Story.GetArmys(all);
  for (var i = 0; i < armies.length; i++) {
    abuse(armies[i], "Army", armies[i].id);
    abuse(armies[i].attr, "Army.attr", 1);
    abuse(armies[i].trans, "Army.trans", 1);
  }
  var groups = Story.GetGroups(all);
  for (var i = 0; i < groups.length && i < 12; i++) {
    abuse(groups[i], "Group", groups[i].id);
    abuse(Story.GetSubgroup(groups[i].id, 1), "Subgroup", groups[i].id);
  }
  for (var i = 0; i < cities.length && i < 20; i++) {
    abuse(cities[i], "Building", cities[i].id);
    abuse(cities[i].weapons, "Building.weapons", 1);
  }
  var facilities = firstOf(Story.GetFacilitys(all), 40);
  for (var i = 0; i < facilities.length; i++) { abuse(facilities[i], "Facility", facilities[i].id); }
  var items = firstOf(Story.GetItems(all), 10);
  for (var i = 0; i < items.length; i++) { abuse(items[i], "Item", items[i].id); }
  var relations = firstOf(Story.GetRelations(all), 20);
  for (var i = 0; i < relations.length; i++) { abuse(relations[i], "Relation", 1); }
  var unions = Story.GetUnionGroups(all);
  for (var i = 0; i < unions.length; i++) { abuse(unions[i], "Union", 1); }
  abuse(Story.GetFacilityInfo(5), "FacilityInfo", 5);
  abuse(MAP.GetTile(cities[0].xy), "Tile", 1);
  abuse(new GridXY(3, 4), "GridXY", 1);
  abuse(Story.storage, "storage", 1);
}

function addHeroes() {
  var cities = Story.GetBuildings(all);
  for (var i = 0; i < HEROES; i++) {
    var city = cities[i % cities.length];
    attempt("Story.AddHero(many)", function() {
      Story.AddHero({name_f: "H" + i, name_l: "N", buildingid: city.id, likeheros: [1, 2, i], hateheros: [3, i + 1],
                     fatherid: i % 500, tong_base: i % 100, like: i % 150});
    });
  }
}

// Heroes that name each other, with every other field wrong. Ids are given out in order, and a call that is
// refused takes none, so the next hero to come has the id after that of the last one who came.
function addKin() {
  var cities = Story.GetBuildings(all);
  var wrong = [NaN, Infinity, -Infinity, 9223372036854775807, -9223372036854775808, 2147483648, -1, 0, -5,
               99999, 1.5, "x", null, true];
  var next = Story.AddHero({name_f: "K", name_l: "N", buildingid: cities[0].id}) + 1;
  for (var i = 0; i < HEROES; i++) {
    var city = cities[i % cities.length];
    var w = wrong[i % wrong.length];
    attempt("Story.AddHero(kin)", function() {
      var me = next;
      next = Story.AddHero({name_f: "K" + i, name_l: "N", buildingid: city.id, fatherid: me + 1, motherid: me - 1,
                            followid: me + 1, likeheros: [me + 1, me - 1, me], hateheros: [me - 1, me + 1],
                            ayear: w, byear: w, dyear: w, blood: w, maxequipt: w, skillid: w, strategy: w,
                            like: w, yili: w, yexin: w, nature: w, tong_base: w, wu_base: w, male: w,
                            faceid: w}) + 1;
    });
  }
}

function logged(label, f) {
  attempt(label, function() {
    var text = "";
    try { text = JSON.stringify(f()); } catch (e) { text = "error"; }
    console.log(label + " " + text);
  });
}

// Each wrong value once in every method, alone and beside a real id, and in every property.
function abuseOnce(o, kind, real) {
  if (o == null) { return; }
  var names = [];
  for (var k in o) { names.push(k); }
  var values = wrongValues();
  for (var i = 0; i < names.length; i++) {
    var k = names[i];
    if (skip[k] == true) { continue; }
    var member = null;
    try { member = o[k]; } catch (e) { }
    var label = kind + "." + k;
    for (var j = 0; j < values.length; j++) {
      var v = values[j];
      if (typeof member == "function") {
        logged(label, function() { return o[k](v); });
        logged(label, function() { return o[k](real, v); });
      } else {
        logged(label, function() { o[k] = v; return o[k]; });
      }
    }
  }
}

function abuseEveryTurn() {
  var before = calls;
  var cities = Story.GetBuildings(all);
  abuseOnce(Story, "Story", 1);
  abuseOnce(MAP, "MAP", cities[0].id);
  abuseOnce(Control, "Control", 1);
  abuseOnce(UI, "UI", 1);
  abuseOnce(Misc, "Misc", 1);
  var kinds = [["Hero", Story.GetHeros(all)], ["Army", Story.GetArmys(all)], ["Group", Story.GetGroups(all)],
               ["Building", cities], ["Facility", Story.GetFacilitys(all)], ["Item", Story.GetItems(all)]];
  for (var i = 0; i < kinds.length; i++) {
    var some = firstOf(kinds[i][1], 3);
    for (var j = 0; j < some.length; j++) { abuseOnce(some[j], kinds[i][0], some[j].id); }
  }
  abuseOnce(MAP.GetTile(cities[0].xy), "Tile", 1);
  abuseOnce(Story.storage, "storage", 1);
  console.log("ABUSE turn calls=" + (calls - before));
}

function everyTurn() {
  var working = Story.GetHeros(function(h) { return h.state == 3 && h.loyalty < 90; });
  var armies = Story.GetArmys(function(a) { return a.soldier > 0; });
  var cities = Story.GetBuildings(function(b) { return b.gold > 100; });
  Story.storage = {seen: [working.length, armies.length, cities.length]};
}

RegGameHandler({
  OnNewTurn: function() {
    if (EVERY_TURN == true) { everyTurn(); }
    if (API_EVERY_TURN == true) { abuseEveryTurn(); }
  },
  OnStoryStart: function() {
    if (FEW == true) { abuseFew(); } else { abuseAll(); }
    if (KIN == true) { addKin(); } else { addHeroes(); }
    var lines = [];
    for (var k in counts) { lines.push(k + "=" + counts[k]); }
    console.log("ABUSE calls=" + calls + " " + lines.join(" "));
  },
});
