/*
 * Maps layer names to bit positions and back through one process-wide table of 32 names. Name
 * lookups scan that table from index 0, so the lowest index wins when a name appears twice. Masks
 * are built from those lookups, and replacing the table affects later calls but not masks already
 * computed.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// The layer-name registry; project settings replace it at start-up.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = LayerMask::DefaultLayerNames();
    return names;
}

template <typename Range>
int MaskOf(const Range& names) {
    int mask = 0;
    for (const auto& n : names) {
        const int layer = LayerMask::NameToLayer(n);
        if (layer < 0) {
            LogError("LayerMask.GetMask: no layer named '{}'", std::string_view(n));
            continue;
        }
        // The shift is unsigned because layer 31 lands on the sign bit; layers 0 and 5 together
        // give 1 | 32 = 33.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}
}  // namespace

std::array<std::string, LayerMask::kLayerCount> LayerMask::DefaultLayerNames() {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "IgnoreRaycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }
int LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, index 3 in the built-in table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

void LayerMask::SetLayerNames(const std::array<std::string, kLayerCount>& names) { Names() = names; }

}  // namespace engine
