// Models that have left the screen wait here for the next thing of their kind to come on.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/node.h"

class ModelPool {
public:
    /// Puts a waiting model of that name below `parent`, or else one from `load`. Null when that gives none.
    engine::Node* take(const std::string& name, engine::Node& parent,
                       const std::function<engine::NodePtr()>& load);
    /// Takes a model from `take` back.
    void give(engine::Node& model);

    int idleCount(const std::string& name) const;

    /// The model of a template, or an empty node, after a warning, when there is none.
    static engine::NodePtr loadTemplate(const std::string& path);

private:
    engine::NodePtr m_poolroot = engine::Node::create("pool");  // in no scene, so never drawn
};
