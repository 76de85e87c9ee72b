/*
 * Keeps each cloud bobbing until it is tapped, then swaps it for the picture behind it. Start
 * records the resting height and scale that StartBob and Pop later return to, and brings the scene
 * in line with each item's isClicked. TryClickItem takes an item once and starts both the fade and
 * the pop; OnItemTaken adds the feedback and asks whether the level is finished.
 */
#include "levels/tap/PopcornClouds/CornCloudsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::PopcornClouds {

bool CornCloudsHandler::ClickItem::Matches(const engine::Collider2D* collider) const {
    return collider && col.get() == collider;
}

void CornCloudsHandler::ClickItem::Describe(engine::Schema<ClickItem>& s) {
    s.Field("col", &ClickItem::col);
    s.Field("sourceSr", &ClickItem::sourceSr);
    s.Field("targetSr", &ClickItem::targetSr);
    s.Field("floatDirection", &ClickItem::floatDirection);
    s.Field("isClicked", &ClickItem::isClicked);
}

void CornCloudsHandler::Describe(engine::Schema<CornCloudsHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tappableLayer", &CornCloudsHandler::tappableLayer);
    s.Field("items", &CornCloudsHandler::items);
    s.Field("fadeTime", &CornCloudsHandler::fadeTime);
    s.Field("floatHeight", &CornCloudsHandler::floatHeight);
    s.Field("floatDuration", &CornCloudsHandler::floatDuration);
    s.Field("soundName", &CornCloudsHandler::soundName);
    s.Field("completionFadeDelay", &CornCloudsHandler::completionFadeDelay);
    s.Field("isLevelCompleted", &CornCloudsHandler::isLevelCompleted);
}

engine::Collider2D* CornCloudsHandler::ItemCollider(int index) const {
    return items[static_cast<size_t>(index)].col.get();
}

void CornCloudsHandler::Start() {
    for (ClickItem& item : items) {
        if (engine::SpriteRenderer* cloud = item.sourceSr.get()) {
            item.sourceLocalY = cloud->transform()->localPosition().y;
            engine::Color c = cloud->color;
            // An item already clicked in the scene data starts with its cloud invisible, its
            // target showing and its collider off.
            c.a = item.isClicked ? 0.0f : 1.0f;
            cloud->color = c;
            StartBob(item);
        }
        if (engine::SpriteRenderer* target = item.targetSr.get()) {
            engine::Transform* t = target->transform();
            // Must be read before any pop runs, because Pop scales from this value and settles
            // back on it.
            item.targetLocalScale = t->localScale();
            target->gameObject()->SetActive(true);
            engine::tweens::Kill(target);
            t->SetLocalScale(item.targetLocalScale);
            if (!item.isClicked) target->gameObject()->SetActive(false);
        }
        if (item.col) item.col->SetEnabled(!item.isClicked);
    }
}

// Swings between the resting height and one side of it, not around it: resting at 1.0 with
// floatHeight 0.18, UpFirst moves between 1.0 and 1.18, DownFirst between 1.0 and 0.82.
// floatDuration is one way, so 2.6 s gives a full cycle of 5.2 s.
void CornCloudsHandler::StartBob(ClickItem& item) {
    engine::SpriteRenderer* cloud = item.sourceSr.get();
    if (!cloud) return;
    engine::Transform* t = cloud->transform();
    item.floatTween.Kill();
    engine::Vector3 p = t->localPosition();
    p.y = item.sourceLocalY;
    t->SetLocalPosition(p);
    const float to = item.floatDirection == FloatDirection::UpFirst ? item.sourceLocalY + floatHeight
                                                                    : item.sourceLocalY - floatHeight;
    item.floatTween = engine::tweens::LocalMoveY(t, to, floatDuration)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

// Returns true only for the tap that takes the item. isClicked is set at once, so ItemDone holds
// from the tap on and does not wait for the fade. An item without a collider can't be taken.
bool CornCloudsHandler::TryClickItem(int index) {
    ClickItem& item = items[static_cast<size_t>(index)];
    if (item.isClicked || !item.col) return false;
    item.isClicked = true;
    item.col->SetEnabled(false);
    if (engine::SpriteRenderer* cloud = item.sourceSr.get()) engine::tweens::Fade(cloud, 0.0f, fadeTime);
    if (engine::SpriteRenderer* target = item.targetSr.get()) {
        target->gameObject()->SetActive(true);
        engine::tweens::Kill(target);
        Pop(item);
    }
    return true;
}

// Needs a targetSr, which the caller has checked. A resting scale of 0.8 grows to 0.92 in 0.12 s
// and is back at 0.8 after another 0.14 s.
void CornCloudsHandler::Pop(ClickItem& item) {
    engine::Transform* t = item.targetSr->transform();
    engine::tweens::Kill(t);
    t->SetLocalScale(item.targetLocalScale);
    auto seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::Scale(t, item.targetLocalScale * ClickItem::TargetPopScale, ClickItem::TargetPopUpDuration)
                   .SetEase(engine::Ease::OutBack))
        .Append(engine::tweens::Scale(t, item.targetLocalScale, ClickItem::TargetPopDownDuration)
                    .SetEase(engine::Ease::InOutSine));
    // Makes the transform the sequence's target, so that the Kill(t) above can find a pop still
    // running.
    seq.SetTarget(t);
}

void CornCloudsHandler::OnItemTaken(int) {
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, soundName);
    TryCompleteLevel();
}

}  // namespace Velmora::Trickset::PopcornClouds
