#pragma once
// Easing curves: map linear progress 0..1 to eased progress (0 at 0, 1 at 1; some overshoot between).
#include <optional>
#include <string_view>

namespace engine {

/// Easing curve of a tween. `Unset` resolves to the default ease (OutQuad).
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// Flashes between start and end `overshoot` times (rounded, at least once), each dip decaying
    /// towards the end value by `period` (0 = no decay, 1 = full); always ends at the end value.
    Flash, InFlash, OutFlash, InOutFlash,
};

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Default overshoot of the Back eases (also the default amplitude of Elastic and flash count).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// `Unset` becomes the default ease; every other value is returned as is.
inline Ease ResolveEase(Ease e) { return e == Ease::Unset ? kDefaultEase : e; }

/// Eased progress for linear progress `t` (clamped to 0..1). `overshootOrAmplitude` drives Back
/// (overshoot), Elastic (amplitude) and Flash (flash count); `period` drives Elastic (0 = its
/// default) and Flash (decay).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

/// The ease of that exact name ("OutBack"), or nothing.
std::optional<Ease> ParseEase(std::string_view name);
/// The name of an ease ("OutBack").
std::string_view EaseName(Ease ease);

}  // namespace engine
