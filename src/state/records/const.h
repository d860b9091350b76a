// The shared enumerations and fixed ids. Their names and numbers are part of the file formats.
#pragma once

#include "state/records/const/armies.h"
#include "state/records/const/forces.h"
#include "state/records/const/heroes.h"
#include "state/records/const/ids.h"
#include "state/records/const/places.h"
#include "state/records/const/skills.h"
#include "state/records/const/stories.h"
