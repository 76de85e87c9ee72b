/*
 * Lays out the canvases, gathers what they draw into units, and feeds pointers and drawing from
 * those lists. Walk visits each active root canvas from the top down and refills units_, starting
 * a new unit for a nested canvas that overrides sorting. EarlyUpdate makes sure the layout is
 * current and then runs the event system; the first draw call of a frame lays out once more, after
 * the frame's updates. Changes to the registered canvases or raycasters set dirty_, which makes
 * the next reader of units() gather again.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiClipMask.h"

namespace engine {

namespace {
// Drops dead references from the list itself, then returns plain pointers in a separate vector, so
// callers can loop while the list changes.
template <typename T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list) out.push_back(r.get());
    return out;
}

// True only when the item was new; the callers that track dirty_ rely on this.
template <typename T>
bool AddUnique(std::vector<Ref<T>>& list, T* item) {
    if (std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; })) return false;
    list.emplace_back(item);
    return true;
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

using ComponentList = std::vector<std::unique_ptr<Component>>;

// Exact type tests by the registry's records (pointer compares: the walk visits every component).
template <typename T>
bool Is(const Component* c) {
    // Looked up once per T. The match is exact, so a class derived from T does not pass.
    static const ComponentType* const type = &ComponentRegistry::Of(typeid(T));
    return &c->type() == type;
}

bool HasEnabledRaycaster(const ComponentList& components) {
    for (const auto& c : components)
        if (Is<GraphicRaycaster>(c.get()) && static_cast<GraphicRaycaster*>(c.get())->enabled()) return true;
    return false;
}

// One walk over a canvas tree, top-down: rect transforms brought up to date and layout groups
// applied (when laying out), and every drawable graphic recorded in its canvas unit.
// Layout and gathering run no game code, so lists are walked in place.
struct TreeWalk {
    std::vector<CanvasUnit>& units;
    bool layout;

    // `parentRect` is the parent's rectangle, current once the parent was visited.
    void Visit(Transform* t, size_t unit, float alpha, bool blocks, bool interactable, Canvas* raycastCanvas,
               Rect parentRect, bool isRoot, UiClipMask* clip = nullptr) {
        GameObject* go = t->gameObject();
        // Leaves the whole subtree out, its layout included.
        if (!go->activeInHierarchy()) return;
        const ComponentList& components = go->componentList();
        // For the root, Walk has already made the unit and passed in the group values and the
        // raycast canvas; handling them again here would apply its groups twice.
        if (!isRoot) {
            for (const auto& owned : components) {
                Component* c = owned.get();
                if (!Is<Canvas>(c)) continue;
                auto* canvas = static_cast<Canvas*>(c);
                if (!canvas->enabled()) return;  // a switched-off canvas hides its tree
                // A nested canvas without an enabled raycaster keeps the one inherited from above.
                if (HasEnabledRaycaster(components)) raycastCanvas = canvas;
                if (canvas->overrideSorting) {
                    // unit is an index and not a reference because growing the vector can move its
                    // elements. Graphics from here down go to the new unit, while later siblings
                    // still use the caller's.
                    units.push_back({Ref<Canvas>(canvas), {}});
                    unit = units.size() - 1;
                }
                break;
            }
            for (const auto& owned : components) {
                Component* c = owned.get();
                if (!Is<CanvasGroup>(c)) continue;
                auto* g = static_cast<CanvasGroup*>(c);
                if (!g->enabled()) continue;
                // Alphas multiply down the tree: 0.5 above and 0.5 here give 0.25, or 0.5 when
                // parent groups are ignored. The two flags below combine the same way, with one
                // false anywhere above being enough to switch them off.
                alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
                blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
                interactable = (g->ignoreParentGroups || interactable) && g->interactable;
            }
        }
        // Replaces the inherited mask instead of combining with it, and runs before the graphics
        // are recorded, so a mask also clips graphics on its own object.
        for (const auto& owned : components)
            if (Component* c = owned.get(); c->Is<UiClipMask>() && static_cast<UiClipMask*>(c)->enabled())
                clip = static_cast<UiClipMask*>(c);
        // Stays empty for an object without a rect transform, and its children then get this empty
        // rectangle as their parent's.
        Rect rect{};
        for (const auto& owned : components)
            if (Component* c = owned.get(); Is<RectTransform>(c))
                rect = layout ? static_cast<RectTransform*>(c)->UpdateInParent(parentRect)
                              : static_cast<RectTransform*>(c)->rect();
        // Runs after this object's rectangle is updated and before the children are visited, so a
        // layout group works from the current size and the children are brought up to date after
        // it.
        if (layout)
            for (const auto& owned : components)
                if (Component* c = owned.get(); Is<GridLayoutGroup>(c) && static_cast<GridLayoutGroup*>(c)->isActiveAndEnabled())
                    static_cast<GridLayoutGroup*>(c)->ApplyLayout();
                else if (c && c->Is<LinearLayoutGroup>() && static_cast<LinearLayoutGroup*>(c)->isActiveAndEnabled())
                    static_cast<LinearLayoutGroup*>(c)->ApplyLayout();
        for (const auto& owned : components) {
            Component* c = owned.get();
            // Passed on before the enabled test for graphics, so a disabled selectable also has
            // the right value when it comes back.
            if (c->Is<Selectable>()) static_cast<Selectable*>(c)->SetGroupsAllowInteraction(interactable);
            if (!c->Is<Graphic>()) continue;
            auto* g = static_cast<Graphic*>(c);
            if (!g->isActiveAndEnabled()) continue;
            auto& list = units[unit].graphics;
            // The list's size before the push is the graphic's place in its unit, starting at 0.
            list.push_back({Ref<Graphic>(g), alpha, blocks, Ref<Canvas>(raycastCanvas), static_cast<int>(list.size()),
                            Ref<UiClipMask>(clip)});
        }
        for (Transform* c : t->children()) Visit(c, unit, alpha, blocks, interactable, raycastCanvas, rect, false, clip);
    }
};
}  // namespace

UiSystem::UiSystem() {
    Engine* e = Engine::current();
    if (!e) return;
    // Pointer processing must read this frame's input, so the input layer runs first; the render
    // system is made first too, so it outlives this drawer.
    e->GetSystem<InputSystem>();
    render_ = &e->GetSystem<RenderSystem>();
    render_->AddCanvasDrawer(this);
}

UiSystem::~UiSystem() {
    if (render_) render_->RemoveCanvasDrawer(this);
}

UiSystem* UiSystem::current() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<UiSystem>() : nullptr;
}

// Uses FindSystem where current() uses GetSystem, so it can return null even with an engine;
// callers test the result.
UiSystem* UiSystem::find() {
    Engine* e = Engine::current();
    return e ? e->FindSystem<UiSystem>() : nullptr;
}

// AddUnique stands first on purpose: with dirty_ on the left, a true value would skip the call and
// the canvas would not be added.
void UiSystem::AddCanvas(Canvas* c) { dirty_ = AddUnique(canvases_, c) || dirty_; }
void UiSystem::RemoveCanvas(Canvas* c) {
    RemoveItem(canvases_, c);
    dirty_ = true;
}
void UiSystem::AddEventSystem(EventSystem* s) { AddUnique(eventSystems_, s); }
void UiSystem::RemoveEventSystem(EventSystem* s) { RemoveItem(eventSystems_, s); }
void UiSystem::AddRaycaster(GraphicRaycaster* r) { dirty_ = AddUnique(raycasters_, r) || dirty_; }
void UiSystem::RemoveRaycaster(GraphicRaycaster* r) {
    RemoveItem(raycasters_, r);
    dirty_ = true;
}

void UiSystem::AddModalDialog(ModalDialog* d) { AddUnique(modalDialogs_, d); }
void UiSystem::RemoveModalDialog(ModalDialog* d) { RemoveItem(modalDialogs_, d); }
bool UiSystem::modalDialogShowing() { return !Live(modalDialogs_).empty(); }

std::vector<Canvas*> UiSystem::canvases() { return Live(canvases_); }
std::vector<GraphicRaycaster*> UiSystem::raycasters() { return Live(raycasters_); }

// The earliest registered one still alive is used; the others wait behind it.
EventSystem* UiSystem::eventSystem() {
    for (auto& r : eventSystems_)
        if (r) return r.get();
    return nullptr;
}

// With layout false the rectangles are read as they stand and only the lists are rebuilt. Either
// way the old units are discarded, so pointers into them end here.
void UiSystem::Walk(bool layout) {
    units_.clear();
    // Cleared before the walk, so a mark set while walking is kept for the next one.
    dirty_ = false;
    ++walks_;
    TreeWalk walk{units_, layout};
    for (Canvas* c : canvases()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // Comes before the visit, which hands the root's rectangle down to the children.
        if (layout) c->UpdateRootLayout();
        units_.push_back({Ref<Canvas>(c), {}});
        GameObject* go = c->gameObject();
        const RectTransform* rt = c->rectTransform();
        const Rect parentRect = rt && rt->parentRectTransform() ? rt->parentRectTransform()->rect() : Rect{};
        walk.Visit(c->transform(), units_.size() - 1, CanvasGroup::AlphaOf(go), CanvasGroup::BlocksRaycastsOf(go),
                   CanvasGroup::InteractableOf(go), HasEnabledRaycaster(go->componentList()) ? c : nullptr, parentRect,
                   true);
    }
}

void UiSystem::UpdateLayout() {
    // Remembered so EarlyUpdate can tell that the screen was resized since this layout.
    laidOutWidth_ = Screen::width();
    laidOutHeight_ = Screen::height();
    Walk(true);
}

const std::vector<CanvasUnit>& UiSystem::units() {
    if (dirty_) Walk(false);
    return units_;
}

// Null for a canvas without a unit of its own, such as a nested one that does not override
// sorting. The pointer holds until the next walk.
const CanvasUnit* UiSystem::UnitOf(const Canvas& canvas) {
    for (const CanvasUnit& u : units())
        if (u.canvas.get() == &canvas) return &u;
    return nullptr;
}

// Shared by the draw entry points: whichever comes first in a frame does the layout and the rest
// return at once. EarlyUpdate calls UpdateLayout directly and leaves the frame number alone, so
// its pass does not replace the one at drawing.
void UiSystem::LayoutOncePerFrame() {
    if (drawLayoutFrame_ == Time::frameCount()) return;
    drawLayoutFrame_ = Time::frameCount();
    UpdateLayout();
}

void UiSystem::DrawCanvas(Canvas& canvas, RenderContext& ctx) {
    LayoutOncePerFrame();
    const CanvasUnit* unit = UnitOf(canvas);
    if (!unit) return;
    const Rect view = ctx.viewRect;
    // An empty view rectangle turns culling off, and everything in the unit is drawn.
    const bool cull = view.width > 0 && view.height > 0;
    // Drawing never gathers the lists again; if it did, the rest of this canvas waits a frame.
    const unsigned long long walk = walks_;
    for (std::size_t i = 0; i < unit->graphics.size() && walks_ == walk; ++i) {
        const CanvasGraphic& e = unit->graphics[i];
        Graphic* g = e.graphic.get();
        // Checked again because the graphic may have been destroyed or disabled since the lists
        // were gathered.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (cull) {
            const RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Vector3 c[4];
            rt->GetWorldCorners(c);
            // All four corners are compared, since a rotated or mirrored rectangle can have its
            // extremes at any of them.
            const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
            const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
            // Shadows and text may reach a little past the rectangle: keep a margin of its size.
            const float mx = (x1 - x0) * 0.5f, my = (y1 - y0) * 0.5f;
            // Corners from x = 100 to 140 give a margin of 20, so the graphic is skipped only when
            // 80 to 160 lies wholly outside the view.
            if (x1 + mx < view.x || x0 - mx > view.x + view.width || y1 + my < view.y || y0 - my > view.y + view.height)
                continue;
        }
        UiDrawContext dc{ctx, canvas, e.groupAlpha};
        // dc.clip points at this vector, so it must live until DrawWithEffects returns. It stays
        // null-free of planes only when a mask was recorded; without one, dc.clip is not set here.
        std::vector<ClipPlane> planes;
        if (const UiClipMask* mask = e.clipMask.get()) {
            planes = mask->WorldPlanes();
            if (planes.empty()) continue;  // squashed flat: nothing shows
            dc.clip = &planes;
        }
        g->DrawWithEffects(dc);
    }
}

void UiSystem::EarlyUpdate() {
    // Last frame's drawing laid the interface out after everything that frame's updates changed,
    // and pointers hit what it drew; only what came after it (graphics or canvases enabled or
    // disabled, a resized screen) or a frame that drew nothing needs a pass before the pointers.
    const bool drawnLastFrame = drawLayoutFrame_ == Time::frameCount() - 1;
    if (!drawnLastFrame || dirty_ || Screen::width() != laidOutWidth_ || Screen::height() != laidOutHeight_)
        UpdateLayout();
    // Comes after the layout so that pointers are tested against current rectangles and lists.
    if (EventSystem* es = eventSystem()) es->Process();
}

void UiSystem::DrawCamera(Camera&, RenderContext&) {
    // Camera canvases are renderers sorted among the camera's sprites; nothing to add here.
}

void UiSystem::DrawOverlay(RenderContext& ctx) {
    LayoutOncePerFrame();
    std::vector<Canvas*> overlay;
    for (Canvas* c : canvases())
        if (c->isActiveAndEnabled() && c->sortsOwnGraphics() && c->drawsAsOverlay()) overlay.push_back(c);
    // Lowest first, so later canvases cover earlier ones. The layer rank decides before the order:
    // rank 0 with order 9 is drawn before rank 1 with order 0. The sequence number settles what is
    // still equal.
    std::stable_sort(overlay.begin(), overlay.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayerRank() != b->sortingLayerRank()) return a->sortingLayerRank() < b->sortingLayerRank();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->sequence() < b->sequence();
    });
    for (Canvas* c : overlay) DrawCanvas(*c, ctx);
}

void UiSystem::AddDrawState(DrawFingerprint& print) {
    // Laid out before the print rather than when drawn, so it sees this frame's lists and alphas.
    LayoutOncePerFrame();
    for (const CanvasUnit& unit : units_) {
        // The count and the pointers make the print follow graphics that are added, removed or
        // reordered, even when none of them changed its own state.
        print.Add(static_cast<const void*>(unit.canvas.get()), unit.graphics.size());
        for (const CanvasGraphic& g : unit.graphics) {
            const Graphic* graphic = g.graphic.get();
            // The group alpha comes from the objects above, so a fading CanvasGroup would not show
            // in the graphic's own state.
            print.Add(static_cast<const void*>(graphic), g.groupAlpha);
            if (graphic) graphic->AddDrawState(print);
            if (const UiClipMask* mask = g.clipMask.get()) mask->AddDrawState(print);
        }
    }
}

}  // namespace engine
