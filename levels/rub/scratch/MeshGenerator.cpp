/*
 * Builds a flat rectangle from four corners, listed clockwise from the top left, and two triangles
 * that share the diagonal from corner 0 to corner 2.
 */
#include "levels/rub/scratch/MeshGenerator.h"

namespace Rubwick::Tools {

engine::Mesh MeshGenerator::GenerateQuad(engine::Vector3 size, engine::Vector3 offset) {
    engine::Mesh m;
    const float z = -offset.z;
    m.vertices = {{-offset.x, size.y - offset.y, z},
                  {size.x - offset.x, size.y - offset.y, z},
                  {size.x - offset.x, -offset.y, z},
                  {-offset.x, -offset.y, z}};
    m.uv = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    m.triangles = {0, 1, 2, 2, 3, 0};
    m.colors.assign(4, engine::Color::white());
    return m;
}

}  // namespace Rubwick::Tools
