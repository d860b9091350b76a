/*
 * Ties the members of the metas to their JSON keys; renaming a key here stops existing documents
 * from filling that member.
 */
#include "services/resources/model_meta.h"

#include "base/json_fields.h"

void ModelShadow::fields(JsonFields& field) {
    field("texture", texture);
    field("projectorsize", projectorsize);
}

void ModelMeta::fields(JsonFields& field) {
    field("model", model);
    field("shadow", shadow);
    field("shadows", shadows);
    field("mat", mat);
}

void MatMeta::fields(JsonFields& field) { field("texture", texture); }
