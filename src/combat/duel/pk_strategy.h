// The stances of a duel.
#pragma once

enum class PK_STRATEGY { ATTACK = 0, DEFEND = 1, POW = 2 };
