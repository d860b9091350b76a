// The shipped scenarios, for tests whose program depends on the packed database.
#pragma once

/// Starts a scenario of the packed database, on the whole map. Call `resetGameState` afterwards.
void startBuiltInStory(int id);
