/*
 * Lays children out in one row or one column with a single algorithm. The axis chosen by the
 * derived type's constructor indexes small two-element arrays, so the same code serves both
 * directions. ApplyLayout measures the total length, finds the aligned start, then places the
 * children one after another.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPlacement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using layout::SetChildAlongAxis;

void LinearLayoutGroup::ApplyLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*> children = layout::LaidOutChildren(*transform());
    if (children.empty()) return;
    const Rect r = self->rect();
    const int main = mainAxis_, cross = 1 - mainAxis_;
    const float inner[2] = {r.width - static_cast<float>(padding.horizontal()),
                            r.height - static_cast<float>(padding.vertical())};
    const float lead[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const float n = static_cast<float>(children.size());
    // The equal share after the gaps are taken out: 320 units, spacing 10 and 3 children give (320
    // - 20) / 3 = 100. It stops at zero when the gaps alone exceed the space.
    const float shared = std::max(0.0f, (inner[main] - spacing * (n - 1.0f)) / n);

    const auto sizeOf = [&](RectTransform* rt, int axis) {
        const float own = axis == 0 ? rt->rect().width : rt->rect().height;
        // Without control the expand flag has no effect, so with the default settings children
        // keep their own size.
        if (!control[axis]) return own;
        if (axis == main) return expand[axis] ? shared : own;
        return expand[axis] ? std::max(0.0f, inner[axis]) : own;
    };
    float total = 0.0f;
    for (RectTransform* rt : children) total += sizeOf(rt, main);
    total += spacing * (n - 1.0f);
    const int a = static_cast<int>(childAlignment);
    const float align[2] = {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
    // Only spare space is shared out. Children that are too long together start at the leading
    // padding and run past the far end, whatever the alignment.
    float pos = lead[main] + std::max(0.0f, inner[main] - total) * align[main];
    for (RectTransform* rt : children) {
        // Both sizes are read before either axis is placed, because placing re-anchors the child
        // and its own rectangle is the source of these sizes.
        const float along = sizeOf(rt, main), across = sizeOf(rt, cross);
        SetChildAlongAxis(*rt, main, pos, along);
        SetChildAlongAxis(*rt, cross, lead[cross] + std::max(0.0f, inner[cross] - across) * align[cross], across);
        pos += along + spacing;
    }
}

namespace {
// A template, because each derived type has its own Schema type; both therefore share the same
// field names.
template <typename T>
void DescribeLinear(Schema<T>& s) {
    s.template Base<Behaviour>();
    s.Field("padding", &LinearLayoutGroup::padding);
    s.Field("spacing", &LinearLayoutGroup::spacing);
    s.Field("childAlignment", &LinearLayoutGroup::childAlignment);
    s.Field("childControlWidth", &LinearLayoutGroup::childControlWidth);
    s.Field("childControlHeight", &LinearLayoutGroup::childControlHeight);
    s.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
    s.Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}
}  // namespace

void HorizontalLayoutGroup::Describe(Schema<HorizontalLayoutGroup>& s) { DescribeLinear(s); }
void VerticalLayoutGroup::Describe(Schema<VerticalLayoutGroup>& s) { DescribeLinear(s); }

}  // namespace engine
