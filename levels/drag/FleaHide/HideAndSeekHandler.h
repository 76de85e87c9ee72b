#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class TextMesh;
class Transform;
struct Bounds;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FleaHide {

class HeadInfo;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, pickTourch = 1, foundFlea = 2)

/// The flea hunt: up to two fleas are out at a time; they run their routes only while the glass
/// is held, and the glass's lens touching one catches it. Each catch counts on the board, the
/// flea flies off, and the next shows up at a free spot; the last catch completes the level.
class HideAndSeekHandler : public engine::Behaviour {
public:
    /// Layers the glass is picked on; spawn spots keep clear of them.
    engine::LayerMask componentsLayer;
    /// The fleas of the level.
    std::vector<engine::Ref<HeadInfo>> headInfos;
    /// Where the fleas stay; the camera's view without one.
    engine::Ref<engine::Collider2D> movementAreaCollider;
    /// Where a caught flea flies to; its own place without one.
    engine::Ref<engine::Transform> caughtTarget;
    engine::Ref<engine::TextMesh> capturedCounterText;
    /// Fleas out at once (at least 1).
    int simultaneousActiveHeads = 2;
    /// Seconds of one route leg, drawn between the two.
    float minMoveDuration = 0.75f;
    float maxMoveDuration = 1.5f;
    /// Tilt of the held glass, degrees.
    float dragTiltAngle = 25.0f;
    /// Glass position from the finger, world units.
    engine::Vector2 dragFingerOffset{0.0f, 1.2f};
    /// How far the glass may go below the banner-safe floor, world units.
    float bottomDragSlack = 0.75f;
    std::string moveSoundName = "pickTourch";
    std::string caughtSoundName = "foundFlea";
    /// "{0}/{1}": catches, then fleas in all; "{captured}" and "{total}" also work.
    std::string counterFormat = "{0}/{1}";
    /// Margin inside the movement area, world units.
    engine::Vector2 screenPadding{0.75f, 0.75f};
    /// Route points per flea, the spawn point included (at least 1).
    int pointsPerHead = 5;
    /// Seconds added to the caught sequence before the next flea.
    float spawnDelay = 0.3f;
    /// A catch drops the glass and holds input until the next flea shows up.
    bool stopInputDuringCaughtSequence = true;
    float caughtMoveDuration = 0.35f;     // seconds
    float caughtPopDownPercent = 0.1f;    // of the flea's full height
    float caughtPopDownDuration = 0.12f;  // seconds
    float caughtPauseDuration = 0.2f;     // seconds
    float exitDistance = 2.0f;            // world units beyond the view's edge
    float exitDuration = 0.35f;           // seconds
    /// Degrees a second.
    float dragTiltSpeed = 540.0f;
    /// Pointer movement a frame that counts as moving, pixels.
    float moveSoundPixelThreshold = 2.0f;
    /// Seconds still before the loop stops.
    float moveSoundStopDelay = 0.15f;

    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    engine::Vector3 lastMousePosition{0.0f, 0.0f, 0.0f};
    float selectedObjectHalfHeight = 0.0f;
    engine::Quaternion selectedObjectOriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isMoveSoundPlaying = false;
    float moveSoundStillTime = 0.0f;
    /// Fleas still to spawn.
    std::vector<engine::Ref<HeadInfo>> pool;
    std::vector<engine::Ref<HeadInfo>> activeHeads;
    engine::Ref<HeadInfo> lastSpawned;
    engine::Coroutine pendingSpawn;
    bool isInputBlockedForCaughtSequence = false;
    std::vector<engine::Vector3> routeBuffer;
    int totalHeadCount = 0;
    int capturedHeadCount = 0;
    /// The level's own completion is under way (the input gate alone says nothing: the hint
    /// picture and the no-network notice set it too).
    bool isCompleting = false;

    HideAndSeekHandler();

    engine::Camera* stepCamera() const;
    bool CanHeadsMove() const;
    engine::Vector3 GetRandomPointInsideScreen(const HeadInfo* headInfo) const;
    void HandleHeadCaught(HeadInfo* current);
    /// The counter's text for these numbers, by the level's format.
    std::string CounterText(int captured, int total) const;

    static void Describe(engine::Schema<HideAndSeekHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void PrepareHeads();
    void UpdateCapturedCounter();
    void FillActiveHeads();
    void SpawnNextHead();
    void SpawnNextHeadWithDelay(float delay);
    engine::Routine SpawnNextHeadRoutine(float delay);
    engine::Vector3 GetSpawnPointClearOfGlass(const HeadInfo* headInfo) const;
    void BuildMovementPoints(const HeadInfo* headInfo, engine::Vector3 startPosition,
                             std::vector<engine::Vector3>& pointsBuffer) const;
    engine::Bounds GetMovementBounds() const;
    engine::Bounds GetCameraWorldBounds() const;
    engine::Vector2 GetHeadExtents(const HeadInfo* headInfo) const;
    float GetCaughtPopDownDistance(const HeadInfo* headInfo) const;
    engine::Vector3 GetExitPoint(engine::Vector3 currentPosition) const;
    engine::Routine CompleteAfterDelay(float delay);
    void CompleteLevel();
    void MoveObject();
    engine::Vector3 MousePos() const;
    float GetSelectedObjectHalfHeight() const;
    void UpdateMoveSound(float pixelDeltaSqr);
    void StopMoveSound();
    void RotateTowards(float zAngle);
    void CancelDrag();
};

}  // namespace Velmora::Trickset::FleaHide
