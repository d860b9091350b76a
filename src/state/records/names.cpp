#include "state/records/names.h"

#include "base/format.h"

const std::string& nameIn(const LanguageTexts& texts) {
    static const std::string none;
    const std::string* text = texts.find(kNameLanguage);
    return text ? *text : none;
}

std::string colored(int rgb, std::string_view text) {
    return strFormat("<color=#{0:X6}>{1}</color>", rgb, text);
}
