#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::DinoDoor {

/// A door far too small for its dinosaur, pulled up until it stretches tall enough: its picture
/// keeps its borders while its middle grows, its frame and handle follow, a creak loops while
/// pulling; let go early, it shrinks back; at 96 % it swings open and the dinosaur smiles.
class DinoDoorLevelController : public ControllerCopy {
public:
    /// The picture the door sprite is cut from (its pixels stand for the door texture).
    engine::AssetRef<engine::Sprite> smallDoorTexture;
    engine::Ref<engine::SpriteRenderer> doorRenderer;
    engine::Ref<engine::SpriteRenderer> openDoorRenderer;
    engine::Ref<engine::SpriteRenderer> handleRenderer;
    engine::Ref<engine::BoxCollider2D> doorHitArea;
    /// Four bars each: left, right, top, bottom.
    std::vector<engine::Ref<engine::SpriteRenderer>> outerFrameBars;
    std::vector<engine::Ref<engine::SpriteRenderer>> innerFrameBars;
    /// World units.
    float outerFrameThickness = 0.16f;
    float innerFrameThickness = 0.045f;
    /// Inner frame inset (world units) from the door's edges in x and y.
    engine::Vector2 innerFrameInset{0.18f, 0.22f};
    engine::Color outerFrameColor{0.3f, 0.16f, 0.1f, 1.0f};
    engine::Color innerFrameColor{0.23f, 0.12f, 0.08f, 1.0f};
    engine::Ref<engine::SpriteRenderer> seriousMouthRenderer;
    engine::Ref<engine::SpriteRenderer> smileRenderer;
    /// The door's area in the picture, in pixels: x, y, width, height.
    engine::Vector4 smallDoorSpriteRect{0.0f, 85.0f, 180.0f, 320.0f};
    /// Unstretched borders in pixels: left, bottom, right, top.
    engine::Vector4 doorBorderPixels{22.0f, 42.0f, 22.0f, 42.0f};
    /// Door width and height (world units) at start and fully stretched.
    engine::Vector2 initialDoorSize{1.42f, 2.5f};
    engine::Vector2 completedDoorSize{1.42f, 7.35f};
    /// World y of the door's bottom edge.
    float doorBottomY = -3.67f;
    /// Per second: how fast the shown height follows the wanted one.
    float dragSmoothing = 22.0f;
    /// Stretch fraction that wins.
    float completeThreshold = 0.96f;
    /// Handle x from the door's centre, and its height above the door's bottom unstretched and
    /// fully stretched (world units).
    float handleXOffset = 0.48f;
    float handleStartHeight = 1.35f;
    float handleEndHeight = 3.65f;
    /// Seconds from the win to the door opening, and from the smile to the completion.
    float openDelay = 0.15f;
    float completeDelay = 0.9f;
    /// Raised with the smile.
    engine::SceneEvent onLevelCompleteStarted;
    engine::AssetRef<engine::AudioClip> stretchLoopClip;
    engine::AssetRef<engine::AudioClip> openDoorClip;
    engine::AssetRef<engine::AudioClip> smileClip;
    engine::Ref<engine::Camera> cam;
    /// The sound source on the controller's own object.
    engine::Ref<engine::AudioSource> audioSource;
    bool isDragging = false;
    bool isComplete = false;
    /// Door top minus pointer y at the grab.
    float dragTopOffset = 0.0f;
    /// Shown and wanted door height.
    float currentHeight = 0.0f;
    float targetHeight = 0.0f;

    /// Stretch fraction of a door height (0 unstretched, 1 fully stretched).
    float StretchOf(float height) const;

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return openDelay + kSmileAfterOpen + completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return isComplete ? 1 : 0; }
    bool LevelDone() const override { return isComplete; }
    /// The door eases to its height frame by frame, not by tweens.
    float SettleSeconds() const override { return 1.0f; }

    static void Describe(engine::Schema<DinoDoorLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Seconds from the door opening to the smile.
    static constexpr float kSmileAfterOpen = 0.18f;
    void SetupSlicedDoorSprite();
    void SetupFrameSprites();
    static void SetupBars(std::vector<engine::Ref<engine::SpriteRenderer>>& bars,
                          const std::shared_ptr<engine::Sprite>& sprite, engine::Color color);
    void SetBarsActive(std::vector<engine::Ref<engine::SpriteRenderer>>& bars, bool active);
    void ApplyDoorSize(float height);
    void UpdateFrameBars(float width, float height);
    static void SetFrameRect(std::vector<engine::Ref<engine::SpriteRenderer>>& bars, float left, float right,
                             float bottom, float top, float thickness);
    static void SetBar(engine::SpriteRenderer* bar, engine::Vector2 center, engine::Vector2 size);
    engine::Vector3 MouseToWorld() const;
    void TryStartDrag(engine::Vector3 world);
    void UpdateDrag(engine::Vector3 world);
    void ReleaseDrag();
    void PlayStretchLoop();
    void StopStretchLoop();
    void PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip);
    void CompleteLevel();
};

}  // namespace Velmora::Trickset::DinoDoor
