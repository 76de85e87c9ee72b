#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "levels/common/FrameRateCap.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Omnibay::Puzzle::DishWashing {
class EraseProgress;
class ScratchCard;
class ScratchCardManager;
}  // namespace Velmora::Omnibay::Puzzle::DishWashing

namespace Velmora::Trickset::MakeUpRemoval {

class Character;
class Cotton;
class Cucumber;
class FaceMask;
class HandWash;
class PimpleCream;
class Towel;
class WaterDropRemover;
class WaterShower;

/// The make-up removal stage: the tools of the seven steps, the heart after each, the completion.
/// While it runs the frame rate is 120 and the interface canvas draws through the level's camera;
/// both are given back when the level ends.
class MakeUpRemoverManager : public engine::Behaviour {
public:
    /// The gameplay interface canvas, found at start.
    engine::Ref<engine::Canvas> uICanvas;
    /// The level's camera (the gameplay camera when the data names none).
    engine::Ref<engine::Camera> makeUpRemovalCamera;
    engine::Ref<Character> makeUpCharacter;
    engine::Ref<Cotton> cotton;
    engine::Ref<HandWash> handWash;
    engine::Ref<Towel> towel;
    engine::Ref<WaterShower> waterShower;
    engine::Ref<PimpleCream> pimpleCream;
    engine::Ref<FaceMask> faceMask;
    /// Exactly two (checked at load).
    std::vector<engine::Ref<Cucumber>> cucumbers;
    engine::Ref<engine::GameObject> waterDropParticle;
    std::vector<engine::Ref<WaterDropRemover>> waterDropRemover;
    engine::Ref<Velmora::Omnibay::Puzzle::DishWashing::ScratchCardManager> scratchCardManager;
    engine::Ref<Velmora::Omnibay::Puzzle::DishWashing::ScratchCard> scratchCard;
    engine::Ref<Velmora::Omnibay::Puzzle::DishWashing::EraseProgress> eraseProgress;
    engine::Ref<engine::SpriteRenderer> faceBaseSprite;
    engine::Ref<engine::SpriteRenderer> heartObject;
    /// A heart animation is running.
    bool animateOneTime = false;

    static constexpr int kTargetFrameRate = 120;  // frames per second while the level runs
    static constexpr int kCucumberCount = 2;

    /// The heart fades in, pulses and fades out (1.5 s), then `callback` runs. Dropped, callback
    /// and all, while a heart runs (also from the callback of the one ending).
    void AnimateTheHeart(std::function<void()> callback);
    void OnCucumberPicked(const Cucumber* picked);
    void OnCucumberReleased(const Cucumber* released, bool isPlaced);
    bool CheckCucumberPlaced() const;
    /// The interface hides; 0.5 s later the level completes (once).
    void GameCompleted();
    void ActiveWaterDrop();
    bool IsWaterDropRemoved() const;
    void SpawnWaterDropParticle();
    /// The cucumbers the level can use: both, or none when the data has not exactly two.
    bool CucumbersUsable() const { return cucumbersUsable_; }

    static void Describe(engine::Schema<MakeUpRemoverManager>& s);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Common::FrameRateCap frameRate_;
    SelfDrag::CanvasCameraLease canvasCamera_;
    bool cucumbersUsable_ = false;
    bool completed_ = false;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
