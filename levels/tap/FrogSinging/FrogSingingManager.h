#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"
#include "levels/tap/FrogSinging/Frog.h"

namespace engine {
class Camera;
class Canvas;
class TextMesh;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FrogSinging {

/// The tune of frog numbers: each right frog in turn sings and moves the highlight on when its
/// song ends; a wrong frog starts the tune again; after the 20th step the level completes 0.7 s
/// later.
class FrogSingingManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> uICanvas;
    /// The level's own camera, lent to the interface canvas while the level runs (none: the
    /// canvas keeps its camera).
    engine::Ref<engine::Camera> wormCamera;
    /// One world text per shown step, in order.
    std::vector<engine::Ref<engine::TextMesh>> numberTexts;
    engine::Color enableColor = engine::Color::white();
    engine::Color disableColor = engine::Color::white();
    /// The next expected step.
    int currentIndex = 0;
    std::vector<int> numberSequence{101, 101, 777, 101, 101, 101, 777, 925, 101, 101,
                                    777, 925, 925, 925, 777, 777, 101, 101, 101, 777};

    void OnFrogClicked(int frogNumber, Frog* clickedFrog);

    static void Describe(engine::Schema<FrogSingingManager>& s);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateNumberDisplay();
    void WinGame();
    void ResetGame();
    engine::Routine WaitForSpriteRevert(Frog* frog);

    SelfDrag::CanvasCameraLease canvasLease_;
    engine::Ref<Frog> singer_;
    bool songEnded_ = false;
};

}  // namespace Velmora::Trickset::FrogSinging
