// The colours, sizes and small habits that make all panels look and sound alike.
#pragma once

#include <string>
#include <string_view>

#include "base/translate.h"
#include "engine/core/color.h"
#include "ports/sound.h"
#include "state/records/fwd.h"

namespace style {

// From the palette.
inline constexpr engine::Color kInk = engine::Color::rgb(0x241c18);
inline constexpr engine::Color kSoftInk = engine::Color::rgb(0x6b5a48);  // captions on paper
inline constexpr engine::Color kPaper = engine::Color::rgb(0xf6ecd4);
inline constexpr engine::Color kLacquer = engine::Color::rgb(0x8f2a20);
inline constexpr engine::Color kGold = engine::Color::rgb(0xc9a256);
inline constexpr engine::Color kLightGold = engine::Color::rgb(0xf0d998);
inline constexpr engine::Color kJade = engine::Color::rgb(0x4f8f72);
inline constexpr engine::Color kVeil = engine::kBlack.withAlpha(0.35f);  // behind a dialog

inline constexpr float kSmallText = 22;
inline constexpr float kLargeText = 30;
inline constexpr float kGap = 12;

/// Panels are laid out for a screen of about 1280 x 720, and grow by this much where there is room.
inline constexpr float kScale = 1.3f;

/// What a dialog over the big map leaves free above its title, so as not to cover the top bar.
inline constexpr float kTopBarRoom = 66;

/// White for no force.
engine::Color colorOf(const DataGroup* force);

}  // namespace style

/// The text of a key in the player's language.
inline std::string tr(std::string_view key) { return Translate::Str(key); }

inline void playSound(EFFECT sound) { ports::sound().PlayEF(sound); }

/// The name of a record that may be missing.
template <class Record>
std::string nameOr(const Record* record, const char* missing = "") {
    return record ? record->Name() : missing;
}
