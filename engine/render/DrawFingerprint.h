#pragma once
// What the drawn fields of a frame come to, in 64 bits. Renderers, graphics, cameras and canvas
// drawers add the fields code may write directly (a colour, a sprite, a text); poses, enabling,
// textures and the like raise FrameChanges instead. Equal prints and an unmoved change count
// mean the picture on screen is still right.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Hash of the fields a frame is drawn from (FNV-1a over their bytes).
class DrawFingerprint {
public:
    /// Adds a plain value (numbers, enums, colours, vectors, rects).
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    /// Adds an object's address: which sprite or texture is shown, not its pixels.
    template <typename T> void Add(const std::shared_ptr<T>& p) { Add(static_cast<const void*>(p.get())); }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Add(const std::vector<T>& values) {
        Add(values.size());
        AddBytes(values.data(), values.size() * sizeof(T));
    }

    /// Adds each value in turn.
    template <typename A, typename B, typename... Rest> void Add(const A& a, const B& b, const Rest&... rest) {
        Add(a);
        Add(b, rest...);
    }

    std::uint64_t value() const { return hash_; }

private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
