/*
 * Turns the registered renderers, masks, sorting groups and canvas drawers into one picture per
 * frame. Control runs from Render through RenderFrame: BuildFrame snapshots the enabled
 * components, then for each camera Cull picks and sorts what it sees and DrawCamera draws that,
 * and the overlay and visibility callbacks come last. These steps share one reused Frame whose
 * per-camera part is overwritten by each Cull, so a camera must be drawn before the next one is
 * culled. FrameChanged decides beforehand whether drawing is needed at all, while the query
 * methods reuse BuildFrame and Cull without drawing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gl/Device.h"

namespace engine {

namespace {

// One level of a renderer's sorting path: a sorting group or the renderer itself.
struct PathEntry {
    // Serves only as an identity: equal addresses at the same level mean that two renderers share
    // that group.
    const void* node;
    int rank;
    int order;
    unsigned long long seq;
    Vector3 position;
};

// The sort key of an ungrouped renderer.
struct FlatKey {
    int rank;
    int order;
    float distance;
    unsigned long long seq;
    int index;  // into Frame::items
};

// A renderer or mask as captured for this frame. Its path is stored as an offset and a length, not
// a pointer, because Frame::paths may reallocate while later items are still being added.
struct Item {
    Renderer* renderer;
    Bounds bounds;
    int layer;
    std::uint32_t path;     // first entry in Frame::paths
    std::uint32_t pathLen;  // groups (outermost first), then the renderer
    bool visible;           // seen by some camera this frame
    // Masks: the group whose renderers the mask acts on (null: the root scope).
    const SortingGroup* scope;
};

// Compares x and y only, and the edges are inclusive: bounds that merely touch the rectangle count
// as overlapping.
bool Overlaps2D(const Bounds& b, const Rect& r) {
    const Vector3 lo = b.min(), hi = b.max();
    return lo.x <= r.x + r.width && hi.x >= r.x && lo.y <= r.y + r.height && hi.y >= r.y;
}

// Camera view-projection for flat quads: the z row is zeroed so sprites at any depth stay
// between the clip planes (draw order comes from sorting, not depth).
Matrix4 FlatViewProjection(const Camera& cam) {
    // glm indexes column first, so m[c][2] is the z row of column c. With that row at zero, clip z
    // is 0 for every point, which lies inside the -w..w range whenever w is positive.
    Matrix4 m = cam.projectionMatrix() * cam.worldToCameraMatrix();
    m[0][2] = m[1][2] = m[2][2] = m[3][2] = 0.0f;
    return m;
}

// Rounds the two edges rather than the width, so neighbouring viewports meet without a gap or an
// overlap. On a target 101 pixels wide, rects 0..0.5 and 0.5..1 share the edge lround(50.5) = 51
// and get widths 51 and 50. Clamping keeps the result inside the target, and a rect wholly outside
// it gets zero size.
gl::RectInt ViewportOf(const Camera& cam, int w, int h) {
    const float x0 = math::Clamp01(cam.rect.x), x1 = math::Clamp01(cam.rect.x + cam.rect.width);
    const float y0 = math::Clamp01(cam.rect.y), y1 = math::Clamp01(cam.rect.y + cam.rect.height);
    const int px0 = static_cast<int>(std::lround(x0 * static_cast<float>(w)));
    const int px1 = static_cast<int>(std::lround(x1 * static_cast<float>(w)));
    const int py0 = static_cast<int>(std::lround(y0 * static_cast<float>(h)));
    const int py1 = static_cast<int>(std::lround(y1 * static_cast<float>(h)));
    return {px0, py0, std::max(px1 - px0, 0), std::max(py1 - py0, 0)};
}

// Runs a callback and logs whatever it throws, so one failing component does not stop the rest of
// the frame or skip the batch's End. A null object is logged as "?".
template <typename F>
void Guarded(const char* what, const GameObject* go, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError("{} on '{}' threw: {}", what, go ? go->name : std::string("?"), e.what());
    } catch (...) {
        LogError("{} on '{}' threw", what, go ? go->name : std::string("?"));
    }
}

}  // namespace

/// What one frame knows of its renderers; rebuilt every frame, reused for its storage.
struct RenderSystem::Frame {
    std::vector<Item> items;  // renderers (not masks)
    std::vector<Item> masks;
    std::vector<PathEntry> paths;
    std::vector<float> distance;  // per path entry, for the camera being sorted
    std::unordered_map<const GameObject*, SortingGroup*> groupByObject;
    std::vector<const SortingGroup*> groupsWithMasks;
    // Per camera.
    std::vector<int> order;        // indices into items, in draw order
    std::vector<int> visibleMasks;  // indices into masks
    Rect viewRect{};
    std::vector<const SortingGroup*> scratchGroups;
    std::vector<FlatKey> keys;
    bool anyGrouped = false;  // some renderer lies inside a sorting group

    bool GroupHasMasks(const void* g) const {
        return std::find(groupsWithMasks.begin(), groupsWithMasks.end(), g) != groupsWithMasks.end();
    }
};

RenderSystem::RenderSystem() : batch_(std::make_unique<gl::SpriteBatch>()), frame_(std::make_unique<Frame>()) {}

// Defined here because Frame is only forward-declared in the header, and destroying the unique_ptr
// needs the complete type.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::current() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<RenderSystem>() : nullptr;
}

// ---- registration ----

void RenderSystem::Add(Renderer* renderer) {
    if (!renderer) return;
    // Renderers, masks and groups draw from one counter, so a group and a renderer at the same
    // level can be compared by it. Adding a renderer again gives it a new, higher number, which
    // moves it behind its equals.
    renderer->seq_ = ++nextSeq_;
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer)) masks_.emplace_back(mask);
    else renderers_.emplace_back(renderer);
}

void RenderSystem::Remove(Renderer* renderer) {
    // Also sweeps out references whose object is already gone.
    auto gone = [renderer](const auto& r) { return !r || r.get() == renderer; };
    if (dynamic_cast<SpriteMask*>(renderer)) std::erase_if(masks_, gone);
    else std::erase_if(renderers_, gone);
}

void RenderSystem::AddGroup(SortingGroup* group) {
    if (!group) return;
    group->seq_ = ++nextSeq_;
    groups_.emplace_back(group);
}

void RenderSystem::RemoveGroup(SortingGroup* group) {
    std::erase_if(groups_, [group](const Ref<SortingGroup>& g) { return !g || g.get() == group; });
}

void RenderSystem::AddCanvasDrawer(ICanvasDrawer* drawer) {
    // A drawer already in the list is ignored, so it is called once per pass and keeps its first
    // position. The list holds plain pointers and owns nothing.
    if (drawer && std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end()) {
        drawers_.push_back(drawer);
        FrameChanges::MarkCurrent();
    }
}

void RenderSystem::RemoveCanvasDrawer(ICanvasDrawer* drawer) {
    if (std::erase(drawers_, drawer) > 0) FrameChanges::MarkCurrent();
}

void RenderSystem::SetQualityLevel(int level) {
    if (level < 0 || level > 2) {
        LogError("QualitySettings: level {} is outside 0..2; it is clamped", level);
        level = std::clamp(level, 0, 2);
    }
    // Compared after clamping, so asking for level 5 while at 2 logs an error but does not count
    // as a change.
    if (level != quality_) FrameChanges::MarkCurrent();
    quality_ = level;
}

void RenderSystem::SetBackdrop(std::optional<Color> colour) {
    if (colour != backdrop_) FrameChanges::MarkCurrent();
    backdrop_ = colour;
}

int RenderSystem::RankOf(const std::string& name) {
    const int rank = ProjectSettings::SortingLayerRank(name);
    // A negative rank means that the settings do not know the layer. Each unknown name is
    // remembered and reported once, since this runs for every renderer in every frame.
    if (rank >= 0) return rank;
    if (std::find(reportedLayers_.begin(), reportedLayers_.end(), name) == reportedLayers_.end()) {
        reportedLayers_.push_back(name);
        LogError("sorting layer '{}' is not in the project settings; it sorts as \"Default\"", name);
    }
    return detail::SortingLayerRankOf("Default");
}

// ---- the frame ----

void RenderSystem::BuildFrame(Frame& f) {
    f.items.clear();
    f.masks.clear();
    f.paths.clear();
    f.groupByObject.clear();
    f.groupsWithMasks.clear();
    f.anyGrouped = false;
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    std::erase_if(masks_, [](const Ref<SpriteMask>& r) { return !r; });
    std::erase_if(groups_, [](const Ref<SortingGroup>& g) { return !g; });
    // Groups must be indexed before any renderer is added, because the parent walk below looks
    // them up by object. If an object has several enabled groups, emplace keeps the one registered
    // first.
    for (auto& g : groups_)
        if (g->isActiveAndEnabled()) f.groupByObject.emplace(g->gameObject(), g.get());

    // Appends the item's sorting path to f.paths and the item to its list. Item{} starts with
    // visible false and a null scope, which is what an item seen by no camera and inside no group
    // keeps.
    auto add = [&](Renderer* r, std::vector<Item>& out) {
        if (!r->isActiveAndEnabled()) return;
        Item it{};
        it.renderer = r;
        it.bounds = r->bounds();
        it.layer = r->gameObject()->layer();
        it.path = static_cast<std::uint32_t>(f.paths.size());
        if (!f.groupByObject.empty()) {
            f.scratchGroups.clear();
            // The walk starts at the renderer's own object, so a group on that same object
            // encloses it too. It collects groups innermost first, hence the reversed loop that
            // follows: for R inside G2 inside G1 the path becomes G1, G2, R.
            for (const Transform* t = r->transform(); t; t = t->parent()) {
                auto found = f.groupByObject.find(t->gameObject());
                if (found != f.groupByObject.end()) f.scratchGroups.push_back(found->second);
            }
            for (auto g = f.scratchGroups.rbegin(); g != f.scratchGroups.rend(); ++g) {
                const SortingGroup* sg = *g;
                f.paths.push_back({sg, RankOf(sg->sortingLayerName), sg->sortingOrder, sg->seq_,
                                   sg->transform()->position()});
            }
            // The front of the list is the innermost group, the only one whose renderers a mask
            // here can affect.
            it.scope = f.scratchGroups.empty() ? nullptr : f.scratchGroups.front();
        }
        f.paths.push_back({r, RankOf(r->sortingLayerName), r->sortingOrder, r->seq_, r->sortingPosition()});
        it.pathLen = static_cast<std::uint32_t>(f.paths.size()) - it.path;
        // Masks pass through here too, so a single grouped mask is enough to make Cull use the
        // nested comparison.
        f.anyGrouped = f.anyGrouped || it.pathLen > 1;
        out.push_back(it);
    };
    f.items.reserve(renderers_.size());
    for (auto& r : renderers_) add(r.get(), f.items);
    for (auto& m : masks_) add(m.get(), f.masks);
    // Lists each group that directly holds an enabled mask once. Ungrouped masks are left out,
    // since their scope is null.
    for (const Item& m : f.masks)
        if (m.scope && !f.GroupHasMasks(m.scope)) f.groupsWithMasks.push_back(m.scope);
}

// Fills the per-camera part of the frame: the view rectangle, the visible masks and the sorted
// draw order. It needs a fresh BuildFrame and replaces the previous camera's results.
void RenderSystem::Cull(Frame& f, Camera& cam) {
    f.order.clear();
    f.visibleMasks.clear();
    const bool cull = cam.orthographic;
    if (cull) {
        Vector2 lo(INFINITY), hi(-INFINITY);
        // Taking the minimum and maximum over all four corners gives a box that encloses the view
        // even when the camera is rotated.
        for (Vector2 c : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
            const Vector3 w = cam.ViewportToWorldPoint(Vector3(c, 0.0f));
            lo = glm::min(lo, Vector2(w));
            hi = glm::max(hi, Vector2(w));
        }
        f.viewRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    } else {
        // Perspective views are not culled (sprites sit at any depth).
        f.viewRect = {-1e30f, -1e30f, 2e30f, 2e30f};
    }
    auto sees = [&](Item& it) {
        if (!(cam.cullingMask & (1 << it.layer))) return false;
        if (cull && !Overlaps2D(it.bounds, f.viewRect)) return false;
        if (!it.renderer->DrawsIn(cam)) return false;
        // Only ever set here, never cleared, so after all cameras have been culled it tells
        // whether at least one of them saw the item.
        it.visible = true;
        return true;
    };
    for (int i = 0; i < static_cast<int>(f.items.size()); ++i)
        if (sees(f.items[static_cast<std::size_t>(i)])) f.order.push_back(i);
    for (int i = 0; i < static_cast<int>(f.masks.size()); ++i)
        if (sees(f.masks[static_cast<std::size_t>(i)])) f.visibleMasks.push_back(i);

    // Distance along the camera's forward of every path entry (farther draws first).
    const Vector3 camPos = cam.transform()->position(), forward = cam.transform()->forward();
    // Only entries of renderers in f.order are refreshed below. The others may hold values from an
    // earlier camera, but sorting does not read them.
    f.distance.resize(f.paths.size());
    for (int i : f.order) {
        const Item& it = f.items[static_cast<std::size_t>(i)];
        for (std::uint32_t k = it.path; k < it.path + it.pathLen; ++k)
            f.distance[k] = glm::dot(f.paths[k].position - camPos, forward);
    }

    if (!f.anyGrouped) {
        // No sorting groups: one level per renderer, sorted on compact keys.
        f.keys.clear();
        for (int i : f.order) {
            const Item& it = f.items[static_cast<std::size_t>(i)];
            const PathEntry& e = f.paths[it.path];
            f.keys.push_back({e.rank, e.order, f.distance[it.path], e.seq, i});
        }
        // The sequence number settles every remaining tie, so the order stays the same from frame
        // to frame although std::sort is not stable. With equal rank and order, a renderer at
        // distance 10 is drawn before one at distance 5.
        std::sort(f.keys.begin(), f.keys.end(), [](const FlatKey& a, const FlatKey& b) {
            if (a.rank != b.rank) return a.rank < b.rank;
            if (a.order != b.order) return a.order < b.order;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.seq < b.seq;
        });
        for (std::size_t k = 0; k < f.keys.size(); ++k) f.order[k] = f.keys[k].index;
        return;
    }
    // Compares two paths level by level, and the first differing node decides. For [G, R1] against
    // [R2], G itself competes with R2, so all of G's renderers fall on the same side of R2. For
    // [G, R1] against [G, R2], the shared G is skipped and R1 competes with R2.
    auto before = [&f](int ia, int ib) {
        const Item& a = f.items[static_cast<std::size_t>(ia)];
        const Item& b = f.items[static_cast<std::size_t>(ib)];
        const std::uint32_t n = std::min(a.pathLen, b.pathLen);
        for (std::uint32_t i = 0; i < n; ++i) {
            const PathEntry& ea = f.paths[a.path + i];
            const PathEntry& eb = f.paths[b.path + i];
            if (ea.node == eb.node) continue;  // inside the same group: compare one level down
            if (ea.rank != eb.rank) return ea.rank < eb.rank;
            if (ea.order != eb.order) return ea.order < eb.order;
            const float da = f.distance[a.path + i], db = f.distance[b.path + i];
            if (da != db) return da > db;
            return ea.seq < eb.seq;
        }
        // Reached when an item is compared with itself, because a path ends in its own renderer.
        // std::sort requires false in that case.
        return false;
    };
    std::sort(f.order.begin(), f.order.end(), before);
}

// Draws what the latest Cull left in the frame, so the camera must be the one just culled. Nothing
// is drawn or cleared when the viewport has no area.
void RenderSystem::DrawCamera(Frame& f, Camera& cam, gl::Framebuffer& target) {
    const gl::RectInt viewport = ViewportOf(cam, target.width(), target.height());
    if (viewport.empty()) return;
    target.Bind(viewport);
    if (cam.clearFlags == CameraClearFlags::SolidColor) target.Clear(cam.backgroundColor, true);
    else target.ClearStencil(0);

    RenderContext ctx(*batch_, target);
    ctx.camera = &cam;
    ctx.targetTexture = cam.targetTexture.get();
    ctx.viewProjection = FlatViewProjection(cam);
    ctx.viewport = viewport;
    ctx.viewRect = f.viewRect;
    batch_->Begin(target, ctx.viewProjection, viewport);

    // Masks now in the stencil (indices into f.masks); empty after the clear above.
    std::vector<int> current, wanted;
    for (int index : f.order) {
        const Item& it = f.items[static_cast<std::size_t>(index)];
        Renderer* r = it.renderer;
        if (r->maskInteraction == SpriteMaskInteraction::None) {
            // The masks already in the stencil stay there, and current keeps describing them, so a
            // later renderer with the same masks need not redraw them.
            ctx.stencil = {};
        } else {
            MasksActingOn(f, index, wanted);
            // The stencil is rebuilt only when the set of masks differs from the one it holds, so
            // consecutive renderers under the same masks share it.
            if (wanted != current) {
                // Quads still queued were recorded for the old stencil contents, so they must be
                // drawn before the stencil is cleared or rewritten.
                batch_->Flush();
                if (!current.empty()) {
                    // Only masks ever write the stencil: clear it only when some were drawn.
                    target.Bind(viewport);
                    target.ClearStencil(0);
                }
                // Every mask is written with the same reference value 1 that the renderer is then
                // tested with, so overlapping masks are not told apart.
                for (int mi : wanted) {
                    SpriteMask* m = static_cast<SpriteMask*>(f.masks[static_cast<std::size_t>(mi)].renderer);
                    ctx.stencil = {gl::StencilMode::WriteMask, 1, m->alphaCutoff};
                    Guarded("SpriteMask.Draw", m->gameObject(), [&] { m->Draw(ctx); });
                }
                current = wanted;
            }
            ctx.stencil = {r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask
                               ? gl::StencilMode::VisibleInside
                               : gl::StencilMode::VisibleOutside,
                           1};
        }
        Guarded("Renderer.Draw", r->gameObject(), [&] { r->Draw(ctx); });
    }
    ctx.stencil = {};
    // Iterates over a copy because a drawer may add or remove drawers while it runs. The lookup
    // skips one removed in the meantime, and one added now waits for the next pass.
    for (ICanvasDrawer* d : std::vector<ICanvasDrawer*>(drawers_))
        if (std::find(drawers_.begin(), drawers_.end(), d) != drawers_.end())
            Guarded("ICanvasDrawer.DrawCamera", cam.gameObject(), [&] { d->DrawCamera(cam, ctx); });
    batch_->End();
}

void RenderSystem::MasksActingOn(const Frame& f, int item, std::vector<int>& out) {
    const Item& it = f.items[static_cast<std::size_t>(item)];
    // The innermost enclosing group that holds masks decides which masks apply.
    const SortingGroup* scope = nullptr;
    std::uint32_t level = 0;  // path level of the renderer's key inside that scope
    // Starts just above the renderer's own entry and walks outwards. For the path G1, G2, R it
    // tests G2 and then G1. If only G1 holds masks, level becomes 1 and the range test uses G2's
    // rank and order, since G2 is what stands beside the masks inside G1. If neither does, level
    // stays 0 and G1's own key is tested against the ungrouped masks.
    for (std::uint32_t i = it.pathLen - 1; i-- > 0;) {
        if (f.GroupHasMasks(f.paths[it.path + i].node)) {
            scope = static_cast<const SortingGroup*>(f.paths[it.path + i].node);
            level = i + 1;
            break;
        }
    }
    const PathEntry& key = f.paths[it.path + level];
    out.clear();
    // Only masks that the current camera sees are considered. They come out in registration order,
    // so two equal sets give equal vectors, which DrawCamera relies on when it compares them.
    for (int mi : f.visibleMasks) {
        const Item& m = f.masks[static_cast<std::size_t>(mi)];
        if (m.scope != scope) continue;
        if (!static_cast<const SpriteMask*>(m.renderer)->InRange(key.rank, key.order)) continue;
        out.push_back(mi);
    }
}

void RenderSystem::DrawOverlay(gl::Framebuffer& screen) {
    if (drawers_.empty()) return;
    RenderContext ctx(*batch_, screen);
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // Maps one unit to one pixel, with the origin at the bottom left corner of the screen. No
    // clear happens here, so the overlay lands on top of what the cameras drew.
    ctx.viewProjection = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
    ctx.viewport = {0, 0, screen.width(), screen.height()};
    ctx.viewRect = {0, 0, w, h};
    batch_->Begin(screen, ctx.viewProjection, ctx.viewport);
    for (ICanvasDrawer* d : std::vector<ICanvasDrawer*>(drawers_))
        if (std::find(drawers_.begin(), drawers_.end(), d) != drawers_.end())
            Guarded("ICanvasDrawer.DrawOverlay", nullptr, [&] { d->DrawOverlay(ctx); });
    batch_->End();
}

void RenderSystem::SendVisibility(Frame& f) {
    // Changes are collected first and announced afterwards. The items hold plain pointers that a
    // callback could leave dangling, while a Ref can be checked before each use.
    std::vector<std::pair<Ref<Renderer>, bool>> changed;
    auto note = [&](std::vector<Item>& items) {
        for (Item& it : items)
            if (it.renderer->visible_ != it.visible) {
                // Stored before any callback runs, so each change is announced once. A handler
                // that is disabled at that moment is skipped and not told later.
                it.renderer->visible_ = it.visible;
                changed.emplace_back(it.renderer, it.visible);
            }
    };
    note(f.items);
    note(f.masks);
    // Handlers may destroy or disable things; every step re-checks liveness.
    for (auto& [ref, visible] : changed) {
        Renderer* r = ref.get();
        if (!r) continue;
        for (Behaviour* b : r->gameObject()->GetComponents<Behaviour>()) {
            auto* h = dynamic_cast<IVisibilityHandler*>(b);
            if (!h || !b->isActiveAndEnabled()) continue;
            const bool v = visible;
            Guarded(v ? "OnBecameVisible" : "OnBecameInvisible", b->gameObject(),
                    [&] { v ? h->OnBecameVisible() : h->OnBecameInvisible(); });
            if (!ref) break;
        }
    }
}

// Hashes the state that affects the picture and compares it, together with the engine's change
// count, to what was recorded before. It needs a current GL device, and it consumes the ForceFrame
// request, so it should run once per frame.
bool RenderSystem::FrameChanged() {
    DrawFingerprint print;
    // A new device or context starts with an empty screen.
    const gl::Framebuffer& screen = gl::Device::current()->screen();
    print.Add(gl::Device::generation(), screen.width(), screen.height(), backdrop_.has_value(),
              backdrop_.value_or(Color{}), quality_);
    for (const Camera* c : Camera::allCameras())
        print.Add(static_cast<const void*>(c), c->orthographic, c->orthographicSize, c->fieldOfView, c->nearClipPlane,
                  c->farClipPlane, c->depth, c->backgroundColor, c->clearFlags, c->cullingMask, c->rect,
                  c->targetTexture, c->aspect());
    auto addRenderer = [&print](const Renderer* r) {
        if (!r || !r->isActiveAndEnabled()) return;
        // The address goes in along with the state, so swapping one renderer for another with
        // identical fields still alters the print.
        print.Add(static_cast<const void*>(r));
        r->AddDrawState(print);
    };
    for (const auto& r : renderers_) addRenderer(r.get());
    for (const auto& m : masks_) addRenderer(m.get());
    for (const auto& g : groups_) {
        if (!g || !g->isActiveAndEnabled()) continue;
        print.Add(static_cast<const void*>(g.get()), g->sortingLayerName, g->sortingOrder);
    }
    for (ICanvasDrawer* d : std::vector<ICanvasDrawer*>(drawers_))
        if (std::find(drawers_.begin(), drawers_.end(), d) != drawers_.end()) d->AddDrawState(print);
    // Read after the drawers: laying the interface out may move things (and count them).
    const unsigned long long changes = Engine::current() ? Engine::current()->changes().count() : 0;
    const bool changed = forced_ || changes != drawnChanges_ || print.value() != drawnPrint_ || framesDrawn_ == 0;
    forced_ = false;
    drawnPrint_ = print.value();
    return changed;
}

// Does the work shared by Render and CaptureScreenshot. With draw false, or without a device, the
// cameras are still culled so that visibility stays correct. The presented flag says whether this
// picture counts as the last one shown.
void RenderSystem::RenderFrame(bool sendVisibility, bool draw, bool presented) {
    Frame& f = *frame_;
    BuildFrame(f);
    gl::Device* device = draw ? gl::Device::current() : nullptr;
    // Reset even when nothing is drawn, which is why the stats of a skipped frame read zero.
    batch_->ResetStats();
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (device) {
        gl::Framebuffer& screen = device->screen();
        const gl::RectInt whole{0, 0, screen.width(), screen.height()};
        bool screenDrawn = false, screenCleared = false;
        for (Camera* c : cameras) {
            if (c->targetTexture) continue;
            screenDrawn = true;
            // Only a solid-colour clear over the full screen counts. Two cameras that each clear
            // one half leave this false, so a backdrop, if set, is painted first.
            screenCleared = screenCleared || (c->clearFlags == CameraClearFlags::SolidColor &&
                                              ViewportOf(*c, screen.width(), screen.height()) == whole);
        }
        // Nothing draws the screen: black rather than a stale frame. Cameras that leave parts
        // of it: the backdrop there. One clear either way; none when a camera clears it all.
        if (!screenDrawn || (!screenCleared && backdrop_)) {
            screen.Bind();
            // When screenDrawn is true, the condition above has already established that backdrop_
            // holds a value, so it can be dereferenced.
            screen.Clear(screenDrawn ? *backdrop_ : Color::black(), true);
        }
    }
    for (Camera* cam : cameras) {
        Cull(f, *cam);
        if (!device) continue;
        gl::Framebuffer& target = cam->targetTexture ? static_cast<gl::Framebuffer&>(cam->targetTexture->target())
                                                     : device->screen();
        DrawCamera(f, *cam, target);
    }
    if (device) DrawOverlay(device->screen());
    lastStats_ = batch_->stats();
    // What drawing itself changed (art made as it was first drawn, the layout pass) is in this
    // picture; what the visibility callbacks change is not.
    if (presented && Engine::current()) drawnChanges_ = Engine::current()->changes().count();
    if (sendVisibility) SendVisibility(f);
}

void RenderSystem::Render() {
    // The order of the tests matters: FrameChanged uses the device without checking it. Because it
    // is skipped while drawEveryFrame is off, a pending ForceFrame survives until drawing is on
    // again.
    drewLastFrame_ = drawEveryFrame && gl::Device::current() && (!drawOnlyChanges || FrameChanged());
    if (drewLastFrame_) ++framesDrawn_;
    RenderFrame(true, drewLastFrame_, drewLastFrame_);
}

// Rebuilds the shared frame but leaves the renderers' stored visibility untouched, so a query
// triggers no callbacks. Visibility handlers can call it, as SendVisibility no longer reads the
// frame by then.
std::vector<Renderer*> RenderSystem::DrawOrder(Camera& camera) {
    Frame& f = *frame_;
    BuildFrame(f);
    Cull(f, camera);
    std::vector<Renderer*> out;
    out.reserve(f.order.size());
    for (int i : f.order) out.push_back(f.items[static_cast<std::size_t>(i)].renderer);
    return out;
}

std::vector<RenderSystem::MaskedRenderer> RenderSystem::DrawOrderWithMasks(Camera& camera) {
    Frame& f = *frame_;
    BuildFrame(f);
    Cull(f, camera);
    std::vector<MaskedRenderer> out;
    out.reserve(f.order.size());
    std::vector<int> masks;
    for (int i : f.order) {
        MaskedRenderer& drawn = out.emplace_back(MaskedRenderer{f.items[static_cast<std::size_t>(i)].renderer, {}});
        if (drawn.renderer->maskInteraction == SpriteMaskInteraction::None) continue;
        // Uses the same selection as DrawCamera, so the answer matches the masks that would be put
        // in the stencil.
        MasksActingOn(f, i, masks);
        for (int mi : masks)
            drawn.masks.push_back(static_cast<SpriteMask*>(f.masks[static_cast<std::size_t>(mi)].renderer));
    }
    return out;
}

std::vector<SortingGroup*> RenderSystem::GroupsOf(const Renderer& renderer) {
    std::vector<SortingGroup*> out;
    // Walks the live hierarchy instead of the frame, so no BuildFrame is needed. Inserting at the
    // front turns the inner-to-outer walk into outermost first, and the break takes at most one
    // group per object.
    for (const Transform* t = renderer.transform(); t; t = t->parent())
        for (SortingGroup* g : t->gameObject()->GetComponents<SortingGroup>())
            if (g->isActiveAndEnabled()) {
                out.insert(out.begin(), g);
                break;
            }
    return out;
}

bool RenderSystem::CaptureScreenshot(const std::string& path) {
    gl::Device* device = gl::Device::current();
    if (!device) {
        LogError("CaptureScreenshot('{}'): there is no GL device to render with", path);
        return false;
    }
    // Draws regardless of drawEveryFrame and drawOnlyChanges, sends no visibility callbacks and
    // does not count as a presented frame. It does replace the stats of the last frame.
    RenderFrame(false, true, false);
    return device->screen().WritePng(path);
}

}  // namespace engine
