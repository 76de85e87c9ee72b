#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween made of other tweens and callbacks placed on a timeline. Its children belong to it:
/// kills by target do not reach them, and killing the sequence kills them. Its ease (Linear by
/// default) bends the whole timeline. Build it before it first advances.
class SequenceTween final : public Tween {
public:
    SequenceTween();

    /// Adds `t` at the end of the timeline.
    bool Append(const std::shared_ptr<Tween>& t);
    /// Adds `t` at the start time of the last item added.
    bool Join(const std::shared_ptr<Tween>& t);
    /// Adds `t` at `atSeconds` from the start.
    bool Insert(double atSeconds, const std::shared_ptr<Tween>& t);
    /// Adds `t` at the start, moving everything else later by its length.
    bool Prepend(const std::shared_ptr<Tween>& t);
    /// Adds empty seconds at the end.
    void AppendInterval(double seconds);
    /// Adds empty seconds at the start, moving everything later.
    void PrependInterval(double seconds);
    /// A callback at the end of the timeline as built so far.
    void AppendCallback(Callback fn);
    /// A callback at `atSeconds` from the start (extends the timeline if needed).
    void InsertCallback(double atSeconds, Callback fn);
    /// A callback at the start.
    void PrependCallback(Callback fn);

    /// Seconds of one loop of the timeline.
    double length() const { return length_; }
    bool Targets(const Object* o) const override;
    double NextEventAfter(double localTime) const override;

protected:
    double LoopLength() const override { return length_; }
    void BeginLoop(int loop) override;
    void SeekLoop(int loop, double p0, double p1, bool includeStart) override;
    void SeekSilent(int loop, double p) override;
    bool ChildrenAlive() const override;
    void KillChildren(bool notify) override;

private:
    struct Item {
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        double at = 0;  // seconds from the start of the timeline
    };

    bool CanBuild(const char* what) const;
    bool Adopt(const std::shared_ptr<Tween>& t, const char* what);
    void Place(const std::shared_ptr<Tween>& t, double at, bool front);
    void Shift(double seconds);
    void Reorder();
    double ToTimeline(int loop, double p) const;
    void SeekForward(double from, double to, bool includeStart);
    void SeekBackward(double from, double to);
    bool AdvanceChildren(double at, bool arriving, uint32_t epoch);
    bool RewindChildren(double at, uint32_t epoch);
    bool FireForward(double lo, double hi, bool includeLo, uint32_t epoch);
    bool FireBackward(double lo, double hi, uint32_t epoch);

    std::vector<Item> items_;    // in the order they were added
    std::vector<size_t> order_;  // indices of the tween items by start time
    double length_ = 0;
    double lastAt_ = 0;
};

}  // namespace engine
