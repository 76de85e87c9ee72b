#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

template <typename T> class Schema;

/// Layout settings of one UI element for the layout group of its parent.
class LayoutElement : public Behaviour {
public:
    /// While enabled and true, the parent's layout group leaves this element where it is.
    bool ignoreLayout = false;

    /// True when `go` carries an enabled LayoutElement that ignores layout.
    static bool Ignores(const GameObject* go);

    /// Data fields: ignoreLayout.
    static void Describe(Schema<LayoutElement>& s);
};

}  // namespace engine
