#pragma once
// Rows and columns: HorizontalLayoutGroup places the active children of its object side by side
// from the left, VerticalLayoutGroup one below the other from the top. Applied by the layout pass
// every frame (and by ApplyLayout), so children added from code fall into place.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

template <typename T> class Schema;

/// The shared row or column layout; use one of the two types below.
class LinearLayoutGroup : public Behaviour {
public:
    /// Space kept free inside the rectangle's edges (canvas units).
    RectOffset padding;
    /// Gap between neighbours (canvas units).
    float spacing = 0.0f;
    /// Where the children sit when they fill less than the rectangle.
    UiAnchor childAlignment = UiAnchor::UpperLeft;
    /// The group sets its children's width and height (else they keep their own).
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// With control: children share the whole length of the main axis and fill the cross axis
    /// (else the main axis keeps each child's own length).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    /// Positions and sizes the children now.
    void ApplyLayout();

protected:
    /// 0: a row (x is the main axis), 1: a column.
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}
    void OnEnable() override { ApplyLayout(); }

private:
    int mainAxis_;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    /// Data fields: the shared ones above.
    static void Describe(Schema<HorizontalLayoutGroup>& s);
};

/// Children one below the other, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    /// Data fields: the shared ones above.
    static void Describe(Schema<VerticalLayoutGroup>& s);
};

}  // namespace engine
