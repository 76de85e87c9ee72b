#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"
#include "levels/selfdrag/templates/selfdrag/WalkInQueue.h"

namespace engine { class Canvas; }

namespace Velmora::Trickset::PhotoAlbum {

/// Clip names of the level.
TRICKSET_ENUM(SFX, Photo, Photo2)

TRICKSET_ENUM(PhotoAlbumType, A = 0, B, C, D, E, F, G, H)

class PhotoAlbumManager;

/// A visitor: the photo of its younger self (same type) lands in its hands.
class OldCharacter : public engine::Behaviour {
public:
    PhotoAlbumType photoAlbumType = PhotoAlbumType::A;
    /// What the photos touch.
    engine::Ref<engine::BoxCollider2D> boxCollider;
    /// The picture that receives the photo.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> mouthRenderer;
    engine::AssetRef<engine::Sprite> happyMouthSprite;

    static void Describe(engine::Schema<OldCharacter>& s);
};

/// A childhood photo: every release sends it back to the table (0.5 s); touching the visitor of
/// its own type, held or not, places it for good.
class CharacterPhoto : public SelfDragItem, public engine::IPhysicsCallbacks {
public:
    CharacterPhoto()
        : SelfDragItem({.pressOrder = 10, .pickClip = "Photo", .camera = SelfDragCamera::Given, .returnSeconds = 0.5f,
                        .restoreOrderFirst = false}) {}

    engine::Ref<PhotoAlbumManager> manager;
    PhotoAlbumType photoAlbumType = PhotoAlbumType::A;
    engine::Ref<engine::SpriteRenderer> characterPhoto;
    bool _isPlaced = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    static void Describe(engine::Schema<CharacterPhoto>& s);

protected:
    void Start() override;
};

/// Old people walk in one at a time; each leaves 1.5 s after its childhood photo has landed in
/// its hands, and the level completes once the last one has gone.
class PhotoAlbumManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<engine::Canvas> uICanvas;
    engine::Ref<engine::Camera> photoAlbumCamera;
    engine::Ref<CharacterPhoto> characterTemplate;
    /// One per photo, each named after its type.
    std::vector<engine::AssetRef<engine::Sprite>> characterSprites;
    std::vector<engine::Ref<engine::Transform>> photoSpawnPoints;
    std::vector<engine::Ref<engine::GameObject>> oldCharacterTemplates;
    engine::Ref<engine::GameObject> currentSpawnCharacter;
    int currentCharacterIndex = 0;

    /// The next visitor walks in, or after the last the level completes.
    void SpawnNextCharacter();
    /// A photo has landed on the visitor on stage: it leaves 1.5 s later.
    void PhotoPlaced();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override { return finished_; }
    float CompletionSeconds() const override { return 0.5f; }

    static void Describe(engine::Schema<PhotoAlbumManager>& s);

protected:
    void Start() override;
    void OnDestroy() override { lease_.Release(); }

private:
    void SpawnPhotos();
    static constexpr float kLeaveDelay = 1.5f;  // unscaled seconds after the photo lands
    WalkInQueue queue_{{.fixedSpawn = true, .spawnAt = {20.0f, 2.5f, 0.0f}, .inX = 0.0f, .inSeconds = 0.8f,
                        .outX = -20.0f, .outSeconds = 0.7f}};
    bool arrived_ = false;
    bool finished_ = false;
    SelfDrag::CanvasCameraLease lease_;
    friend class CharacterPhoto;
};

}  // namespace Velmora::Trickset::PhotoAlbum
