#pragma once

namespace engine {

/// Registers the rendering components under their data names ("Camera", "Renderer",
/// "SpriteRenderer", "SortingGroup", "SpriteMask") with their schemas, and the asset loaders:
/// Sprite from .png and .sprite.json files, gl::Texture from .png files. Safe to call repeatedly.
void RegisterRenderTypes();

}  // namespace engine
