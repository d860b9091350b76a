/*
 * Gives registered templates precedence over built-in models: Load consults the models only when
 * no template has the path, and a path found in neither reaches Make, which throws.
 */
#include "services/resources/prefab_manager.h"

#include "engine/model/model.h"
#include "services/resources/built_in.h"

namespace PrefabManager {

bool Exists(const std::string& path) {
    return factories<engine::NodePtr>().contains(path) || BuiltIn::model(path);
}

engine::NodePtr Load(const std::string& path) {
    if (!factories<engine::NodePtr>().contains(path)) {
        // The model gets the last path segment: "a/b" passes "b", and without a slash npos + 1
        // wraps to 0, so the whole path is passed.
        if (const auto model = BuiltIn::model(path))
            return model->instantiate(path.substr(path.rfind('/') + 1));
    }
    return Make<engine::NodePtr>(path);
}

}  // namespace PrefabManager
