// How the rules tell the player what has happened: the message list, message boxes, talks and the main board.
#pragma once

#include <string>
#include <string_view>

#include "base/translate.h"
#include "ports/messages.h"
#include "state/records/fwd.h"

namespace LogicHelper {

/// Adds a line that concerns this legion, if the player's settings show such lines. Without a legion, always.
void MsgListAdd(const DataSubGroup* legion, const std::string& text);

/// Shows the force and its present points on the main board.
void updateGroupBoard(const DataGroup& group);

/// Waits for a message box with the text of this key.
void showMessage(std::string_view key, const auto&... args) {
    ports::messages().msgbox(Translate::StrFormat(key, args...));
}

/// Waits while the hero says the text of this key.
void say(const DataHero& speaker, std::string_view key, const auto&... args) {
    ports::messages().talk(speaker, Translate::StrFormat(key, args...));
}

/// Whether it is the player's, and the legion that he commands himself. False for null.
bool isPlayerForce(const DataGroup* group);
bool isPlayerLegion1(const DataSubGroup* legion);

/// Has the force's totals counted again at the next `DataHelper::updateMetadata`. Null is ignored.
void markDirty(DataGroup* group);

}  // namespace LogicHelper
