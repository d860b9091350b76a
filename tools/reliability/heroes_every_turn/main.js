// Adds 5,000 heroes when the game starts and at every new turn, so that the game grows by that much each turn.
function addMany() {
  for (var k = 0; k < 5000; k++) { Story.AddHero({name_f: "z", name_l: "" + k}); }
}
RegGameHandler({OnStoryStart: function() { addMany(); }, OnNewTurn: function() { addMany(); }});
