/*
 * Puts one spider at each spawn point and lets taps squash them until none is left. A press on a
 * spider reaches its OnMouseDown, while the manager's Update reads the same press on its own to
 * play the hit sound and show the swatter. ChangeSprite moves the spider to its next look; the
 * squashed look removes the collider and starts a delayed fade. When the fade ends, the spider has
 * the manager remove it from spawnedSpiderList and then check whether the list is empty, which
 * completes the level.
 */
#include "levels/tap/SpiderUnderSofa/SpiderUnderSofa.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FitCircleCollider.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset::SpiderUnderSofa {

namespace {

using Velmora::Core::AudioSources;

constexpr size_t kDataEntries = 3;
constexpr int kSquashedLook = 1;
constexpr float kFadeDelay = 0.5f;  // real seconds
constexpr float kFadeSeconds = 1.0f;

}  // namespace

// ---- a kind of spider ----

void SpiderScriptableObject::Describe(engine::Schema<SpiderScriptableObject>& s) {
    s.Field("spiderType", &SpiderScriptableObject::spiderType);
    s.Field("spiderSprites", &SpiderScriptableObject::spiderSprites);
}

// ---- a spider ----

void Spider::Describe(engine::Schema<Spider>& s) {
    s.Base<engine::Behaviour>();
    s.Field("spiderUnderSofaManager", &Spider::spiderUnderSofaManager);
    s.Field("spiderType", &Spider::spiderType);
    s.Field("spiderSprites", &Spider::spiderSprites);
    s.Field("spiderRenderer", &Spider::spiderRenderer);
    s.Field("spiderShadowRenderer", &Spider::spiderShadowRenderer);
    s.Field("currentSpriteIndex", &Spider::currentSpriteIndex);
}

void Spider::Start() {
    // A collider that is already set is kept; SpawnSpiders assigns the fitted circle before it
    // activates the copy.
    if (!spiderCollider) spiderCollider = GetComponent<engine::Collider2D>();
    // The range check also covers a spider without sprites, which keeps the picture its renderer
    // has.
    if (spiderRenderer && currentSpriteIndex >= 0 && currentSpriteIndex < static_cast<int>(spiderSprites.size()))
        spiderRenderer->sprite = spiderSprites[static_cast<size_t>(currentSpriteIndex)];
}

void Spider::OnMouseDown() {
    // Spiders read no input gate, but the no-network notice holds them.
    if (GameBase::isInternetPanel) return;
    ChangeSprite();
}

void Spider::ChangeSprite() {
    if (spiderSprites.empty()) {
        engine::LogInfo("No sprites assigned to the spider.");
        return;
    }
    // The index wraps around: with two looks, 0 goes to 1 and 1 would go back to 0. One press on a
    // fresh spider therefore reaches the squashed look.
    currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(spiderSprites.size());
    if (spiderRenderer) spiderRenderer->sprite = spiderSprites[static_cast<size_t>(currentSpriteIndex)];
    // Any other look only changes the picture and leaves the spider open to further presses.
    if (currentSpriteIndex != kSquashedLook) return;
    // Without its collider the squashed spider takes no more presses, so its look cannot move on
    // and a second fade cannot start.
    if (spiderCollider) engine::Destroy(spiderCollider.get());
    spiderCollider = nullptr;
    // The shadow goes at once, because the fade below only works on spiderRenderer.
    if (spiderShadowRenderer) spiderShadowRenderer->gameObject()->SetActive(false);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "spiderblood");
    const engine::Ref<Spider> self(this);
    // The wait and the fade together take 0.5 + 1.0 = 1.5 s from the press to the removal. The
    // spider is looked up again through self at each stage, as it may be gone by then.
    engine::tweens::DelayedCall(kFadeDelay, [self] {
        Spider* spider = self.get();
        if (!spider || !spider->spiderRenderer) return;
        engine::tweens::Fade(spider->spiderRenderer.get(), 0.0f, kFadeSeconds)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self] {
                Spider* faded = self.get();
                SpiderUnderSofaManager* manager = faded ? faded->spiderUnderSofaManager.get() : nullptr;
                if (!manager) return;
                // The order matters: OnRemovingAllSpider tests for an empty list, so the last
                // spider has to be out of it first.
                manager->Remove(faded);
                manager->OnRemovingAllSpider();
            });
    }).SetLink(gameObject());
}

// ---- the sofa ----

void SpiderUnderSofaManager::Describe(engine::Schema<SpiderUnderSofaManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &SpiderUnderSofaManager::canvas);
    s.Field("spiderData", &SpiderUnderSofaManager::spiderData);
    s.Field("spiderPrefab", &SpiderUnderSofaManager::spiderPrefab);
    s.Field("spiderSpawnPoints", &SpiderUnderSofaManager::spiderSpawnPoints);
    s.Field("spawnedSpiderList", &SpiderUnderSofaManager::spawnedSpiderList);
    s.Field("killingToolAnimator", &SpiderUnderSofaManager::killingToolAnimator);
}

void SpiderUnderSofaManager::Start() {
    Common::LendGameplayCamera(canvas.get());
    SpawnSpiders();
}

void SpiderUnderSofaManager::SpawnSpiders() {
    // Three entries are required even when there are fewer spawn points; otherwise no spider is
    // made at all.
    if (spiderData.size() < kDataEntries) {
        engine::LogError("Not enough spider data defined. Need at least 3 entries (Dad, Mama, Baby).");
        return;
    }
    if (!spiderPrefab) {
        engine::LogError("{}: SpiderUnderSofaManager.spiderPrefab: no spider template", gameObject()->name);
        return;
    }
    for (size_t i = 0; i < spiderSpawnPoints.size(); ++i) {
        const engine::Ref<engine::Transform>& point = spiderSpawnPoints[i];
        // Every point past the third shares the last entry: for point 4, min(4, 2) gives 2.
        const SpiderScriptableObject* data = spiderData[std::min(i, kDataEntries - 1)].get();
        if (!point || !data) {
            engine::LogError("{}: SpiderUnderSofaManager: spawn point {} or its spider data is missing",
                             gameObject()->name, i);
            // A bad point is skipped and the others still get their spiders, with the data that
            // belongs to their own index.
            continue;
        }
        // The copy becomes a child of the manager and takes the place and rotation of its spawn
        // point.
        engine::GameObject* copy =
            engine::Instantiate(spiderPrefab->gameObject(), point->position(), point->rotation(), transform());
        auto* spider = copy ? copy->GetComponent<Spider>() : nullptr;
        if (!spider) continue;
        // The copy is filled in while it is still inactive, so its data is complete by the time it
        // is switched on.
        spider->spiderType = data->spiderType;
        spider->spiderSprites = data->spiderSprites;
        spider->spiderUnderSofaManager = this;
        // The look decides the circle, so it is shown before the circle is fitted.
        if (spider->spiderRenderer && !spider->spiderSprites.empty())
            spider->spiderRenderer->sprite = spider->spiderSprites.front();
        // The added circle is the spider's only collider: the squash takes it, and nothing of
        // the squashed spider may catch a tap.
        for (engine::Collider2D* other : copy->GetComponents<engine::Collider2D>()) {
            engine::LogError("{}: SpiderUnderSofaManager.spiderPrefab: the template carries a collider of its own",
                             gameObject()->name);
            engine::Destroy(other);
        }
        // Added after the loop above, which would otherwise destroy this circle as well. The
        // spider keeps it so that the squash can remove it.
        spider->spiderCollider = engine::AddCircleColliderFittedToSprite(copy);
        copy->SetActive(true);  // the template waits inactive
        spawnedSpiderList.emplace_back(spider);
    }
}

void SpiderUnderSofaManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    // The sound plays for every press that gets past the checks above, whether or not it hits a
    // spider, and even when there is no swatter to show.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "spiderhit");
    engine::Camera* cam = engine::Camera::main();
    if (!killingToolAnimator || !cam) return;
    // ScreenToWorldPoint needs a distance from the camera. With the manager at z 0 and the camera
    // at z -10 it is 10, which puts the swatter on the manager's plane.
    const float depth = transform()->position().z - cam->transform()->position().z;
    engine::GameObject* swatter = killingToolAnimator->gameObject();
    // Moved before it is shown, so that it does not appear at the place of the last tap. A swatter
    // that is still active simply jumps to the new one.
    swatter->transform()->SetPosition(cam->ScreenToWorldPoint(engine::Vector3(pointer.position, depth)));
    swatter->SetActive(true);
}

void SpiderUnderSofaManager::Remove(Spider* spider) {
    // Entries whose spider no longer exists are dropped too, as they would keep the list from
    // becoming empty.
    std::erase_if(spawnedSpiderList, [spider](const engine::Ref<Spider>& s) { return !s || s.get() == spider; });
}

void SpiderUnderSofaManager::OnRemovingAllSpider() {
    // completed_ makes sure the events below are sent only once, however often this is called with
    // an empty list.
    if (!spawnedSpiderList.empty() || completed_) return;
    completed_ = true;
    // Input is shut off before the events go out, so their listeners already find it disabled.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::onLevelComplete();
}

// ---- the swatter ----

void SpiderKillingTool::Describe(engine::Schema<SpiderKillingTool>& s) {
    s.Base<engine::Behaviour>();
    // Registered by name so that the swat animation can call it at its end.
    s.Method("SetSpiderKillingToolStatus", &SpiderKillingTool::SetSpiderKillingToolStatus);
}

// Only hides the object; the manager's next accepted tap activates the same swatter again.
void SpiderKillingTool::SetSpiderKillingToolStatus() { gameObject()->SetActive(false); }

}  // namespace Velmora::Trickset::SpiderUnderSofa
