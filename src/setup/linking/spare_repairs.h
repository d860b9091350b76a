// Repairs for rarer damage, which loading does not run. A developer calls one on a linked game that needs it.
#pragma once

namespace Datacenter {

/// Heroes without a task who are stranded in another facility go home.
void temp_fix1();
/// Captives of an army that is gone go home, and are freed if it is their own force's.
void temp_fix_fulu_invalid_cur_before_link();
/// Heroes whose place names both an army and a facility are put in one of them.
void temp_pre_fix2();
/// Cities get a market price within its bounds, and months in which merchants come.
void temp_fix_shijia();
/// Production in a facility that is gone is given up.
void temp_fix_task_null();
/// Masters whose home belongs to another force move to a building of their own legion.
void temp_fix_master_fulu_back();
void temp_fix_guanzhi();
/// Captives without a legion join their force's first.
void temp_fix_fulu_subgroup();
/// Brotherhoods of more than four are dissolved.
void temp_fix_brother_over_3_befeore_link();
/// Computer legions whose order lacks its target get a new one.
void temp_fix_ai_subgroup_fangzhen();

// For particular old saves.
void temp_fix_group_4_targetid();
void temp_fix_group21_sb_fangzhen();
void temp_fix_debug_chenliu_to_group2();  // these two only in the editor
void temp_fix_debug_hulaoguan_to_group2();

/// Hands a building, and force 1's officers in it, to another force. It changes ids only: save and load after
/// it.
void change_group(int sheshiid, int new_group_id);

}  // namespace Datacenter
