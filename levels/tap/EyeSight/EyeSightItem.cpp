/*
 * Turns a letter's rotation into the direction it points and binds the letter's fields to scene
 * data.
 */
#include "levels/tap/EyeSight/EyeSightItem.h"

#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Velmora::Trickset::EyeSight {

EyeSightDirection DirectionOfRotation(int degrees) {
    // The remainder keeps the sign in C++, so 360 is added and the remainder taken again: -90
    // gives 270, Up, and 450 gives 90, Down.
    switch (((degrees % 360) + 360) % 360) {
        case 90: return EyeSightDirection::Down;
        case 180: return EyeSightDirection::Right;
        case 270: return EyeSightDirection::Up;
        // Takes 0 and also angles that are not quarter turns, such as 45.
        default: return EyeSightDirection::Left;
    }
}

void EyeSightItem::Describe(engine::Schema<EyeSightItem>& s) {
    s.Base<engine::Behaviour>();
    s.Field("direction", &EyeSightItem::direction);
    s.Field("eyeSightRenderer", &EyeSightItem::eyeSightRenderer);
    s.Field("greenCircle", &EyeSightItem::greenCircle);
    s.Field("redCross", &EyeSightItem::redCross);
    s.Field("originalColor", &EyeSightItem::originalColor);
}

}  // namespace Velmora::Trickset::EyeSight
