#pragma once

namespace engine {
class RectTransform;
}

namespace Velmora::Trickset {

/// The new-levels notice sits where a last page with a row or two of levels leaves room. On a
/// fuller last page it would cover levels (and take their taps), so it moves under the page's
/// last row of level widgets and shrinks, centred, into the room left above `floor` (the
/// pagination). Returns the local scale to show it at: 1 when it covers nothing where it is,
/// 0 when the room left is under kMinNoticeScale of its height (a full page: it stays hidden).
float FitNoticeUnderLastRow(engine::RectTransform& notice, const engine::RectTransform& page,
                            const engine::RectTransform* floor);

/// The smallest scale the notice is shown at (its text stays readable).
inline constexpr float kMinNoticeScale = 0.45f;

}  // namespace Velmora::Trickset
