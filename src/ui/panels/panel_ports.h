// Shows the game's messages, and asks its questions, on the panels of the registry.
#pragma once

#include "ports/messages.h"
#include "ports/plug.h"
#include "ports/questions.h"

class PanelPorts final : public ports::MessagesPort, public ports::QuestionsPort {
public:
    void msgbox(const std::string& text) override;
    void eventMsgbox(std::span<const std::string> texts, const std::string& picture) override;
    void talk(const DataHero& speaker, const std::string& text) override;
    void conversation(std::span<const TalksContent> turns) override;
    void story(const std::string& text) override;
    void statics(const DataStatics& statics) override;

    bool confirm(const std::string& text) override;
    int choose(std::span<const std::string> options) override;
    ports::ListAnswer pickFromList(const ports::ListQuestion& question) override;
    ZHANFU_RS captiveFate(const ProcZhanfuParam& offer) override;

private:
    ports::Plug<ports::MessagesPort> m_messages{*this};
    ports::Plug<ports::QuestionsPort> m_questions{*this};
};

/// Asks on the prisoners' dialog, and waits.
ZHANFU_RS askCaptiveFate(const ProcZhanfuParam& offer);
