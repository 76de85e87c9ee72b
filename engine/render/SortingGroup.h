#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

template <typename T> class Schema;

/// Makes every renderer on its object and below sort as one unit at this group's sorting layer
/// and order (and its position for distance ties); inside, renderers sort by their own keys.
/// Groups nest. Only enabled groups count.
class SortingGroup : public Behaviour {
public:
    /// Sorting layer by name (an unknown name sorts as "Default").
    std::string sortingLayerName = "Default";
    /// Order inside the sorting layer; higher draws later.
    int sortingOrder = 0;

    /// Rank of sortingLayerName in ProjectSettings.
    int sortingLayerRank() const;

    static void Describe(Schema<SortingGroup>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    unsigned long long seq_ = 0;  // enabling order, for stable sorting
};

}  // namespace engine
