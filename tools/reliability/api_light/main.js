// A light abuse of the scripting API at every new turn: every method of Story, MAP, Control and Misc with
// each of a few wrong values, each result logged as JSON (330 calls a turn). The methods that wait for the
// player, or leave the game, are left out, so that meridox-drive can play it through its menus too.
// With CLEAR_STORAGE, the opening makes the same calls and clears the storage, and each turn first writes
// into the storage, then clears it again: in the game played on that write fails and ends the turn's
// handler, while in a loaded game the storage is an empty object again and the whole turn runs.
var CLEAR_STORAGE = false;

var all = function(x) { return true; };
var long = "y";
for (var i = 0; i < 10; i++) { long = long + long; }  // 1,024 characters
var values = [-1, 0, 1099511627776, "x", 99999, long];
var skip = {ExitStory: true, GetAsync: true, PostAsync: true, Sleep: true, ShowIndicator: true, FocusTo: true,
            BubbleTalk: true, BubbleText: true, PlayEffect: true, DoStartPK: true, DoStartSZ: true};
var calls = 0;

function logged(label, f) {
  calls = calls + 1;
  var text = "";
  try { text = JSON.stringify(f()); } catch (e) { text = "error"; }
  console.log(label + " " + text);
}

function once(o, kind) {
  var names = [];
  for (var k in o) { names.push(k); }
  for (var i = 0; i < names.length; i++) {
    var k = names[i];
    if (skip[k] == true) { continue; }
    var member = null;
    try { member = o[k]; } catch (e) { }
    if (typeof member != "function") { continue; }
    for (var j = 0; j < values.length; j++) {
      var v = values[j];
      logged(kind + "." + k, function() { return o[k](v); });
    }
  }
}

function abuse() {
  var before = calls;
  once(Story, "Story");
  once(MAP, "MAP");
  once(Control, "Control");
  once(Misc, "Misc");
  console.log("LIGHT turn calls=" + (calls - before));
}

RegGameHandler({
  OnStoryStart: function() {
    if (CLEAR_STORAGE == true) {
      abuse();
      Story.storage = 0;
    }
  },
  OnNewTurn: function() {
    if (CLEAR_STORAGE == true) { Story.storage.turn = 1; }
    abuse();
    if (CLEAR_STORAGE == true) { Story.storage = 0; }
  },
});
