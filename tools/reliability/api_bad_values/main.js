// Calls the whole scripting API with bad values at every new turn, as the opening does once, and logs each
// result as JSON: every method of Story, MAP, Control, UI and Misc, of two records of each kind, of a few
// armies' strengths and of a tile, alone and beside a real id, with negative, zero and huge numbers, texts
// where numbers belong, ids of nothing, a long text, an object, an array, null and a fraction; every property
// written with each of them; a custom-UI document loaded and widened; ranges and paths across the map.
// Writing every property of Story writes its storage too, and the last wrong value clears it. With
// STORAGE_FIRST, each turn first counts itself in the storage: in the game played on that fails, as the
// storage is cleared, and ends the turn's handler at once; a game saved and loaded has an empty storage, so
// its first turn runs whole, and clears the storage again.
var STORAGE_FIRST = false;

var all = function(x) { return true; };
var long = "z";
for (var i = 0; i < 12; i++) { long = long + long; }  // 4,096 characters
var values = [-1, -2147483648, 0, 1000000000000000, 9007199254740992, "7", "abc", 99999, long, {}, [], null,
              1.5];
// Leaving the game, the web and waiting are not what this is about: a script may wait as long as it asks.
var skip = {ExitStory: true, GetAsync: true, PostAsync: true, Sleep: true};
var calls = 0;

function logged(label, f) {
  calls = calls + 1;
  var text = "";
  try { text = JSON.stringify(f()); } catch (e) { text = "error " + e.message; }
  console.log(label + " " + text);
}

function callAll(o, kind, real) {
  if (o == null) { return; }
  var names = [];
  for (var k in o) { names.push(k); }
  for (var i = 0; i < names.length; i++) {
    var k = names[i];
    if (skip[k] == true) { continue; }
    var member = null;
    try { member = o[k]; } catch (e) { }
    for (var j = 0; j < values.length; j++) {
      var v = values[j];
      if (typeof member == "function") {
        logged(kind + "." + k, function() { return o[k](v); });
        logged(kind + "." + k, function() { return o[k](real, v); });
      } else {
        logged(kind + "." + k, function() { o[k] = v; return o[k]; });
      }
    }
  }
}

function firstOf(list, n) {
  var r = [];
  for (var i = 0; i < list.length && i < n; i++) { r.push(list[i]); }
  return r;
}

function acrossTheMap(cities) {
  var from = cities[0].xy;
  var to = cities[cities.length - 1].xy;
  for (var j = 0; j < values.length; j++) {
    var v = values[j];
    logged("MAP.GetRange", function() {
      return MAP.GetRange({from: from, max_radius: v, min_radius: 2}).length;
    });
    logged("MAP.GetRange", function() { return MAP.GetRange({from: v, max_radius: 12}); });
    logged("MAP.PathFinding", function() { return MAP.PathFinding({from: from, to: v}); });
  }
  logged("MAP.GetRange", function() { return MAP.GetRange({from: from, max_radius: 400}).length; });
  logged("MAP.PathFinding", function() { return MAP.PathFinding({from: from, to: to}).length; });
}

function widgets() {
  var root = null;
  logged("UI.LoadWidget", function() { root = UI.LoadWidget("panel.json"); return root; });
  for (var j = 0; j < values.length; j++) {
    var v = values[j];
    logged("UI.AddWidget", function() {
      return UI.AddWidget(root, "panel/board", {type: "text", name: v, text: v});
    });
    logged("UI.GetWidget", function() { return UI.GetWidget(v); });
  }
}

function turn() {
  var before = calls;
  if (STORAGE_FIRST == true) { Story.storage.turns = (Story.storage.turns || 0) + 1; }
  var cities = Story.GetBuildings(all);
  callAll(Story, "Story", 1);
  callAll(MAP, "MAP", cities[0].id);
  callAll(Control, "Control", 1);
  callAll(UI, "UI", 1);
  callAll(Misc, "Misc", 1);
  acrossTheMap(cities);
  widgets();
  var kinds = [["Hero", Story.GetHeros(all)], ["Army", Story.GetArmys(all)], ["Group", Story.GetGroups(all)],
               ["Building", cities], ["Facility", Story.GetFacilitys(all)], ["Item", Story.GetItems(all)],
               ["Relation", Story.GetRelations(all)]];
  for (var i = 0; i < kinds.length; i++) {
    var some = firstOf(kinds[i][1], 2);
    for (var j = 0; j < some.length; j++) { callAll(some[j], kinds[i][0], some[j].id); }
  }
  var armies = firstOf(Story.GetArmys(all), 3);
  for (var i = 0; i < armies.length; i++) { callAll(armies[i].attr, "Army.attr", 1); }
  callAll(MAP.GetTile(cities[0].xy), "Tile", 1);
  console.log("BAD turn calls=" + (calls - before));
}

RegGameHandler({
  OnStoryStart: function() { turn(); },
  OnStoryLoad: function() { logged("OnStoryLoad storage", function() { return Story.storage; }); },
  OnNewTurn: function() { turn(); },
});
