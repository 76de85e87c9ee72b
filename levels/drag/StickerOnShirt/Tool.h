#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/toolpick/ToolPickPiece.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::StickerOnShirt {

/// Clip names of the level.
TRICKSET_ENUM(SFX, StickerClick, IronClick, Sticker, IronPress)

/// A tool on the table: lifted while held, slid back to where it was last picked up.
class Tool : public ToolPickPiece {
public:
    /// World position at the latest pick-up: where the tool returns.
    engine::Vector3 InitialPosition{0.0f};
    /// Local scale when the tool starts.
    engine::Vector3 InitialScale{1.0f};
    /// The return-home routine while it runs.
    engine::Coroutine returnRoutine;
    /// Scale factor while held.
    float pickedScaleMultiplier = 1.1f;
    /// Seconds of the pick-up scale tween.
    float scaleDuration = 0.15f;
    /// Sorting order while held.
    int pickedSortingOrder = 10;
    /// Seconds of the return home.
    float returnMoveDuration = 0.25f;
    /// The renderer on the tool's own object, found when it starts.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// That renderer's order when the tool starts (0 without one).
    int initialSortingOrder = 0;

    void OnPicked() override;
    void OnReleased() override {}
    /// The return home (a routine): not clickable until it arrives.
    virtual engine::Routine MoveBackToInitialPosition();
    virtual void OnReturnedToInitialPosition() {}

    static void Describe(engine::Schema<Tool>& s);

protected:
    void Start() override { ToolStart(); }
    /// The start step.
    virtual void ToolStart();
    /// Starts the return routine, its handle kept in returnRoutine.
    void ReturnHome();
};

/// The iron: tilts while held, slides home when let go, steams while pressing a sticker.
class Iron : public Tool {
public:
    /// The steam, shown while pressing.
    engine::Ref<engine::GameObject> smokeParticle;

    void OnPicked() override;
    void OnReleased() override { ReturnHome(); }
    void OnReturnedToInitialPosition() override;

    static void Describe(engine::Schema<Iron>& s);
};

}  // namespace Velmora::Trickset::StickerOnShirt
