/*
 * Turns every message box, talk and story into transcript entries and returns at once, so no text
 * waits for a reader.
 */
#include "ports/messages.h"

#include "ports/plug.h"
#include "ports/windowless/transcript.h"
#include "state/records/hero.h"

namespace ports {
namespace {

class WindowlessMessages final : public MessagesPort {
    void msgbox(const std::string& text) override { note({"msgbox", text}); }

    void eventMsgbox(std::span<const std::string> texts, const std::string&) override {
        // One entry per text: three texts give three entries, an empty span none.
        for (const std::string& text : texts) note({"eventMsgbox", text});
    }

    void talk(const DataHero& speaker, const std::string& text) override {
        note({.what = "talk", .text = text, .id = speaker.id});
    }

    void conversation(std::span<const TalksContent> turns) override {
        // Lines stay in speaking order, and each carries its turn's hero, who must not be null
        // where there is text.
        for (const TalksContent& turn : turns) {
            for (const std::string& text : turn.msgs)
                note({.what = "conversation", .text = text, .id = turn.hero->id});
        }
    }

    void story(const std::string& text) override { note({"story", text}); }
    void statics(const DataStatics&) override { note({"statics"}); }
};

}  // namespace

MessagesPort& messages() {
    static WindowlessMessages windowless;
    return Plug<MessagesPort>::currentOr(windowless);
}

}  // namespace ports
