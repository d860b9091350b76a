// The notices that the store's release must show, in the player's language.
#pragma once

#include <string>

#include "base/translate.h"

struct Notice {
    std::string title;
    std::string content;
};

namespace Notices {

/// Raise it with every change of the policy, and each player is asked again.
inline constexpr int kPrivacyVersion = 1;

inline Notice privacyPolicy() {
    return {Translate::Str("NOTICE.PRIVACY"), Translate::Str("NOTICE.PRIVACY_TEXT")};
}

inline Notice permissions() {
    return {Translate::Str("NOTICE.PERMISSIONS"), Translate::Str("NOTICE.PERMISSIONS_TEXT")};
}

inline Notice ageRating() { return {Translate::Str("SYS.AGE_RATING"), Translate::Str("NOTICE.AGE_TEXT")}; }

}  // namespace Notices
