#pragma once
#include <string>
#include <utility>

namespace engine {

/// An optional tag on a tween, an integer or a string, for kills that spare other tweens.
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : kind_(Kind::Int), int_(id) {}
    TweenId(std::string id) : kind_(Kind::Text), text_(std::move(id)) {}
    TweenId(const char* id) : TweenId(std::string(id ? id : "")) {}

    /// False for a tween that was never given an id.
    bool isSet() const { return kind_ != Kind::None; }
    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_) return false;
        if (kind_ == Kind::Int) return int_ == o.int_;
        return kind_ == Kind::None || text_ == o.text_;
    }

private:
    enum class Kind { None, Int, Text };
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string text_;
};

}  // namespace engine
