/*
 * Runs a matching round in which photos lie at fixed points and visitors walk in one at a time to
 * receive the photo of their type. Start shuffles sprites and visitors, spawns the photos and
 * brings in the first visitor. After that, a matching trigger slides the photo onto the visitor
 * and calls PhotoPlaced, which walks the visitor out and then calls SpawnNextCharacter, until the
 * index passes the last template and the level completes. A photo's type is read from its sprite's
 * name, so those names must agree with the visitors' photoAlbumType.
 */
#include "levels/selfdrag/PhotoAlbum/PhotoAlbumManager.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/Shuffler.h"

namespace Velmora::Trickset::PhotoAlbum {

namespace {
/// The type a picture's name names, letter case ignored.
bool ParseType(const std::string& name, PhotoAlbumType& out) {
    // Accepts a single letter from A to H: "c" becomes 'C' and gives 2, while "A1" or "I" is
    // refused and leaves out unchanged.
    if (name.size() != 1) return false;
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c < 'A' || c > 'H') return false;
    // Relies on the enum values running from 0 in letter order.
    out = static_cast<PhotoAlbumType>(c - 'A');
    return true;
}
}  // namespace

void OldCharacter::Describe(engine::Schema<OldCharacter>& s) {
    s.Field("photoAlbumType", &OldCharacter::photoAlbumType);
    s.Field("boxCollider", &OldCharacter::boxCollider);
    s.Field("spriteRenderer", &OldCharacter::spriteRenderer);
    s.Field("mouthRenderer", &OldCharacter::mouthRenderer);
    s.Field("happyMouthSprite", &OldCharacter::happyMouthSprite);
}

// ---- photo ----

void CharacterPhoto::Start() {
    // Needs manager to be set by now, which SpawnPhotos does before it activates the copy.
    if (manager) camera = manager->photoAlbumCamera;
}

void CharacterPhoto::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_isPlaced || !other) return;
    OldCharacter* visitor = other->GetComponent<OldCharacter>();
    // A visitor of another type is ignored and the drag simply goes on.
    if (!visitor || visitor->photoAlbumType != photoAlbumType) return;
    // With the box off, a second photo of the same type can't match this visitor, and NextMove
    // reads it as already served.
    if (visitor->boxCollider) visitor->boxCollider->SetEnabled(false);
    // Drag and return tween are both ended before the slide starts, so neither the pointer nor a
    // move home competes for the photo's position.
    pressed = false;
    _isPlaced = true;
    clickable = false;
    returnTween_.Kill();
    engine::Ref<CharacterPhoto> self(this);
    engine::Ref<OldCharacter> who(visitor);
    Own(engine::tweens::Move(transform(), visitor->transform()->position(), 0.3f))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, who] {
            CharacterPhoto* photo = self.get();
            if (!photo) return;
            // If the visitor is gone by the end of the slide, the photo is still hidden and
            // PhotoPlaced still runs, so the round goes on.
            if (OldCharacter* v = who.get()) {
                if (v->spriteRenderer && photo->characterPhoto) v->spriteRenderer->sprite = photo->characterPhoto->sprite;
                if (v->mouthRenderer) v->mouthRenderer->sprite = v->happyMouthSprite;
            }
            SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds2, "Photo2");
            if (photo->characterPhoto) photo->characterPhoto->gameObject()->SetActive(false);
            if (photo->manager) photo->manager->PhotoPlaced();
        });
}

void CharacterPhoto::Describe(engine::Schema<CharacterPhoto>& s) {
    Fields<CharacterPhoto>()
        .Field("manager", &CharacterPhoto::manager)
        .Field("photoAlbumType", &CharacterPhoto::photoAlbumType)
        .Field("characterPhoto", &CharacterPhoto::characterPhoto)
        .Field("isPlaced", &CharacterPhoto::_isPlaced)
        .Declare(s, "manager photoAlbumType characterPhoto _offset _initialPosition _initialSortingOrder _isPressed "
                    "_isPlaced");
}

// ---- manager ----

void PhotoAlbumManager::Start() {
    uICanvas = lease_.Lend(photoAlbumCamera.get());
    if (!SelfDrag::GameplayInterface()) engine::LogWarning("GameManager or UIManager is missing!");
    // Both lists are shuffled before use: sprite i goes to spawn point i, and
    // currentCharacterIndex walks the templates in the shuffled order.
    Shuffler::ShuffleArray(characterSprites);
    Shuffler::ShuffleArray(oldCharacterTemplates);
    SpawnPhotos();
    SpawnNextCharacter();
}

void PhotoAlbumManager::SpawnPhotos() {
    if (characterSprites.empty() || photoSpawnPoints.empty() || !characterTemplate) {
        engine::LogError("Missing references in PhotoAlbumManager!");
        return;
    }
    // The shorter list decides: eight sprites and six points give six photos.
    const size_t count = std::min(characterSprites.size(), photoSpawnPoints.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* at = photoSpawnPoints[i].get();
        if (!at) continue;
        engine::GameObject* copy = engine::Instantiate(characterTemplate->gameObject(), at->position(),
                                                       engine::Quaternion(1, 0, 0, 0), transform());
        auto* photo = copy ? copy->GetComponent<CharacterPhoto>() : nullptr;
        if (!photo) continue;
        const engine::Sprite* picture = characterSprites[i].get();
        if (photo->characterPhoto) photo->characterPhoto->sprite = characterSprites[i];
        photo->manager = this;
        // A missing picture yields an empty name, which ParseType refuses, so that photo gets the
        // warning and type A.
        const std::string name = picture ? picture->name : std::string();
        if (!ParseType(name, photo->photoAlbumType)) {
            engine::LogWarning("Sprite name '{}' does not match any PhotoAlbumType.", name);
            photo->photoAlbumType = PhotoAlbumType::A;
        }
        // Switched on last, once picture, manager and type are set, because CharacterPhoto::Start
        // reads the manager.
        copy->SetActive(true);
    }
}

void PhotoAlbumManager::SpawnNextCharacter() {
    // Without this test an empty list would fail the index check below and complete the level at
    // once.
    if (oldCharacterTemplates.empty()) {
        engine::LogError("PhotoAlbumManager: no character templates are assigned");
        return;
    }
    if (currentCharacterIndex < static_cast<int>(oldCharacterTemplates.size())) {
        const engine::GameObject* next = oldCharacterTemplates[static_cast<size_t>(currentCharacterIndex)].get();
        if (!next) {
            engine::LogError("PhotoAlbumManager: character template {} is missing", currentCharacterIndex);
            return;
        }
        engine::GameObject* visitor = queue_.Spawn(this, next);
        currentSpawnCharacter = visitor;
        // Stays false until the walk in ends, so NextMove suggests nothing while the visitor is
        // moving.
        arrived_ = false;
        engine::Ref<PhotoAlbumManager> self(this);
        queue_.WalkIn(this, visitor ? visitor->transform() : nullptr, [self] {
            if (PhotoAlbumManager* m = self.get()) m->arrived_ = true;
        });
        // Advanced at the spawn, so the index already names the next visitor: with three templates
        // the fourth call finds 3 and completes the level.
        ++currentCharacterIndex;
        return;
    }
    engine::Log::Info("Game Complete!");
    finished_ = true;
    SelfDrag::Complete(this, 0.5f);
}

void PhotoAlbumManager::PhotoPlaced() {
    engine::Ref<PhotoAlbumManager> self(this);
    arrived_ = false;
    // The next visitor is spawned from the end of the walk out, which keeps visitors from
    // overlapping.
    SelfDrag::After(this, kLeaveDelay, [self] {
        PhotoAlbumManager* m = self.get();
        if (!m) return;
        engine::GameObject* visitor = m->currentSpawnCharacter.get();
        m->queue_.WalkOut(m, visitor ? visitor->transform() : nullptr, [self] {
            if (PhotoAlbumManager* mm = self.get()) mm->SpawnNextCharacter();
        });
    });
}

std::optional<SelfDragMove> PhotoAlbumManager::NextMove() {
    engine::GameObject* visitor = currentSpawnCharacter.get();
    OldCharacter* old = visitor ? visitor->GetComponent<OldCharacter>() : nullptr;
    // A disabled box means this visitor has been matched and the photo is already on its way.
    if (!arrived_ || !old || (old->boxCollider && !old->boxCollider->enabled())) return std::nullopt;
    // SpawnPhotos puts the copies under this transform, which is why a search of the children
    // finds them.
    for (CharacterPhoto* photo : GetComponentsInChildren<CharacterPhoto>())
        if (!photo->_isPlaced && photo->clickable && photo->photoAlbumType == old->photoAlbumType)
            return SelfDragMove::Drag(photo->gameObject(), visitor, 0.4f);
    return std::nullopt;
}

void PhotoAlbumManager::Describe(engine::Schema<PhotoAlbumManager>& s) {
    s.Field("uICanvas", &PhotoAlbumManager::uICanvas);
    s.Field("photoAlbumCamera", &PhotoAlbumManager::photoAlbumCamera);
    s.Field("characterTemplate", &PhotoAlbumManager::characterTemplate);
    s.Field("characterSprites", &PhotoAlbumManager::characterSprites);
    s.Field("photoSpawnPoints", &PhotoAlbumManager::photoSpawnPoints);
    s.Field("oldCharacterTemplates", &PhotoAlbumManager::oldCharacterTemplates);
    s.Field("currentSpawnCharacter", &PhotoAlbumManager::currentSpawnCharacter);
    s.Field("currentCharacterIndex", &PhotoAlbumManager::currentCharacterIndex);
}

}  // namespace Velmora::Trickset::PhotoAlbum
