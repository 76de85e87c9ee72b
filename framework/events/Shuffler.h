#pragma once
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"

namespace Velmora::Trickset {

/// Holder of the in-place shuffles (the component itself does nothing). Each shuffle walks from
/// the last index down to 1, swapping the element with one drawn uniformly from 0 to its own
/// index with the shared engine generator: n elements take n - 1 draws, 0 or 1 take none.
class Shuffler : public engine::Behaviour {
public:
    /// Shuffles a fixed-size array in place.
    template <typename T, std::size_t N>
    static void ShuffleArray(std::array<T, N>& array) { ShuffleIndexed(array, N); }
    /// Shuffles a C array in place.
    template <typename T, std::size_t N>
    static void ShuffleArray(T (&array)[N]) { ShuffleIndexed(array, N); }
    /// Shuffles an array held as a vector (how data arrays are stored) in place.
    template <typename T, typename A>
    static void ShuffleArray(std::vector<T, A>& array) { ShuffleIndexed(array, array.size()); }
    /// Shuffles a list in place, through its indexer.
    template <typename T, typename A>
    static void ShuffleList(std::vector<T, A>& list) { ShuffleIndexed(list, list.size()); }

private:
    template <typename C>
    static void ShuffleIndexed(C& items, std::size_t count) {
        for (int n = static_cast<int>(count); n >= 2; --n) {
            const int j = engine::Random::Range(0, n);
            using std::swap;
            swap(items[n - 1], items[j]);
        }
    }
};

}  // namespace Velmora::Trickset
