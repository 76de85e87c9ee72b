/*
 * Runs the hair drying level: places the water drops, keeps the face and hair pictures in line
 * with the dryer, and ends the level. Start checks the picture lists, then spawns the drops, so
 * waterDrops is filled before Update first asks whether they are gone. The drops set isRemoved
 * themselves and this class only polls it. While some remain, Update picks the pictures from the
 * dryer's distance and side; after that isHairDry stops all further work.
 */
#include "levels/rub/HairDrying/HairDryingManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/HairDrying/WaterDrop.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"

namespace Velmora::Trickset::HairDrying {

namespace {
// These lengths must cover the highest index used below: kHappy is 2, so 3 mouths, and kDry is 3,
// so 4 hair pictures.
constexpr size_t kMouthPictures = 3;
constexpr size_t kHairPictures = 4;
constexpr int kWet = 0, kBlownLeft = 1, kBlownRight = 2, kDry = 3;
constexpr int kResting = 0, kDrying = 1, kHappy = 2;
}  // namespace

void HairDryingManager::Describe(engine::Schema<HairDryingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("eyesOpen", &HairDryingManager::eyesOpen);
    s.Field("eyesClosed", &HairDryingManager::eyesClosed);
    s.Field("mouth", &HairDryingManager::mouth);
    s.Field("mouthSprites", &HairDryingManager::mouthSprites);
    s.Field("hairBack", &HairDryingManager::hairBack);
    s.Field("backHairSprites", &HairDryingManager::backHairSprites);
    s.Field("waterDropSpawnPoints", &HairDryingManager::waterDropSpawnPoints);
    s.Field("waterDropTemplate", &HairDryingManager::waterDropTemplate);
    s.Field("dryerTransform", &HairDryingManager::dryerTransform);
    s.Field("hairCenter", &HairDryingManager::hairCenter);
    s.Field("dryingAway", &HairDryingManager::dryingAway);
    s.Field("waterDrops", &HairDryingManager::waterDrops);
    s.Field("isHairDry", &HairDryingManager::isHairDry);
}

void HairDryingManager::Start() {
    // Short picture lists would leave the face on a missing picture: checked once, shown never.
    spritesChecked_ = true;
    if (mouthSprites.size() < kMouthPictures) {
        engine::LogError("{}: HairDryingManager.mouthSprites holds {} pictures, fewer than the {} the face shows",
                         gameObject()->name, mouthSprites.size(), kMouthPictures);
        spritesChecked_ = false;
    }
    if (backHairSprites.size() < kHairPictures) {
        engine::LogError("{}: HairDryingManager.backHairSprites holds {} pictures, fewer than the {} the hair shows",
                         gameObject()->name, backHairSprites.size(), kHairPictures);
        spritesChecked_ = false;
    }
    SpawnWaterDrop();
    ResetToWetHair();
}

// Copies the template to each spawn point that is set, with this object as parent. The copies are
// appended, so drops already listed in the scene data stay in the list and count too.
void HairDryingManager::SpawnWaterDrop() {
    if (!waterDropTemplate) {
        if (!waterDropSpawnPoints.empty()) engine::LogError("{}: waterDropTemplate is not set", gameObject()->name);
        return;
    }
    for (const engine::Ref<engine::Transform>& point : waterDropSpawnPoints) {
        if (!point) continue;
        engine::GameObject* copy = engine::Instantiate(waterDropTemplate->gameObject(), point->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
        copy->SetActive(true);  // the template waits switched off in the level object
        waterDrops.push_back(copy->GetComponent<WaterDrop>());
    }
}

// The indices are used unchecked, so hair must be 0 to 3 and mouthIndex 0 to 2. When a list was
// found too short both pictures stay as they are, but the eyes still switch.
void HairDryingManager::Show(int hair, bool eyesShut, int mouthIndex) {
    if (spritesChecked_) {
        if (hairBack) hairBack->sprite = backHairSprites[static_cast<size_t>(hair)];
        if (mouth) mouth->sprite = mouthSprites[static_cast<size_t>(mouthIndex)];
    }
    if (eyesOpen) eyesOpen->SetActive(!eyesShut);
    if (eyesClosed) eyesClosed->SetActive(eyesShut);
}

void HairDryingManager::ResetToWetHair() { Show(kWet, false, kResting); }

bool HairDryingManager::CheckIfAllWaterDropsGone() const {
    // An empty reference counts as gone, and so does an empty list: with no drops at all the first
    // Update finishes the level.
    for (const engine::Ref<WaterDrop>& drop : waterDrops)
        if (drop && !drop->isRemoved) return false;
    return true;
}

void HairDryingManager::Update() {
    if (isHairDry) return;
    if (CheckIfAllWaterDropsGone()) {
        Show(kDry, false, kHappy);
        // Set in the same frame as the happy face, so the completion routine is started from here
        // only once.
        isHairDry = true;
        GameComplete();
        return;
    }
    if (!dryerTransform || !hairCenter) return;
    const engine::Vector3 dryer = dryerTransform->position();
    const engine::Vector3 head = hairCenter->position();
    // Depth is left out. A dryer at (3, 4) from a head at (0, 0) is 5 away, which is near under
    // the default dryingAway of 8; at exactly 8 it counts as far.
    const float d = std::hypot(dryer.x - head.x, dryer.y - head.y);
    if (d >= dryingAway) {
        Show(kWet, false, kResting);
        return;
    }
    // Exactly at x = 0 the hair keeps the side it had.
    int hair = -1;
    // The side is taken from world x = 0, not from hairCenter, even though the distance above is
    // measured from there.
    if (dryer.x < 0.0f) hair = kBlownLeft;
    if (dryer.x > 0.0f) hair = kBlownRight;
    if (hair >= 0) {
        Show(hair, true, kDrying);
    } else {
        // Show cannot be used here, as it needs a valid hair index and -1 would read outside the
        // list. Eyes and mouth are set directly and the hair picture is left alone.
        if (eyesOpen) eyesOpen->SetActive(false);
        if (eyesClosed) eyesClosed->SetActive(true);
        if (spritesChecked_ && mouth) mouth->sprite = mouthSprites[kDrying];
    }
}

void HairDryingManager::GameComplete() { StartCoroutine(CompleteGameSequence(CompletionVariant::HairDrying)); }

}  // namespace Velmora::Trickset::HairDrying
