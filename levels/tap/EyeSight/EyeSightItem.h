#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Image;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::EyeSight {

/// Which way a letter points (and a button answers).
TRICKSET_ENUM(EyeSightDirection, Up = 0, Right = 1, Down = 2, Left = 3)

/// The way a letter turned by `degrees` about z points: 0 Left, 90 Down, 180 Right, 270 Up.
EyeSightDirection DirectionOfRotation(int degrees);

/// One letter of the chart.
class EyeSightItem : public engine::Behaviour {
public:
    EyeSightDirection direction = EyeSightDirection::Up;
    engine::Ref<engine::SpriteRenderer> eyeSightRenderer;
    /// The right-answer ring, drawn by its fill amount.
    engine::Ref<engine::Image> greenCircle;
    /// The wrong-answer cross, hidden but while a wrong answer shows.
    engine::Ref<engine::Image> redCross;
    /// The colour the chart gave the letter.
    engine::Color originalColor = engine::Color::white();

    static void Describe(engine::Schema<EyeSightItem>& s);
};

}  // namespace Velmora::Trickset::EyeSight
