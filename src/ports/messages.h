// What the game tells the player in a box. Every call waits until the player has clicked the box away.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/records/fwd.h"

/// One line of a talk.
struct TalkContent {
    const DataHero* hero = nullptr;
    std::string msg;
};

/// One speaker's turn in a conversation.
struct TalksContent {
    const DataHero* hero = nullptr;
    std::vector<std::string> msgs;
};

namespace ports {

class MessagesPort {
public:
    virtual ~MessagesPort() = default;

    virtual void msgbox(const std::string& text) = 0;
    /// The texts one after another, under the scenario's picture of that resource reference (none if empty).
    virtual void eventMsgbox(std::span<const std::string> texts, const std::string& picture) = 0;
    virtual void talk(const DataHero& speaker, const std::string& text) = 0;
    /// Two speakers face to face, taking turns.
    virtual void conversation(std::span<const TalksContent> turns) = 0;
    /// The scenario's introduction.
    virtual void story(const std::string& text) = 0;
    /// The record of a finished game.
    virtual void statics(const DataStatics& statics) = 0;

    void talks(std::span<const TalkContent> lines) {
        for (const TalkContent& line : lines) talk(*line.hero, line.msg);
    }
};

MessagesPort& messages();

}  // namespace ports
