#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/tap/EyeSight/EyeSightItem.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::EyeSight {

class DirectionalButtonController;

/// An eye-test chart: a pyramid of letters turned at random, one highlighted green; a button
/// answers which way it points. A right answer fills its ring and highlights another letter, a
/// wrong one flashes it red with a cross and a camera shake and resets the streak; five right in
/// a row complete the level.
class EyeSightManager : public engine::Behaviour {
public:
    /// The letter the chart is built from (kept inactive outside `spawnParent`).
    engine::Ref<EyeSightItem> letterTemplate;
    engine::Ref<engine::Transform> spawnParent;
    std::vector<engine::Ref<DirectionalButtonController>> directionalButtons;
    int rows = 6;
    /// Distance between letters and between rows (world units).
    float spacing = 1.0f;
    /// Scale from one row to the next.
    float sizeDecreaseFactor = 0.8f;
    engine::Color topColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color bottomColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Rotations drawn for the letters (degrees).
    std::vector<int> PossibleRotations{0, 90, 180, 270};
    engine::Ref<engine::GameObject> highlightedW;
    /// The current streak.
    int correctAnswers = 0;
    /// An answer is being shown.
    bool _isResolvingSelection = false;
    /// The feedback routine now running.
    engine::Coroutine feedbackRoutine;
    /// The letters in highlight order.
    std::vector<engine::Ref<engine::GameObject>> _highlightPool;
    int _highlightPoolIndex = 0;

    /// Builds the rows of letters under `spawnParent`.
    void BuildPyramid();
    /// Highlights the next letter of the pool and makes the buttons clickable.
    void HighlightNext();
    /// A button's answer.
    void HandleDirection(EyeSightDirection pressed);

    static void Describe(engine::Schema<EyeSightManager>& s);

protected:
    void Start() override;

private:
    void ShufflePool();
    void SetButtonsClickable(bool clickable);
    void RunFeedback(engine::Routine routine);
    engine::Routine RightAnswer(engine::Ref<EyeSightItem> item);
    engine::Routine WrongAnswer(engine::Ref<EyeSightItem> item);
};

}  // namespace Velmora::Trickset::EyeSight
