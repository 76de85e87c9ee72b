/*
 * Supplies what the shared tool-pick templates leave to this level: how a block settles, how it
 * returns after a miss, and how low it may be carried. Settle and Miss are the two outcomes of a
 * drop, while the drag manager's clamp limits positions through its Clamp override.
 */
#include "levels/drag/DuckBlock/Block.h"

#include <algorithm>
#include <utility>

#include "ads/AdsManager.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/camera/CameraViewportHandler.h"

namespace Velmora::Trickset::DuckBlock {

using engine::Vector3;

namespace {
constexpr float kSwellScale = 1.12f;
constexpr float kHomeSeconds = 0.25f;
constexpr int kHomeOrder = 2;
constexpr float kBannerExtraPixels = 16.0f;
}  // namespace

void Block::Settle() { SwellIntoPlace(kSwellScale, finalSortingOrder); }

void Block::Miss() {
    engine::Ref<Block> self(this);
    // The order drops to kHomeOrder only on arrival, so the block keeps its current order during
    // the flight.
    MoveToInitialPosition([self] {
        if (self) self->SetOrder(kHomeOrder);
    });
}

// The time is fixed, so a block dropped farther away flies home faster.
void Block::MoveToInitialPosition(std::function<void()> callback) {
    engine::tweens::Move(T(), startPosition, kHomeSeconds).SetEase(engine::Ease::Linear).OnComplete(std::move(callback));
}

// The quoted names are the scene data's keys and differ from some members, such as blockRenderer
// for pieceRenderer. Renaming a key would cut it off from existing data.
void Block::Describe(engine::Schema<Block>& s) {
    using C = Block;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("blockRenderer", &C::pieceRenderer);
    s.Field("finalSortingOrder", &C::finalSortingOrder);
    s.Field("finalPosition", &C::finalPosition);
    s.Field("isPlaced", &C::isPlaced);
    s.Field("isClickable", &C::isClickable);
    s.Field("_initialPosition", &C::startPosition);
}

void DuckBlockManager::Describe(engine::Schema<DuckBlockManager>& s) {
    using C = DuckBlockManager;
    s.Base<engine::Behaviour>();
    s.Field("blockTemplate", &C::pieceTemplate);
    s.Field("blockSprites", &C::sprites);
    s.Field("blockPoints", &C::goalPoints);
    s.Field("sortingOrders", &C::sortingOrders);
    s.Field("spawnedBlocks", &C::spawned);
    s.Method("SpawnDuckBlock", &C::SpawnDuckBlock);
    s.Method("GameComplete", &C::GameComplete);
}

Vector3 BlockDragManager::ClampToVisibleGameplayArea(Vector3 p) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return p;
    const AdsManager* ads = AdsManager::instance.get();
    const float inset = ads ? ads->GetBottomGameplayInsetWorld(camera, kBannerExtraPixels) : 0.0f;
    const CameraViewportHandler* view = CameraViewportHandler::Instance.get();
    const float bottom = view ? view->_bc.y : camera->transform()->position().y - camera->orthographicSize;
    // Only the lower edge is limited. A camera at y = 0 with size 5 has its bottom at -5; with an
    // inset of 1 the floor is -4, so -4.6 becomes -4 and -3 stays.
    p.y = std::max(p.y, inset + bottom);
    return p;
}

}  // namespace Velmora::Trickset::DuckBlock
