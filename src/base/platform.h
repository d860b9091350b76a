// Facts about where the program runs. A program's `main`, or a test, injects them; nothing else can.
#pragma once

#include <filesystem>
#include <string>

/// The release channels.
namespace APPChannel {

inline constexpr char AndroidTest[] = "androidtest";
inline constexpr char STORE_B[] = "store_b";
inline constexpr char QUVO[] = "quvo";
inline constexpr char STORE_C[] = "store_c";
inline constexpr char PC_TEST[] = "pctest";
inline constexpr char STORE_D[] = "store_d";
inline constexpr char EDITOR[] = "editor";
inline constexpr char UNKNOWN[] = "unknown";

}  // namespace APPChannel

namespace Platform {

enum class System { Linux, Windows, Android, IOS };

int detectProcessorCount();

struct Facts {
    System system = System::Linux;
    std::string channel = APPChannel::UNKNOWN;
    bool editor = false;  // set by the developers' own program only
    int processorCount = detectProcessorCount();
};

const Facts& facts();
/// Also turns the log channels on in the editor, and off elsewhere.
void setFacts(Facts facts);

bool inEditor();
bool isMobile();

/// Where the player's files are kept: $XDG_DATA_HOME/meridox or ~/.local/share/meridox, unless it is set.
const std::filesystem::path& dataDir();
void setDataDir(const std::filesystem::path& folder);

}  // namespace Platform
