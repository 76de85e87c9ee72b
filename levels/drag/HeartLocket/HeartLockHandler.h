#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HeartLocket {

/// A heart locket beside a photo: a tap on the locket opens or closes it; the photo, dragged into
/// the open locket within snapDistance of its spot, slides in and stays, else it slides home.
/// Closing the locket with the photo inside wins.
class HeartLockHandler : public engine::Behaviour {
public:
    /// Pops when the locket is toggled.
    engine::Ref<engine::Transform> locketTf;
    /// The closed and the open locket, each with a 2D collider; one shows at a time.
    engine::Ref<engine::GameObject> closedObject;
    engine::Ref<engine::GameObject> openObject;
    engine::Ref<engine::Transform> pictureTf;
    engine::Ref<engine::Collider2D> pictureCol;
    engine::Ref<engine::SpriteRenderer> pictureRenderer;
    /// The photo's spot in the open locket.
    engine::Ref<engine::Transform> targetTf;
    /// World units between the photo and its spot at which a release places it.
    float snapDistance = 0.5f;
    /// The photo's sorting order while it is dragged and moving.
    int dragSortingOrder = 100;
    /// Seconds of the slide into the locket and of the slide home.
    float snapDuration = 0.2f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    /// The pops: punch of this fraction of the base scale, over bounceDuration seconds.
    float bounceStrength = 0.25f;
    float bounceDuration = 0.3f;
    int bounceVibrato = 8;
    /// Clips under Sounds/Gameplay/; a blank name plays nothing.
    std::string openSfxName;
    std::string closeSfxName;
    std::string placeSfxName;
    /// Seconds from the win to the completion.
    float completeDelay = 0.5f;
    /// Raised at the win.
    engine::SceneEvent onLevelCompleting;
    /// Taken when the level starts.
    engine::Ref<engine::Collider2D> closedCol;
    engine::Ref<engine::Collider2D> openCol;
    engine::Vector3 locketBaseScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> pictureParent;
    engine::Vector3 pictureInitialLocalPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 pictureBaseScale{1.0f, 1.0f, 1.0f};
    int pictureBaseSortingOrder = 0;
    /// From the pointer to the photo, in pictureParent's space.
    engine::Vector3 dragOffsetLocal{0.0f, 0.0f, 0.0f};
    bool isLocketOpen = false;
    bool isPicturePlaced = false;
    bool isDraggingPicture = false;
    bool isLevelComplete = false;

    /// GameManager's main camera; none without the gameplay controller (no fallback).
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<HeartLockHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SetLocketOpen(bool open, bool playSfx);
    void HandlePointerDown();
    void BeginDragPicture(engine::Vector3 worldPoint);
    void DragPicture();
    void ReleasePicture();
    void ToggleLocket();
    void PopLocket();
    void BouncePicture();
    void RestorePictureSortingOrder();
    void PlayHaptic();
    void PlaySfx(const std::string& sfxName);
    void CompleteLevel();
    engine::Vector3 GetMouseWorldPoint() const;
    engine::Vector3 GetLocalPoint(engine::Vector3 worldPoint) const;
};

}  // namespace Velmora::Trickset::HeartLocket
