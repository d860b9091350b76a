#include "ports/windowless/windowless.h"

#include "ports/map.h"

namespace ports {

void resetWindowless() {
    map().CamMoveTo({}, false, 0);
    answers() = {};
    transcript().clear();
}

}  // namespace ports
