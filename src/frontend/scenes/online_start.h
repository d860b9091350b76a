// What the title does with the game's servers once the local data are loaded: the configuration, developer
// mode, the story servers, the scenario patch, the store's SDK and the adverts. With no network every step
// fails quietly, and the game goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>

class AdsManager;

namespace OnlineStart {

/// Waits. `hint` shows a status text under the title.
void run(const std::function<void(const std::string& text)>& hint);

/// Puts an advert front in place, over these services, for the rest of the program.
void startAdverts(std::unique_ptr<AdsManager> ads);

}  // namespace OnlineStart
