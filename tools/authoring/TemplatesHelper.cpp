/*
 * Registers the three name lists with the schema, each under its own member name.
 */
#include "tools/authoring/TemplatesHelper.h"

#include "engine/data/Schema.h"

void TemplatesHelper::Describe(engine::Schema<TemplatesHelper>& s) {
    s.Field("LevelNamesString", &TemplatesHelper::LevelNamesString);
    s.Field("LevelHints", &TemplatesHelper::LevelHints);
    s.Field("LevelWidgets", &TemplatesHelper::LevelWidgets);
}
