#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Trickset::BookShelves {

/// Clip names of the level (it plays none; a release stops the gameplay channel).
TRICKSET_ENUM(SFX, None)

TRICKSET_ENUM(directionType, left = 0, right)

class BookInfo;

/// Drags one book along the shelf; the books show the contact triggers on the side it moves
/// toward, and a book whose trigger meets another's is pushed one book-width. The dragged book
/// slides home on release; the shelf is solved when every book stands at its goal.
class BookShelfHandler : public engine::Behaviour {
public:
    /// Raised with (moving left, hide all); every book listens while enabled.
    static inline engine::Event<bool, bool> EnableLeft;
    bool isDragging = false;
    engine::Ref<BookInfo> selectedBook;
    /// World x of the dragged book at the last frame.
    float lastXPosition = 0.0f;
    /// World units of travel between direction reports.
    float swipeThreshold = 2.0f;
    /// World x limits of a dragged book.
    float minX = -360.0f, maxX = 360.0f;
    engine::LayerMask componentsLayer;
    /// Travel since the last direction report (world units).
    float cumulativeSwipeDistance = 0.0f;

    /// A push has settled: completes the level once every book stands at its goal.
    void CheckShelf();
    /// True once the shelf is solved and the completion requested.
    bool Solved() const { return solved_; }

    static void Describe(engine::Schema<BookShelfHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartPause();
    void Release();
    bool solved_ = false;
};

/// A book on the shelf.
class BookInfo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> leftTrigger;
    engine::Ref<engine::GameObject> rightTrigger;
    /// Local position at level start: where a drag sends it back.
    engine::Vector3 initialPosition{0.0f};
    engine::Ref<engine::RectTransform> rectTransform;
    /// Anchored x (canvas units) of its place on the solved shelf.
    float goalX = 0.0f;

    /// Shows the trigger of the moving side (both hidden when `allDisabled`).
    void MovingLeft(bool isLeft, bool allDisabled);
    /// True while a push moves it.
    bool Pushed() const;
    /// Anchored x the running push ends at.
    float pushTarget = 0.0f;

    static void Describe(engine::Schema<BookInfo>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A book's contact trigger on one side: another book's trigger entering it pushes this book
/// one book-width away from that trigger's side.
class BookMovement : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    directionType Direction = directionType::left;
    /// Canvas units.
    float moveDistance = 240.0f;
    engine::Ref<BookInfo> bookInfo;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    static void Describe(engine::Schema<BookMovement>& s);
};

}  // namespace Velmora::Trickset::BookShelves
