#pragma once
// The 2D path component as level data names it ("Path2D"): its points and how they join.
namespace engine {
class Path2D;
template <typename T> class Schema;
}  // namespace engine

void DescribePath2D(engine::Schema<engine::Path2D>& s);
/// Registers "Path2D" and the PathType names ("Linear", "CatmullRom").
void RegisterPath2DData();
