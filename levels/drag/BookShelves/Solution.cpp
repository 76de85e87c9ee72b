// Two drags, each pushing books into place: book 2 across the two books beyond the gap (each
// shifts one place left), then book 4 one place right, which pushes book 3 into the gap. The
// dragged books slide home each time.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/drag/BookShelves/BookShelfHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
/// Drags `book` `places` book-widths to the right (a little past, so its trigger surely meets).
bool Push(harness::Harness& h, const char* book, float places) {
    using Velmora::Trickset::BookShelves::BookMovement;
    engine::GameObject* b = h.Find(book);
    const BookMovement* trigger = b ? b->GetComponentInChildren<BookMovement>(true) : nullptr;
    if (!trigger) {
        engine::LogError("book shelf solution: no book '{}' with its triggers", book);
        return false;
    }
    const float width = trigger->moveDistance * b->transform()->lossyScale().x;  // world units
    const engine::Vector3 from = b->transform()->position();
    if (!h.drag(from, from + engine::Vector3(places * width, 0.0f, 0.0f), 0.8f)) return false;
    return h.WaitUntilIdle(3.0f);
}
}  // namespace

bool BookShelves(harness::Harness& h) {
    using Velmora::Trickset::BookShelves::BookShelfHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<BookShelfHandler>() : nullptr;
    if (!handler) {
        engine::LogError("book shelf solution: no shelf handler on the level root");
        return false;
    }
    const harness::CompletionWatch completion(h);
    h.Advance(0.3f);  // the start pause
    if (!Push(h, "Book2", 3.05f) || !Push(h, "Book4", 1.1f)) return false;
    if (!handler->Solved()) {
        engine::LogError("book shelf solution: both pushes played and the shelf is not in order");
        return false;
    }
    if (!h.AdvanceUntil([&] { return completion.completed(); }, 1.5f)) {
        engine::LogError("book shelf solution: the shelf is in order and no completion came within 1.5 s");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
