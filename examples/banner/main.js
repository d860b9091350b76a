// The Banner: the player raises the banner of the Han from the system menu, and after the third time the
// realm is won. While it flies, every officer that the player asks to join, joins.

var kGoal = 3;

function raised() {
    var count = Story.storage.raised;
    return count == null ? 0 : count;
}

function playerForce() {
    var forces = Story.GetGroups();
    for (var i = 0; i < forces.length; i++) {
        if (forces[i].isplayer == true) return forces[i];
    }
    return null;
}

// The panel does not outlast a load: the count in the storage does.
function showTally() {
    if (UI.GetWidget("tally/board") == null) UI.LoadWidget("ui.json");
    UI.GetWidget("tally/board/count").text = "Banners raised: " + raised() + " of " + kGoal;
}

// A staged scene where the player looks: fireworks, a cheer, and the ruler's word.
function raiseBanner() {
    var here = MAP.GetFocus();
    MAP.FocusTo(here, true);
    MAP.PlayEffect("firework", {xy: here, count: 3, async: false});
    MAP.BubbleTalk(here, "For the Han!");
    Story.storage.raised = raised() + 1;
    showTally();
    var force = playerForce();
    if (force != null) UI.Talk(force.masterid, "The banner flies! " + (kGoal - raised()) + " more to go.");
    return true;
}

RegGameHandler({
    OnStoryStart: function() {
        Story.storage.raised = 0;
        showTally();
        UI.MsgBox("", ["The Han is falling apart.",
                       "Raise its banner three times, and the realm will follow you."]);
    },
    OnStoryLoad: function() { showTally(); },
    ModifySysMenu: function(menu) {
        menu.push({id: 99, name: "Raise the banner", active: true, interactable: true,
                   callback: raiseBanner});
        return true;
    },
    CheckGameEnd: function() { return raised() >= kGoal ? 1 : -1; },
    CalcRecuitRate: function(recruiter, hero) { return raised() > 0 ? 1 : -1; },
});
