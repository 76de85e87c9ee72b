/*
 * Resamples a picture's alpha to mask resolution and weighs the mean of a read-back buffer with
 * it. ForMask builds the list; Mean and Counted read it without changing it. With an empty list
 * Mean counts the texels equally.
 */
#include "levels/rub/discovering/ProgressWeights.h"

#include <algorithm>

namespace Velmora::Trickset::DiscoveringItem {

ProgressWeights ProgressWeights::ForMask(const std::vector<std::uint8_t>& alpha, int pw, int ph, int mw, int mh) {
    ProgressWeights out;
    if (pw <= 0 || ph <= 0 || mw <= 0 || mh <= 0 || alpha.size() != static_cast<size_t>(pw) * static_cast<size_t>(ph))
        return out;
    out.weights.resize(static_cast<size_t>(mw) * static_cast<size_t>(mh));
    for (int y = 0; y < mh; ++y) {
        // For 100 picture rows and 50 mask rows, row 0 reads (0 + 0.5) * 100 / 50 = 1 and row 49
        // reads 99; min keeps float rounding inside the picture.
        const int py = std::min(ph - 1, static_cast<int>((static_cast<float>(y) + 0.5f) * static_cast<float>(ph) / static_cast<float>(mh)));
        for (int x = 0; x < mw; ++x) {
            const int px = std::min(pw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * static_cast<float>(pw) / static_cast<float>(mw)));
            out.weights[static_cast<size_t>(y) * static_cast<size_t>(mw) + static_cast<size_t>(x)] =
                alpha[static_cast<size_t>(py) * static_cast<size_t>(pw) + static_cast<size_t>(px)];
        }
    }
    return out;
}

float ProgressWeights::Mean(const std::vector<std::uint8_t>& buffer, int bytesPerTexel) const {
    if (bytesPerTexel < 1) return 0.0f;
    const size_t texels = buffer.size() / static_cast<size_t>(bytesPerTexel);
    // A list that does not fit the buffer is ignored, and each texel then weighs 1.
    const bool weighted = !weights.empty() && weights.size() == texels;
    std::int64_t sum = 0, weight = 0;
    for (size_t i = 0; i < texels; ++i) {
        const std::int64_t w = weighted ? weights[i] : 1;
        sum += w * buffer[i * static_cast<size_t>(bytesPerTexel)];
        weight += w;
    }
    // Weights 255 and 85 over bytes 255 and 0 give 65025 / (255 * 340) = 0.75.
    return weight > 0 ? static_cast<float>(static_cast<double>(sum) / (255.0 * static_cast<double>(weight))) : 0.0f;
}

std::vector<std::uint8_t> ProgressWeights::Counted() const {
    std::vector<std::uint8_t> counted(weights.size());
    std::transform(weights.begin(), weights.end(), counted.begin(), [](std::uint8_t w) { return w > 0 ? 1 : 0; });
    return counted;
}

}  // namespace Velmora::Trickset::DiscoveringItem
