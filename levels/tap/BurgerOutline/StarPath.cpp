/*
 * Gathers the outline's corners from the child transforms as world positions, before
 * KetchupBottle::Start reads them.
 */
#include "levels/tap/BurgerOutline/StarPath.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::BurgerOutline {

void StarPath::Describe(engine::Schema<StarPath>& s) {
    s.Base<engine::Behaviour>();
    s.Field("pathPoints", &StarPath::pathPoints);
}

void StarPath::Awake() {
    engine::Transform* t = transform();
    // Returning before the clear is what keeps the loaded points.
    if (t->childCount() < 2) return;
    pathPoints.clear();
    for (int i = 0; i < t->childCount(); ++i) pathPoints.push_back(t->GetChild(i)->position());
}

}  // namespace Velmora::Trickset::BurgerOutline
