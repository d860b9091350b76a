/*
 * Turns stored text into what the player reads. The text table is asked only when the player's
 * language differs from the stored one.
 */
#include "state/records/names.h"

#include "base/strings.h"
#include "base/translate.h"

const std::string& nameIn(const LanguageTexts& texts) {
    // Static, so that the reference returned for a missing entry outlives the call.
    static const std::string none;
    const std::string* text = texts.find(kNameLanguage);
    return text ? *text : none;
}

std::string shown(std::string_view stored) {
    return Translate::Language() == kNameLanguage ? std::string(stored) : Translate::Str(stored);
}

std::string shownOnOneLine(std::string_view stored) { return Strings::oneLine(shown(stored)); }

std::string shownIn(const LanguageTexts& texts) {
    const std::string* own = texts.find(Translate::Language());
    // An entry that is present but empty counts as missing.
    return own && !own->empty() ? *own : shown(nameIn(texts));
}

std::string colored(int rgb, std::string_view text) {
    return strFormat("<color=#{0:X6}>{1}</color>", rgb, text);
}
