#pragma once
// The sorting copies of the level controller: loose pieces, each of a kind, and places that each
// accept one kind. A piece let go within reach of the nearest free place is judged against it:
// its kind snaps in (sound, OutBack snap, bounce, the place's front shown, particles), another
// kind shakes, flashes and goes home; nothing free within reach sends it home silently. The level
// completes when every piece is placed.
//
// A copy is its item, its place and its controller, each one short class over the kit's
// SortItem, SortSlot and SortController<Item, Slot>, declaring the kit's members under its own
// names (CatSizes: catIndex, acceptsCatIndex, boxSlots, cats, draggedCat ...) and setting its own
// defaults and row (SortOptions) in its constructor.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/data/SceneEvent.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset {

/// The row of a sorting copy: what differs between copies besides their tuning fields.
struct SortOptions {
    Controller::CameraChoice camera = Controller::CameraChoice::GameplayElseMain;
    Controller::PointerPlane plane = Controller::PointerPlane::ControllerPlane;
    /// Scale of a held piece, times its start scale, reached in pickSeconds.
    float pickScale = 1.1f;
    float pickSeconds = 0.1f;
    /// Sorting steps a held piece is drawn above its start order.
    int pickSortOffset = 20;
    Controller::ShakeRow shake{};
    Controller::FlashRow flash{};
};

/// A loose piece of a sorting copy.
class SortItem : public engine::Behaviour {
public:
    /// The piece's kind; a place accepts one kind.
    int kind = 0;
    /// A tinted copy laid over the piece; code drives only its alpha (0 at start).
    engine::Ref<engine::SpriteRenderer> wrongFlashOverlay;
    /// Played when the piece lands (optional).
    engine::Ref<engine::AudioSource> placeSfx;
    /// True once the piece is sent into a place: it counts and cannot be picked again.
    bool placed = false;
    /// World position at start: the piece's home.
    engine::Vector3 startPosition{0.0f};
    /// Local scale at start.
    engine::Vector3 startScale{1.0f};
    /// The piece's own renderer.
    engine::Ref<engine::SpriteRenderer> sr;
    /// That renderer's sorting order at start.
    int baseSortOrder = 0;

    bool IsPlaced() const { return placed; }
    void SetPlaced(bool value) { placed = value; }
    /// Records home, scale, renderer and order, and hides the flash overlay.
    void Initialize() {
        startPosition = transform()->position();
        startScale = transform()->localScale();
        sr = GetComponent<engine::SpriteRenderer>();
        if (sr) baseSortOrder = sr->sortingOrder;
        Controller::SetAlpha(wrongFlashOverlay.get(), 0.0f);
    }
    /// Sorting order = baseSortOrder + offset (nothing without a renderer).
    void SetSortingOrder(int offset) {
        if (sr) sr->sortingOrder = baseSortOrder + offset;
    }
    /// Kills the piece's motion and moves it home in `duration`, OutBack.
    void ReturnToStart(float duration) {
        Controller::KillMotion(transform());
        Controller::MoveTo(transform(), startPosition, duration);
    }
    void FlashWrong(const Controller::FlashRow& row) { Controller::Flash(wrongFlashOverlay.get(), row); }
    /// The landing: placed, motion killed, the bounce, and the piece's own clip.
    void PlayPlaceBounce() {
        placed = true;
        Controller::KillMotion(transform());
        Controller::PlaceBounce(transform());
        Controller::PlayOwnSource(placeSfx.get());
    }
};

/// A place of a sorting copy.
class SortSlot : public engine::Behaviour {
public:
    /// The kind that belongs here.
    int accepts = 0;
    /// The snap point; the place's own position without it.
    engine::Ref<engine::Transform> anchor;
    /// Drawn over a landed piece; its object is inactive until a piece lands.
    engine::Ref<engine::SpriteRenderer> frontRenderer;
    /// Set when a piece is sent here; never cleared.
    bool occupied = false;

    bool IsOccupied() const { return occupied; }
    engine::Vector3 AnchorPosition() const { return anchor ? anchor->position() : transform()->position(); }
    /// Occupied at once; the piece snaps to the anchor in `snapDuration` (OutBack), then bounces
    /// and the front shows.
    void PlacePiece(SortItem* piece, float snapDuration) {
        occupied = true;
        if (!piece) return;
        Controller::KillMotion(piece->transform());
        const engine::Ref<SortItem> item(piece);
        const engine::Ref<SortSlot> self(this);
        Controller::MoveTo(piece->transform(), AnchorPosition(), snapDuration).OnComplete([item, self] {
            if (item) item->PlayPlaceBounce();
            if (self) self->ShowFront();
        });
    }
    /// Activates the front and fades its alpha to 1 in 0.2 s.
    void ShowFront() {
        if (!frontRenderer) return;
        frontRenderer->gameObject()->SetActive(true);
        engine::tweens::Fade(frontRenderer.get(), 1.0f, 0.2f);
    }

protected:
    void Start() override {
        if (frontRenderer) frontRenderer->gameObject()->SetActive(false);
    }
};

template <typename Item, typename Slot>
class SortController : public ControllerCopy {
public:
    /// The places; gathered from the level object when the data leaves it empty.
    std::vector<engine::Ref<Slot>> slots;
    /// The pieces; gathered likewise.
    std::vector<engine::Ref<Item>> items;
    /// Layers searched when picking.
    engine::LayerMask pickMask = engine::LayerMask::Everything;
    /// Farthest distance (world units, 3D) from a piece to a place that counts as a drop on it.
    float snapDistance = 1.8f;
    /// Seconds of a piece's way home.
    float wrongReturnDuration = 0.4f;
    /// Seconds of the snap into a place; also the delay of the particles.
    float correctSnapDuration = 0.28f;
    /// Seconds handed to the completion request.
    float completeDelay = 1.0f;
    std::string wrongSfxName;
    std::string correctSfxName;
    /// Raised at the win, before the interface is hidden.
    engine::SceneEvent onLevelCompleteStarted;
    /// Played at the place after a right drop (optional).
    engine::Ref<engine::ParticleSystem> successParticles;
    engine::Ref<engine::Camera> gameplayCamera;
    /// The piece being held.
    engine::Ref<Item> held;
    /// Piece position minus pointer world point at the pick.
    engine::Vector3 dragOffset{0.0f};
    /// Pieces placed so far.
    int placedCount = 0;
    bool isComplete = false;

    std::vector<ControllerMove> RemainingMoves() const override {
        std::vector<ControllerMove> moves;
        std::vector<const Slot*> taken;
        for (const auto& item : items) {
            if (!item || item->placed || !item->gameObject()->activeInHierarchy()) continue;
            for (const auto& slot : slots) {
                if (!slot || slot->occupied || slot->accepts != item->kind) continue;
                if (std::find(taken.begin(), taken.end(), slot.get()) != taken.end()) continue;
                taken.push_back(slot.get());
                moves.push_back({engine::Ref<engine::GameObject>(item->gameObject()),
                                 engine::Ref<engine::GameObject>(slot->anchor ? slot->anchor->gameObject()
                                                                              : slot->gameObject()),
                                 slot->AnchorPosition()});
                break;
            }
        }
        return moves;
    }
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override { return held ? held->gameObject() : nullptr; }
    int CountedPieces() const override { return placedCount; }
    bool LevelDone() const override { return isComplete; }

    /// The kit's members under a copy's names, for its Describe.
    struct Names {
        const char* slots;
        const char* items;
        const char* mask;
        const char* held;
    };
    template <typename Copy>
    static engine::FieldTable<Copy> Fields(const Names& n) {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field(n.slots, &SortController::slots)
            .Field(n.items, &SortController::items)
            .Field(n.mask, &SortController::pickMask)
            .Field("snapDistance", &SortController::snapDistance)
            .Field("wrongReturnDuration", &SortController::wrongReturnDuration)
            .Field("correctSnapDuration", &SortController::correctSnapDuration)
            .Field("completeDelay", &SortController::completeDelay)
            .Field("wrongSfxName", &SortController::wrongSfxName)
            .Field("correctSfxName", &SortController::correctSfxName)
            .Field("onLevelCompleteStarted", &SortController::onLevelCompleteStarted)
            .Field("successParticles", &SortController::successParticles)
            .Field("gameplayCamera", &SortController::gameplayCamera)
            .Field(n.held, &SortController::held)
            .Field("dragOffset", &SortController::dragOffset)
            .Field("placedCount", &SortController::placedCount)
            .Field("isComplete", &SortController::isComplete);
        return t;
    }

protected:
    explicit SortController(const SortOptions& row) : options(row) {}

    void Start() override {
        gameplayCamera = Controller::ChooseCamera(options.camera);
        if (items.empty())
            for (Item* item : gameObject()->template GetComponentsInChildren<Item>(true)) items.emplace_back(item);
        if (slots.empty())
            for (Slot* slot : gameObject()->template GetComponentsInChildren<Slot>(true)) slots.emplace_back(slot);
        for (const auto& item : items)
            if (item) item->Initialize();
        CheckWinnable();
    }

    void Update() override {
        if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
        const engine::PointerState pointer = engine::Input::PrimaryPointer();
        if (pointer.down) TryPick(GetWorldPoint());
        if (pointer.held && held) held->transform()->SetPosition(GetWorldPoint() + dragOffset);
        if (pointer.up && held) {
            TryDrop();
            held.reset();
        }
    }

    engine::Vector3 GetWorldPoint() const {
        return Controller::PointerWorld(gameplayCamera.get(), options.plane, transform());
    }

    void TryPick(engine::Vector3 p) {
        Item* item = Controller::PieceAt<Item>(engine::Vector2(p), pickMask);
        if (!item || item->placed) return;
        held = item;
        engine::Transform* t = item->transform();
        dragOffset = t->position() - p;
        engine::tweens::Kill(t);
        engine::tweens::Scale(t, item->startScale * options.pickScale, options.pickSeconds);
        item->SetSortingOrder(options.pickSortOffset);
    }

    void TryDrop() {
        Item* item = held.get();
        if (!item) return;
        // Not a motion tween: the kills below spare it, so every outcome ends at the start scale.
        engine::tweens::Scale(item->transform(), item->startScale, options.pickSeconds);
        item->SetSortingOrder(0);
        Slot* best = nullptr;
        float bestDistance = 0.0f;
        const engine::Vector3 at = item->transform()->position();
        for (const auto& slot : slots) {
            if (!slot || slot->occupied) continue;
            const float d = glm::distance(at, slot->AnchorPosition());
            if (!best || d < bestDistance) {
                best = slot.get();
                bestDistance = d;
            }
        }
        if (!best || bestDistance > snapDistance) {
            item->ReturnToStart(wrongReturnDuration);
            return;
        }
        if (best->accepts == item->kind)
            PlaceInSlot(item, best);
        else
            WrongDrop(item);
    }

    void PlaceInSlot(Item* item, Slot* slot) {
        Controller::PlayGameplaySfx(correctSfxName);
        // Counted here, so a pick during the snap cannot count it again.
        item->placed = true;
        slot->PlacePiece(item, correctSnapDuration);
        if (successParticles) {
            const engine::Ref<engine::ParticleSystem> particles = successParticles;
            const engine::Vector3 to = slot->AnchorPosition();
            engine::tweens::DelayedCall(correctSnapDuration, [particles, to] {
                if (!particles) return;
                particles->transform()->SetPosition(to);
                particles->Play();
            }).SetTarget(this).SetLink(gameObject());
        }
        ++placedCount;
        if (placedCount == static_cast<int>(items.size())) Complete();
    }

    void WrongDrop(Item* item) {
        Controller::PlayGameplaySfx(wrongSfxName);
        Controller::KillMotion(item->transform());
        const engine::Ref<Item> dropped(item);
        const float back = wrongReturnDuration;
        Controller::ShakeThen(item->transform(), options.shake, [dropped, back] {
            if (dropped) dropped->ReturnToStart(back);
        });
        item->FlashWrong(options.flash);
    }

    void Complete() {
        if (isComplete) return;
        isComplete = true;
        Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay);
    }

    /// One logged error when a piece's kind has fewer free places than pieces: that level can
    /// never complete.
    void CheckWinnable() const {
        for (const auto& item : items) {
            if (!item) continue;
            int pieces = 0, places = 0;
            for (const auto& other : items) pieces += other && other->kind == item->kind;
            for (const auto& slot : slots) places += slot && slot->accepts == item->kind;
            if (places < pieces) {
                engine::LogError("{}: {} piece(s) of kind {} and {} place(s) that accept it: the level cannot complete",
                                 gameObject()->name, pieces, item->kind, places);
                return;
            }
        }
    }

    SortOptions options;
};

}  // namespace Velmora::Trickset
