/*
 * Connects a scratch mask to the component that shows its surface, and copies the mask out as a
 * picture.
 */
#include "levels/rub/scratch/MaskBinding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Rubwick::Core {

void HideUnderMask(engine::GameObject& surface, engine::ScratchMask& mask) {
    // Generic, as the three component types share only the field names used here; a missing
    // component is skipped.
    const auto hideUnder = [&](auto* shown) {
        if (!shown) return;
        shown->maskTexture = mask.texture();
        shown->invertMask = true;
    };
    hideUnder(surface.GetComponent<engine::SpriteRenderer>());
    hideUnder(surface.GetComponent<engine::MeshRenderer>());
    hideUnder(surface.GetComponent<engine::Image>());
}

engine::gl::Image MaskAsRgba(const engine::ScratchMask& mask) {
    engine::gl::Image image(mask.width(), mask.height());
    // Texel 2 with value 90 writes 90 to bytes 8 to 11.
    for (size_t i = 0; i < mask.texels().size(); ++i) std::fill_n(image.data() + i * 4, 4, mask.texels()[i]);
    return image;
}

}  // namespace Rubwick::Core
