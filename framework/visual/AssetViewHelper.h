#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// Steps through a list of pictures, forward or back, wrapping around, showing the current one on
/// an interface image or a sprite renderer. A step that would land outside the list (an empty
/// list, or an index set outside it) does nothing.
class AssetViewHelper : public engine::Behaviour {
public:
    /// Show on `image` rather than on `sprite`.
    bool isImage = false;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Image> image;
    /// Index of the picture shown.
    int currentIndex = 1;
    std::vector<engine::AssetRef<engine::Sprite>> spriteList;

    /// The next picture (after the last, the first).
    void ShowNextElement();
    /// The previous picture (before the first, the last).
    void ShowPreviousElement();

    static void Describe(engine::Schema<AssetViewHelper>& s);

private:
    /// Makes `index` current and shows it, when it lies inside the list.
    void ShowAt(int index);
};

}  // namespace Velmora::Trickset
