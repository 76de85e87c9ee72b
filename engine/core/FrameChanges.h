#pragma once

namespace engine {

/// Counts changes that may alter what the next frame shows (a pose, an object enabled or gone, a
/// tween that stepped, a routine started or ended, input, new texture pixels). The render system compares the count
/// with the one of the last drawn frame and leaves the picture on screen when neither it nor the
/// renderers' own drawn fields moved. Raise it whenever unsure: a missed change freezes the
/// picture, a spurious one only costs a frame.
class FrameChanges {
public:
    /// Something that may show on screen changed.
    void Mark() { ++count_; }
    /// Marks the current engine's counter; nothing without an engine.
    static void MarkCurrent();
    /// Changes counted so far (starts above zero, so a first frame always differs).
    unsigned long long count() const { return count_; }

private:
    unsigned long long count_ = 1;
};

}  // namespace engine
