#pragma once
// The pieces a level names: the sprites its own components point at through their data
// references (a slot's shoe, its foot, a controller's cat pictures). A player must see each of
// them, uncovered and on the screen, at some moment between the level taking input and its
// completion; one never seen is a fault of the level (drawn behind its background, transparent,
// off the screen, under another picture).
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace levelcheck {

class NamedPieces {
public:
    /// The pieces named by the components of `root` and its children as they stand now (the level
    /// ready): each object a reference of such a component reaches whose own sprite is shown. The
    /// engine's components (short type names) are wiring, not naming, and are not read; an object
    /// that is inactive or draws nothing now is hidden on purpose and is left out. A part of a
    /// drawn object counts as that object.
    explicit NamedPieces(engine::GameObject& root);

    /// Looks at the pieces not seen yet through `camera`, as a player aiming at them would.
    void Look(engine::Camera& camera);
    /// "Parent/Child" of each piece never seen, in the order found.
    std::vector<std::string> Unseen() const;

private:
    struct Piece {
        engine::Ref<engine::GameObject> object;
        std::string path;
        bool seen = false;
    };
    std::vector<Piece> pieces_;
};

}  // namespace levelcheck
