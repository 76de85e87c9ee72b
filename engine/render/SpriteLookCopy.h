#pragma once
// A second sprite renderer drawn the way another one is: for an overlay that cross-fades over a
// picture (a new look fading in above the old) without losing its masking or sorting.
#include <memory>

namespace engine {

class GameObject;
class Sprite;
class SpriteRenderer;

/// Adds a SpriteRenderer to `to` showing `sprite` drawn as `from` is: its material (mask texture,
/// inverted mask, texture offset and scale), sorting layer, sorting order plus `orderAbove`, flips,
/// mask interaction, draw mode and size. Its colour is white at `alpha` (0..1). Null, with one
/// logged error, when `to` already has a sprite renderer.
SpriteRenderer* AddSpriteLookCopy(GameObject& to, const SpriteRenderer& from, std::shared_ptr<Sprite> sprite,
                                  int orderAbove, float alpha);

}  // namespace engine
