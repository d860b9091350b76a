// The canvas and every kind of widget, for the source file of a panel. docs/widgets.md is the guide.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/skin.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
