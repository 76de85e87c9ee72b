#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DogFold {

/// Clip names of the level.
TRICKSET_ENUM(SFX, paperFold = 0, dogBow = 1)

/// Counts the folds of the paper; the fourth barks, grows the heart and completes the level
/// 1.5 s later.
class DogFoldManager : public engine::Behaviour {
public:
    /// Folds made so far.
    int DogCount = 0;
    /// Scale 0 until the end.
    engine::Ref<engine::GameObject> dogHeart;
    /// The canvas of the paper stages.
    engine::Ref<engine::Canvas> stepCanvas;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    /// One fold; the fourth finishes the dog.
    void LevelComplete();

    static void Describe(engine::Schema<DogFoldManager>& s);

protected:
    void Start() override;
};

/// One fold step on the canvas: its stage pops in (0.5 s wait, 0.5 s grow) when the step is
/// shown, and once it has, a click folds it into the next stage.
class DogPaperClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// Shown when this step is folded (the next stage; may be empty).
    engine::Ref<engine::GameObject> DogPaper;
    /// The stage shown while this step waits (may be empty).
    engine::Ref<engine::GameObject> otherDogPaper;
    /// Given to DogPaperImage when folded (may be empty).
    engine::AssetRef<engine::Sprite> changeSprite;
    engine::Ref<engine::Image> DogPaperImage;
    engine::Ref<DogFoldManager> dogFoldManager;
    /// The stage has popped in.
    bool isclickable = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::Schema<DogPaperClick>& s);

protected:
    void OnEnable() override;

private:
    engine::Vector3 restScale_{1.0f};
    bool restScaleTaken_ = false;
};

}  // namespace Velmora::Trickset::DogFold
