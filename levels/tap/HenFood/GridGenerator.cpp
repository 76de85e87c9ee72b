/*
 * Lays grain copies in rows and columns, starting from the position of a reference sprite. The
 * scene data supplies the grid's size, spacing and prefab through Describe, and GenerateGrid reads
 * them on each call. HenMover reads rows, columns, spacing and originRenderer from the same
 * object.
 */
#include "levels/tap/HenFood/GridGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::HenFood {

void GridGenerator::Describe(engine::Schema<GridGenerator>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rows", &GridGenerator::rows);
    s.Field("columns", &GridGenerator::columns);
    s.Field("spacing", &GridGenerator::spacing);
    s.Field("isDualSpace", &GridGenerator::isDualSpace);
    s.Field("spacingX", &GridGenerator::spacingX);
    s.Field("spacingY", &GridGenerator::spacingY);
    s.Field("grainPrefab", &GridGenerator::grainPrefab);
    s.Field("originRenderer", &GridGenerator::originRenderer);
}

void GridGenerator::GenerateGrid() {
    if (!grainPrefab || !originRenderer) return;
    const engine::Vector3 o = originRenderer->transform()->position();
    const float across = isDualSpace ? spacingX : spacing;
    const float up = isDualSpace ? spacingY : spacing;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Columns run along x and rows along y: from an origin of (-2, -2) with spacing 1, row
            // 1, column 3 lands at (1, -1). The origin's z is dropped.
            const engine::Vector3 at(o.x + across * static_cast<float>(column), o.y + up * static_cast<float>(row), 0.0f);
            engine::Instantiate(grainPrefab.get(), at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
        }
}

}  // namespace Velmora::Trickset::HenFood
