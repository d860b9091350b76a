// The log channels, one for each area of the game. A channel that is off does not format its line.
#pragma once

#include <string_view>

#include "base/log.h"

namespace Dbg {

struct Switches {
    /// Turns every channel on, as in the editor, or off, as everywhere else.
    void setAll(bool on);

    bool ai_common_switch = false;
    bool ai_neizheng_switch = false;
    bool ai_junshi_switch = false;
    bool ai_army_common_switch = false;
    bool ai_army_deletgate_switch = false;
    bool task_log_switch = false;
    bool event_log_switch = false;
    bool pathcalc_switch = false;
    bool pk_switch = false;
    bool sz_switch = false;
    bool ks_switch = false;

    /// No channel: in the editor, the map draws the links between the AI's buildings.
    bool draw_aibuilding_neigbour_line = false;
};

inline Switches Inst;

struct Channel {
    std::string_view prefix;
    bool Switches::* enabledBy = nullptr;  // none: always on
    Log::Level level = Log::Level::Info;

    /// Ask first where the arguments themselves are dear to make.
    bool on() const { return !enabledBy || Inst.*enabledBy; }

    /// Without arguments the text is written as it stands; with them it is a pattern for strFormat.
    template <class... Args>
    void operator()(std::string_view text, const Args&... args) const {
        if (!on()) return;
        if constexpr (sizeof...(Args) == 0) write(text);
        else write(strFormat(text, args...));
    }

    void write(std::string_view text) const;
};

inline constexpr Channel TurnLog{"[Turn] "};
inline constexpr Channel ActionLog{"[ACTION] "};
inline constexpr Channel AIABOrderLog{"[ORDER] "};
inline constexpr Channel ArmyLog{"[ARMY] ", &Switches::ai_army_common_switch};
inline constexpr Channel AICommonLog{"[COM] ", &Switches::ai_common_switch};
inline constexpr Channel AINeizhenglog{"<color=#003300>[NZ] </color>", &Switches::ai_neizheng_switch};
inline constexpr Channel AIJunshilog{"<color=#cc3300>[JUNSHI] </color>", &Switches::ai_junshi_switch};
inline constexpr Channel AIArmyDelegatelog{"<color=#6600cc>[DELE] </color>",
                                           &Switches::ai_army_deletgate_switch};
inline constexpr Channel TaskLog{"[TASK] ", &Switches::task_log_switch};
inline constexpr Channel PathCalclog{"[PATH] ", &Switches::pathcalc_switch};
inline constexpr Channel PkLog{"[PK] ", &Switches::pk_switch};
inline constexpr Channel SzLog{"[SZ] ", &Switches::sz_switch};
inline constexpr Channel EventLog{"[EVENT] ", &Switches::event_log_switch};
inline constexpr Channel KsLog{"<color=#ffff00>[KS]</color>: ", &Switches::ks_switch};
inline constexpr Channel DBCheckLog{"", &Switches::task_log_switch, Log::Level::Error};

}  // namespace Dbg
