#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine { template <typename T> class Schema; }

/// Two layout operations for an interface element, run by hand while building screens.
class GUITest : public engine::Behaviour {
public:
    /// The element's rectangle transform (its own when unset).
    engine::Ref<engine::RectTransform> t;
    /// Its parent's rectangle transform (the element's parent when unset).
    engine::Ref<engine::RectTransform> pt;

    /// Moves the anchors onto the element's own corners, keeping its rectangle (offsets become 0).
    /// Nothing without a parent rectangle; a parent of zero width or height is an error.
    void SetAnchors();
    /// Doubles the element's size delta.
    void SetWidthHeightAbove();

    static void Describe(engine::Schema<GUITest>& s);

private:
    void ResolveRects();
};
