#pragma once
// What both scratch engines do with a mask: hide their surface where it is full, and hand out
// a copy of it.
#include "engine/render/ScratchMask.h"
#include "engine/render/gl/Image.h"

namespace engine { class GameObject; }

namespace Rubwick::Core {

/// The sprite, mesh or interface image on `surface` is hidden where the mask is full.
void HideUnderMask(engine::GameObject& surface, engine::ScratchMask& mask);
/// The mask as RGBA, each texel's value in every channel.
engine::gl::Image MaskAsRgba(const engine::ScratchMask& mask);

}  // namespace Rubwick::Core
