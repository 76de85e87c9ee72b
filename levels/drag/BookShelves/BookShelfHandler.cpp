/*
 * Update follows the pointer, moves the held book and raises the static EnableLeft event, on which
 * each enabled BookInfo shows one of its two triggers. When two triggers meet, BookMovement slides
 * its own book by moveDistance, unless that book is the one held. The end of that tween calls
 * CheckShelf, which decides whether the level is complete. Release hides the triggers and sends
 * the held book back to the position stored in Awake, so the lasting changes to the shelf come
 * from pushes.
 */
#include "levels/drag/BookShelves/BookShelfHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BookShelves {

namespace {
constexpr float kStartPause = 0.2f;     // seconds with input held at level start
constexpr int kDraggedSibling = 5;      // drawn over the other books
constexpr float kHomeSeconds = 0.25f;
constexpr float kPushSeconds = 0.5f;
constexpr float kGoalTolerance = 1.0f;  // canvas units
constexpr float kCompleteDelay = 1.0f;

// EnableLeft is static and outlives the level's books, so clearing it drops any listener still
// registered.
void ResetShelfEvent() { BookShelfHandler::EnableLeft.Clear(); }
}  // namespace

// ---- handler ----

void BookShelfHandler::Start() { StartCoroutine(StartPause()); }

// GameBase::isInputDisabled is a shared flag, so the routine has to reach its last line for input
// to come back.
engine::Routine BookShelfHandler::StartPause() {
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kStartPause);
    // The pause's own gate is given back, so the shelf takes input once the level has settled.
    GameBase::isInputDisabled = false;
}

void BookShelfHandler::Update() {
    if (Common::InputHeld()) return;
    engine::Camera* camera = Common::StepCamera();
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && camera) {
        engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, componentsLayer.value);
        if (BookInfo* book = hit ? hit->GetComponent<BookInfo>() : nullptr) {
            selectedBook = book;
            isDragging = true;
            book->transform()->SetSiblingIndex(kDraggedSibling);
            // Travel is measured from the book's own position, not the finger's, so the first held
            // frame counts the book's jump to the finger as travel.
            lastXPosition = book->transform()->position().x;
            cumulativeSwipeDistance = 0.0f;
        }
    }
    BookInfo* book = selectedBook.get();
    if (pointer.held && isDragging && book && camera) {
        // The book takes the finger's x directly, with no grab offset. std::clamp requires minX to
        // be no greater than maxX.
        const float x = std::clamp(Common::PointerWorld(camera, pointer.position).x, minX, maxX);
        const engine::Vector3 at = book->transform()->position();
        book->transform()->SetPosition({x, at.y, transform()->position().z});
        cumulativeSwipeDistance += std::abs(x - lastXPosition);
        // Travel adds up absolute steps, but the side comes from the last step alone. With a
        // threshold of 2, going from 10 to 11.5 and back to 10.9 adds 1.5 and 0.6, and the 2.1
        // reports a move to the left. The x test matters when the threshold is 0: a resting finger
        // would otherwise report right.
        if (cumulativeSwipeDistance >= swipeThreshold && x != lastXPosition) {
            EnableLeft(x < lastXPosition, false);
            cumulativeSwipeDistance = 0.0f;
        }
        lastXPosition = x;
    }
    if (pointer.up && book) Release();
}

// The triggers of every listening book are hidden as the slide home starts; otherwise the
// returning book could push its neighbours again.
void BookShelfHandler::Release() {
    BookInfo* book = selectedBook.get();
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    if (book) {
        // The book was held: whatever pushed it while held gives way to the slide home.
        if (book->rectTransform) engine::tweens::Kill(book->rectTransform.get());
        engine::tweens::LocalMove(book->transform(), book->initialPosition, kHomeSeconds).SetLink(book->gameObject());
    }
    EnableLeft(false, true);
    selectedBook.reset();
    isDragging = false;
    cumulativeSwipeDistance = 0.0f;
}

// Stops at the first book that is off its place. With a tolerance of 1, a goal of 240 accepts 239
// to 241, which absorbs small position errors but not a whole place. A book without a
// rectTransform keeps the shelf unsolved.
void BookShelfHandler::CheckShelf() {
    if (solved_) return;
    const auto books = GetComponentsInChildren<BookInfo>();
    // Without books the loop would find nothing wrong and the shelf would count as solved.
    if (books.empty()) return;
    for (const BookInfo* b : books) {
        if (!b->rectTransform || std::abs(b->rectTransform->anchoredPosition().x - b->goalX) > kGoalTolerance) return;
    }
    // Set before the completion is requested, so another push that ends later cannot request it
    // twice.
    solved_ = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void BookShelfHandler::Describe(engine::Schema<BookShelfHandler>& s) {
    // The shared event starts clean with every session.
    AddSessionReset(&ResetShelfEvent);
    s.Field("isDragging", &BookShelfHandler::isDragging);
    s.Field("selectedBook", &BookShelfHandler::selectedBook);
    s.Field("lastXPosition", &BookShelfHandler::lastXPosition);
    s.Field("swipeThreshold", &BookShelfHandler::swipeThreshold);
    s.Field("minX", &BookShelfHandler::minX);
    s.Field("maxX", &BookShelfHandler::maxX);
    s.Field("componentsLayer", &BookShelfHandler::componentsLayer);
    s.Field("cumulativeSwipeDistance", &BookShelfHandler::cumulativeSwipeDistance);
}

// ---- book ----

void BookInfo::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    // Replaces any value from the scene data. Release moves the book in local space, so the
    // position is stored in that space too.
    initialPosition = transform()->localPosition();
}

void BookInfo::OnEnable() {
    // The listener holds a Ref instead of a bare this, so a raise that reaches a book already gone
    // does nothing.
    engine::Ref<BookInfo> self(this);
    BookShelfHandler::EnableLeft.Add(this, [self](bool isLeft, bool allDisabled) {
        if (BookInfo* b = self.get()) b->MovingLeft(isLeft, allDisabled);
    });
}

void BookInfo::OnDisable() { BookShelfHandler::EnableLeft.Remove(this); }

// Every listening book shows the same side, so two triggers that meet are both left or both right.
void BookInfo::MovingLeft(bool isLeft, bool allDisabled) {
    if (leftTrigger) leftTrigger->SetActive(!allDisabled && isLeft);
    if (rightTrigger) rightTrigger->SetActive(!allDisabled && !isLeft);
}

// Asks the tween system instead of keeping a flag, so nothing has to be reset when a tween ends or
// is killed.
bool BookInfo::Pushed() const { return rectTransform && engine::tweens::IsTweening(rectTransform.get()); }

// pushTarget stays out of the schema, as it is read only while Pushed() is true.
void BookInfo::Describe(engine::Schema<BookInfo>& s) {
    s.Field("leftTrigger", &BookInfo::leftTrigger);
    s.Field("rightTrigger", &BookInfo::rightTrigger);
    s.Field("initialPosition", &BookInfo::initialPosition);
    s.Field("rectTransform", &BookInfo::rectTransform);
    s.Field("goalX", &BookInfo::goalX);
}

// ---- trigger ----

void BookMovement::OnTriggerEnter2D(engine::Collider2D* other) {
    const BookMovement* pusher = other ? other->GetComponent<BookMovement>() : nullptr;
    BookInfo* book = bookInfo.get();
    if (!pusher || !book || !book->rectTransform) return;
    // Play, not a fault: an info line.
    engine::LogInfo("Collided");
    BookShelfHandler* handler = GetComponentInParent<BookShelfHandler>();
    if (handler && handler->selectedBook.get() == book) return;  // held by the finger, it goes home anyway
    const float dx = pusher->Direction == directionType::right ? -moveDistance : moveDistance;
    // A push on a book still moving adds to where it was going: two pushes move it two widths.
    const float from = book->Pushed() ? book->pushTarget : book->rectTransform->anchoredPosition().x;
    // Example with a width of 240: a book on its way from 0 to -240 is hit again at -120. Starting
    // from pushTarget it ends at -480; starting from its current x it would stop at -360, between
    // two places.
    const float to = from + dx;
    // Killing comes after Pushed() was asked, since a killed tween no longer counts as a push. It
    // leaves one tween writing the book's x.
    engine::tweens::Kill(book->rectTransform.get());
    book->pushTarget = to;
    engine::Ref<BookShelfHandler> level(handler);
    engine::tweens::AnchorPosX(book->rectTransform.get(), to, kPushSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(book->gameObject())
        .OnComplete([level] {
            if (BookShelfHandler* h = level.get()) h->CheckShelf();
        });
    engine::LogInfo("Book moved to: ({:.2f}, {:.2f})", to, book->rectTransform->anchoredPosition().y);
}

void BookMovement::Describe(engine::Schema<BookMovement>& s) {
    s.Field("Direction", &BookMovement::Direction);
    s.Field("moveDistance", &BookMovement::moveDistance);
    s.Field("bookInfo", &BookMovement::bookInfo);
}

}  // namespace Velmora::Trickset::BookShelves
