/*
 * Sets the log switches together, and passes a channel's finished line to the log behind its
 * prefix.
 */
#include "base/dbg.h"

namespace Dbg {

void Switches::setAll(bool on) {
    // A new channel's switch must be added here; the map drawing option is left out on purpose,
    // being no channel.
    for (bool* channel : {&ai_common_switch, &ai_neizheng_switch, &ai_junshi_switch, &ai_army_common_switch,
                          &ai_army_deletgate_switch, &task_log_switch, &event_log_switch, &pathcalc_switch,
                          &pk_switch, &sz_switch, &ks_switch})
        *channel = on;
}

void Channel::write(std::string_view text) const { Log::write(level, std::string(prefix).append(text)); }

}  // namespace Dbg
