/*
 * Ties the engine's path component to level data by giving its fields and curve types the names
 * used there.
 */
#include "framework/tweening/Path2DData.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/tween/Path2D.h"

void DescribePath2D(engine::Schema<engine::Path2D>& s) {
    s.Base<engine::Behaviour>();
    s.Field("points", &engine::Path2D::points);
    s.Field("useLocalSpace", &engine::Path2D::useLocalSpace);
    s.Field("pathType", &engine::Path2D::pathType);
    s.Field("closed", &engine::Path2D::closed);
    s.Field("resolution", &engine::Path2D::resolution);
}

void RegisterPath2DData() {
    // Registers the names only if PathType has no table yet, so a repeated call does not add them
    // twice.
    if (!engine::detail::FindEnumTable(typeid(engine::PathType)))
        engine::RegisterEnum<engine::PathType>(
            {{"Linear", engine::PathType::Linear}, {"CatmullRom", engine::PathType::CatmullRom}});
    // The describing function is passed in because it is a free function here, not a static
    // Describe of the component.
    engine::RegisterComponent<engine::Path2D>("Path2D", &DescribePath2D);
}
