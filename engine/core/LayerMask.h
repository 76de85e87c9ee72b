#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of physics layers as a 32-bit mask (bit n = layer n). Converts to and from int freely,
/// as game code mixes masks and plain ints.
struct LayerMask {
    /// Number of layers.
    static constexpr int kLayerCount = 32;
    /// Index of the layer that ray casts skip by default.
    static constexpr int IgnoreRaycastLayer = 2;
    /// Every layer but the ignore-ray-cast layer: the mask queries use when given none.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);  // -5
    /// Every layer.
    static constexpr int Everything = -1;

    /// The raw bit mask.
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    /// True when the mask holds the layer (0..31); false for layers out of range.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }
    /// The mask itself, or DefaultRaycastLayers when it is empty (for callers where an empty mask
    /// stands for "every layer but the ignore-ray-cast one").
    constexpr LayerMask OrDefault() const { return value == 0 ? LayerMask(DefaultRaycastLayers) : *this; }
    static constexpr int OrDefault(int mask) { return mask == 0 ? DefaultRaycastLayers : mask; }

    /// Mask of the named layers; an unknown name is logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    /// Layer index of a name, or -1 when no layer has that name (the empty name included).
    static int NameToLayer(std::string_view name);
    /// Name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);

    /// Replaces the layer names (project settings do this when they load).
    static void SetLayerNames(const std::array<std::string, kLayerCount>& names);
    /// The built-in names: 0 "Default", 1 "TransparentFX", 2 "IgnoreRaycast", 4 "Water", 5 "UI".
    static std::array<std::string, kLayerCount> DefaultLayerNames();
};

}  // namespace engine
