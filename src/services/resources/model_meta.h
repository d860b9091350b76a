// The small JSON documents that describe a model, its material and its shadows.
#pragma once

#include <optional>
#include <string>

#include "base/table.h"

class JsonFields;

struct ModelShadow {
    std::string texture;        // "resource:<built-in path>.png", or the name of a scenario's picture
    float projectorsize = 0.f;  // the shadow's size for each unit of the object's scale

    void fields(JsonFields& field);
};

struct ModelMeta {
    std::string model;  // a template path (it contains "prefabs"), or the name of an OBJ file or resource
    std::optional<ModelShadow> shadow;
    Table<int, ModelShadow> shadows;  // by the object's turn in whole degrees; `shadow` serves the others
    std::string mat;                  // the name of a material meta, or of a ".png"

    void fields(JsonFields& field);
};

struct MatMeta {
    std::string texture;

    void fields(JsonFields& field);
};
