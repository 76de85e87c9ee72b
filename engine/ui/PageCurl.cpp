/*
 * Turns the drag of a paper corner into a fold: the front and back are cut along the fold line by
 * clip masks, and the back is mirrored across it. Drag events are converted to the widget's local
 * space and pass through PullTo to Fold, which works out progress and pose from pull_. Release
 * hands the paper to Update, which slides pull_ along direction_ and folds again until the paper
 * is flat or Finish moves on to the next one. The lists must be checked by Start before they are
 * indexed, so PullTo and OnBeginDrag run it themselves when it has not happened yet.
 */
#include "engine/ui/PageCurl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClipMask.h"

namespace engine {

namespace {
constexpr float kFlat = 1e-3f;  // canvas units: a pull shorter than this leaves the paper flat

// The index order has to match the Corner enum, because CornerPoint casts the enum straight to it.
Vector2 Corners(Rect r, int i) {
    switch (i) {
    case 0: return {r.x, r.y};
    case 1: return {r.x + r.width, r.y};
    case 2: return {r.x + r.width, r.y + r.height};
    default: return {r.x, r.y + r.height};
    }
}

// How far along the unit pull `d` the paper reaches from its corner.
float Reach(Rect r, Vector2 cornerPoint, Vector2 d) {
    // Starting from 0 means a pull that leads away from the paper has no reach, which ProgressOf
    // reports as 0.
    float most = 0.0f;
    for (int i = 0; i < 4; ++i) most = std::max(most, glm::dot(Corners(r, i) - cornerPoint, d));
    return most;
}

Vector2 LocalXY(const Ref<GameObject>& go) { return Vector2(go->transform()->localPosition()); }
}  // namespace

// For a 100 x 100 paper with its corner at (100, 0), pulling to (0, 0) gives length 100 and reach
// 100, so progress is 0.5. Full progress needs a pull to (-100, 0), twice the reach.
float PageCurl::ProgressOf(Rect rect, Vector2 cornerPoint, Vector2 pulled) {
    const Vector2 v = pulled - cornerPoint;
    const float len = glm::length(v);
    if (len < kFlat) return 0.0f;
    const float reach = Reach(rect, cornerPoint, v / len);
    if (reach <= kFlat) return 0.0f;
    // The fold sits halfway between the corner's rest point and where it is pulled.
    return math::Clamp01(len * 0.5f / reach);
}

Vector2 PageCurl::CornerPoint() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt ? Corners(rt->rect(), static_cast<int>(corner)) : Vector2(0.0f);
}

UiClipMask* PageCurl::MaskOf(const Ref<GameObject>& go) const {
    if (!go) return nullptr;
    if (UiClipMask* m = go->GetComponent<UiClipMask>()) return m;
    return go->AddComponent<UiClipMask>();
}

// Guarded by checked_ because an early PullTo or drag may have run it already; a second run would
// hide a back that is being folded.
void PageCurl::Start() {
    if (checked_) return;
    if (fronts.size() != backs.size())
        LogError("PageCurl '{}': {} fronts but {} backs; only the pairs are turned", gameObject()->name, fronts.size(),
                 backs.size());
    const std::size_t n = std::min(fronts.size(), backs.size());
    fronts.resize(n);
    backs.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!fronts[i] || !backs[i]) LogError("PageCurl '{}': paper {} lacks its front or back", gameObject()->name, i);
    checked_ = true;
    // The rest position has to be read before the first Fold moves the back, since later mirroring
    // and flattening both start from it.
    if (current_ < static_cast<int>(n) && backs[current_]) backRest_ = LocalXY(backs[current_]);
    for (std::size_t i = 0; i < n; ++i) {
        MaskOf(fronts[i]);
        if (UiClipMask* m = MaskOf(backs[i])) m->HideAll();
    }
}

void PageCurl::PullTo(Vector2 localPoint) {
    if (!checked_) Start();
    if (current_ >= static_cast<int>(fronts.size())) return;
    pull_ = localPoint;
    Fold();
}

void PageCurl::Fold() {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    const Vector2 c = CornerPoint();
    const Vector2 v = pull_ - c;
    const float len = glm::length(v);
    const Ref<GameObject>& front = fronts[current_];
    const Ref<GameObject>& back = backs[current_];
    UiClipMask* frontMask = MaskOf(front);
    UiClipMask* backMask = MaskOf(back);
    progress_ = ProgressOf(r, c, pull_);
    // Reached by a tiny pull, a pull away from the paper, and the end of a fall back. The back's
    // pose is reset as well as hidden, so nothing of the last fold remains on it.
    if (progress_ <= 0.0f) {
        if (frontMask) frontMask->ClearCut();
        if (backMask) backMask->HideAll();
        if (back) {
            Transform* t = back->transform();
            t->SetLocalPosition({backRest_, t->localPosition().z});
            t->SetLocalRotation(Quaternion(1, 0, 0, 0));
            t->SetLocalScale(Vector3(1.0f));
        }
        return;
    }
    // Positive progress implies len is at least kFlat, so this division cannot be by zero.
    direction_ = v / len;
    const Vector2 d = direction_;
    const float s = len * 0.5f;  // the fold's distance from the corner along d
    // Front keeps dot(p - c, d) >= s; the flap is the rest, mirrored across the fold.
    if (frontMask) frontMask->SetCut(d, s + glm::dot(c - LocalXY(front), d));
    // Same line with both signs flipped, which keeps the corner's side. It uses backRest_, not the
    // current position, because the back has already been moved by earlier folds.
    if (backMask) backMask->SetCut(-d, -(s + glm::dot(c - backRest_, d)));
    if (back) {
        // With the corner at (100, 0) pulled to (40, 0), d is (-1, 0) and s is 30, so the fold is
        // at x = 70 and a back resting at (50, 50) lands at (90, 50).
        const Vector2 foldPoint = c + d * s;
        const Vector2 mirrored = backRest_ - 2.0f * glm::dot(backRest_ - foldPoint, d) * d;
        // A mirror across a line at angle a is a turn by 2a after flipping y.
        const float a = std::atan2(d.x, -d.y);
        Transform* t = back->transform();
        t->SetLocalPosition({mirrored, t->localPosition().z});
        t->SetLocalEulerAngles({0.0f, 0.0f, 2.0f * a * math::Rad2Deg});
        t->SetLocalScale({1.0f, -1.0f, 1.0f});
    }
}

void PageCurl::Release() {
    // OnEndDrag calls this even when its drag was refused, and such a call must not start a
    // settle.
    if (!dragging_) return;
    dragging_ = false;
    if (progress_ <= 0.0f) return;
    settling_ = true;
    settleForward_ = progress_ >= turnThreshold;
}

void PageCurl::Update() {
    if (!settling_ || current_ >= static_cast<int>(fronts.size())) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Vector2 c = CornerPoint();
    // The fold travels at half the corner's speed, so the corner has to go twice the reach for the
    // fold to cross the whole paper.
    const float full = 2.0f * Reach(rt->rect(), c, direction_);
    float len = glm::length(pull_ - c);
    const float step = settleSpeed * Time::deltaTime();
    len = settleForward_ ? std::min(len + step, full) : std::max(len - step, 0.0f);
    pull_ = c + direction_ * len;
    // Folding before the end checks puts the paper exactly in its final pose, flat or fully
    // turned, before settling stops.
    Fold();
    if (settleForward_ && len >= full) {
        Finish();
    } else if (!settleForward_ && len <= 0.0f) {
        settling_ = false;
    }
}

// Only the front is hidden; the back keeps its last folded pose, and later folds leave it alone
// because current_ has moved past it.
void PageCurl::Finish() {
    settling_ = false;
    if (UiClipMask* m = MaskOf(fronts[current_])) m->HideAll();
    ++current_;
    if (current_ < static_cast<int>(backs.size()) && backs[current_]) backRest_ = LocalXY(backs[current_]);
    progress_ = 0.0f;
    // Invoked last, so listeners already see the new currentPaper and a progress of 0.
    onPageTurned.Invoke();
}

bool PageCurl::PointerLocal(const PointerEventData& e, Vector2& local) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt && RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position, e.pressEventCamera(), local);
}

void PageCurl::OnBeginDrag(PointerEventData& e) {
    if (!checked_) Start();
    // Cleared before the checks so that a refused drag leaves OnDrag with nothing to act on.
    dragging_ = false;
    if (!interactable || settling_ || current_ >= static_cast<int>(fronts.size())) return;
    // The grab is where the finger went down, so the drag threshold does not jump the corner.
    const RectTransform* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.pressPosition, e.pressEventCamera(), local))
        return;
    // A press at (90, 5) for a corner at (100, 0) stores (10, -5); a pointer at (60, 5) then puts
    // the corner at (70, 0).
    grab_ = CornerPoint() - local;
    dragging_ = true;
}

void PageCurl::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!dragging_ || !PointerLocal(e, local)) return;
    PullTo(local + grab_);
}

void PageCurl::OnEndDrag(PointerEventData& e) {
    Vector2 local;
    // Applies the release position first, so Release judges the final progress; if the point
    // cannot be converted, the last pull stands.
    if (dragging_ && PointerLocal(e, local)) PullTo(local + grab_);
    Release();
}

void PageCurl::Describe(Schema<PageCurl>& s) {
    RegisterEnum<Corner>({{"BottomLeft", Corner::BottomLeft},
                          {"BottomRight", Corner::BottomRight},
                          {"TopRight", Corner::TopRight},
                          {"TopLeft", Corner::TopLeft}});
    s.Base<Behaviour>();
    s.Field("fronts", &PageCurl::fronts);
    s.Field("backs", &PageCurl::backs);
    s.Field("corner", &PageCurl::corner);
    s.Field("interactable", &PageCurl::interactable);
    s.Field("turnThreshold", &PageCurl::turnThreshold);
    s.Field("settleSpeed", &PageCurl::settleSpeed);
    s.Field("onPageTurned", &PageCurl::onPageTurned);
    s.Method("SetInteractable", &PageCurl::SetInteractable);
}

}  // namespace engine
